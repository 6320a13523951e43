#pragma once
// The room grid: a 3 x 3 neighbourhood of rooms around the current area plus three spare
// rooms, slid over the stage's areas, and the areas the player has taken a star from.
#include <array>

#include "core/direction.h"
#include "core/game_const.h"

namespace gw {

class RoomManager;
struct StageData;

class RoomControllData {
 public:
  // The twelve rooms: top-left, top, top-right, left, centre, right, bottom-left, bottom,
  // bottom-right, spare 1, spare 2, spare 3.
  explicit RoomControllData(const std::array<RoomManager*, 12>& rooms);

  RoomManager* GetCurrentRoom() const { return mRoomCenter; }
  int GetCurrentAreaX() const { return mCurrentAreaX; }
  int GetCurrentAreaY() const { return mCurrentAreaY; }

  // Makes (areaX, areaY) the current area and rebuilds all twelve rooms.
  void WarpArea(const StageData& stageData, int areaX, int areaY);
  // Shifts the neighbourhood one area; rebuilds the three entering rooms unless the spare
  // rooms already show them.
  void MoveArea(const StageData& stageData, Direction::ID dir);

  // Star records: ay + ax * 10000 + 100000000; 0 marks a free slot.
  static int StarRecord(int areaX, int areaY) { return areaY + areaX * 10000 + 100000000; }
  void ResetGetStarAreas();
  void AddGetStarArea(int areaX, int areaY);
  bool HasStarAtArea(int areaX, int areaY) const;
  int CalcGetStarNum() const;
  // Respawn: stars taken since the last checkpoint are forgotten.
  void CopyGetStarAreasFix2Tmp() { mGetStarAreaXYTmpArray = mGetStarAreaXYFixArray; }
  // Checkpoint: the stars taken so far are secured.
  void CopyGetStarAreasTmp2Fix() { mGetStarAreaXYFixArray = mGetStarAreaXYTmpArray; }

  // The rooms in the constructor's order (tests and the world's views).
  std::array<RoomManager*, 12> GetRooms() const;
  const std::array<int, GameConst::MAX_STAGE_STAR_NUM>& GetStarFixArray() const { return mGetStarAreaXYFixArray; }
  const std::array<int, GameConst::MAX_STAGE_STAR_NUM>& GetStarTmpArray() const { return mGetStarAreaXYTmpArray; }

 private:
  void LoadRoom(RoomManager& room, int offsetX, int offsetY, const StageData& stageData);
  void PlaceNeighbourhood();
  void SettleCentre();
  // The neighbourhood's room at column `col` and row `row`, each -1..1 (row 1 on top).
  RoomManager*& Slot(int col, int row);

  RoomManager* mRoomTopLeft;
  RoomManager* mRoomTop;
  RoomManager* mRoomTopRight;
  RoomManager* mRoomLeft;
  RoomManager* mRoomCenter;
  RoomManager* mRoomRight;
  RoomManager* mRoomBottomLeft;
  RoomManager* mRoomBottom;
  RoomManager* mRoomBottomRight;
  RoomManager* mRoomTmp1;
  RoomManager* mRoomTmp2;
  RoomManager* mRoomTmp3;
  int mCurrentAreaX = 0;
  int mCurrentAreaY = 0;
  std::array<int, GameConst::MAX_STAGE_STAR_NUM> mGetStarAreaXYFixArray{};
  std::array<int, GameConst::MAX_STAGE_STAR_NUM> mGetStarAreaXYTmpArray{};
};

}  // namespace gw
