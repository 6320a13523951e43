#include "world/room_controll_data.h"

#include "core/my_gameobject_util.h"
#include "engine/object.h"
#include "world/room_manager.h"
#include "stage/stage_data.h"

namespace gw {
namespace {

constexpr float W = GameConst::ROOM_WIDTH;
constexpr float H = GameConst::ROOM_HEIGHT;

void PlaceRoom(RoomManager* room, float x, float y) { MyGameobjectUtil::SetLocalPositionXY(&room->GetObject(), x, y); }

bool Shows(const RoomManager* room, int areaX, int areaY) { return room->AREA_X == areaX && room->AREA_Y == areaY; }

}  // namespace

RoomControllData::RoomControllData(const std::array<RoomManager*, 12>& rooms)
    : mRoomTopLeft(rooms[0]),
      mRoomTop(rooms[1]),
      mRoomTopRight(rooms[2]),
      mRoomLeft(rooms[3]),
      mRoomCenter(rooms[4]),
      mRoomRight(rooms[5]),
      mRoomBottomLeft(rooms[6]),
      mRoomBottom(rooms[7]),
      mRoomBottomRight(rooms[8]),
      mRoomTmp1(rooms[9]),
      mRoomTmp2(rooms[10]),
      mRoomTmp3(rooms[11]) {}

std::array<RoomManager*, 12> RoomControllData::GetRooms() const {
  return {mRoomTopLeft, mRoomTop,        mRoomTopRight, mRoomLeft,         mRoomCenter, mRoomRight,
          mRoomBottomLeft, mRoomBottom, mRoomBottomRight, mRoomTmp1, mRoomTmp2,  mRoomTmp3};
}

void RoomControllData::LoadRoom(RoomManager& room, int offsetX, int offsetY, const StageData& stageData) {
  room.AREA_X = mCurrentAreaX + offsetX;
  room.AREA_Y = mCurrentAreaY + offsetY;
  room.ROOM_CODE.assign(stageData.GetRoomCode(room.AREA_X, room.AREA_Y));
  room.InitRoom();
  PlaceRoom(&room, offsetX * W, offsetY * H);
}

void RoomControllData::WarpArea(const StageData& stageData, int areaX, int areaY) {
  mCurrentAreaX = areaX;
  mCurrentAreaY = areaY;
  LoadRoom(*mRoomTopLeft, -1, 1, stageData);
  LoadRoom(*mRoomTop, 0, 1, stageData);
  LoadRoom(*mRoomTopRight, 1, 1, stageData);
  LoadRoom(*mRoomLeft, -1, 0, stageData);
  LoadRoom(*mRoomCenter, 0, 0, stageData);
  LoadRoom(*mRoomRight, 1, 0, stageData);
  LoadRoom(*mRoomBottomLeft, -1, -1, stageData);
  LoadRoom(*mRoomBottom, 0, -1, stageData);
  LoadRoom(*mRoomBottomRight, 1, -1, stageData);
  LoadRoom(*mRoomTmp1, 2, -1, stageData);
  LoadRoom(*mRoomTmp2, 2, 0, stageData);
  LoadRoom(*mRoomTmp3, 2, 1, stageData);
  SettleCentre();
}

void RoomControllData::MoveArea(const StageData& stageData, Direction::ID dir) {
  RoomManager* spare1 = mRoomTmp1;
  RoomManager* spare2 = mRoomTmp2;
  RoomManager* spare3 = mRoomTmp3;
  // The three entering areas, relative to the new current area.
  int off[3][2];
  switch (dir) {
    case Direction::LEFT: {
      RoomManager* l1 = mRoomTopRight;
      RoomManager* l2 = mRoomRight;
      RoomManager* l3 = mRoomBottomRight;
      PlaceRoom(l1, 2 * W, H);
      PlaceRoom(l2, 2 * W, 0);
      PlaceRoom(l3, 2 * W, -H);
      mRoomTopRight = mRoomTop;
      mRoomRight = mRoomCenter;
      mRoomBottomRight = mRoomBottom;
      mRoomTop = mRoomTopLeft;
      mRoomCenter = mRoomLeft;
      mRoomBottom = mRoomBottomLeft;
      mRoomTopLeft = spare1;
      mRoomLeft = spare2;
      mRoomBottomLeft = spare3;
      mRoomTmp1 = l1;
      mRoomTmp2 = l2;
      mRoomTmp3 = l3;
      off[0][0] = -1, off[0][1] = 1, off[1][0] = -1, off[1][1] = 0, off[2][0] = -1, off[2][1] = -1;
      break;
    }
    case Direction::RIGHT: {
      RoomManager* l1 = mRoomTopLeft;
      RoomManager* l2 = mRoomLeft;
      RoomManager* l3 = mRoomBottomLeft;
      PlaceRoom(l1, -2 * W, H);
      PlaceRoom(l2, -2 * W, 0);
      PlaceRoom(l3, -2 * W, -H);
      mRoomTopLeft = mRoomTop;
      mRoomLeft = mRoomCenter;
      mRoomBottomLeft = mRoomBottom;
      mRoomTop = mRoomTopRight;
      mRoomCenter = mRoomRight;
      mRoomBottom = mRoomBottomRight;
      mRoomTopRight = spare1;
      mRoomRight = spare2;
      mRoomBottomRight = spare3;
      mRoomTmp1 = l1;
      mRoomTmp2 = l2;
      mRoomTmp3 = l3;
      off[0][0] = 1, off[0][1] = 1, off[1][0] = 1, off[1][1] = 0, off[2][0] = 1, off[2][1] = -1;
      break;
    }
    case Direction::TOP: {
      RoomManager* l1 = mRoomBottomLeft;
      RoomManager* l2 = mRoomBottom;
      RoomManager* l3 = mRoomBottomRight;
      PlaceRoom(l1, -W, -2 * H);
      PlaceRoom(l2, 0, -2 * H);
      PlaceRoom(l3, W, -2 * H);
      mRoomBottom = mRoomCenter;
      mRoomBottomRight = mRoomRight;
      mRoomBottomLeft = mRoomLeft;
      mRoomLeft = mRoomTopLeft;
      mRoomCenter = mRoomTop;
      mRoomRight = mRoomTopRight;
      mRoomTopLeft = spare1;
      mRoomTop = spare2;
      mRoomTopRight = spare3;
      mRoomTmp1 = l1;
      mRoomTmp2 = l2;
      mRoomTmp3 = l3;
      off[0][0] = -1, off[0][1] = 1, off[1][0] = 0, off[1][1] = 1, off[2][0] = 1, off[2][1] = 1;
      break;
    }
    case Direction::BOTTOM: {
      RoomManager* l1 = mRoomTopLeft;
      RoomManager* l2 = mRoomTop;
      RoomManager* l3 = mRoomTopRight;
      PlaceRoom(l1, -W, 2 * H);
      PlaceRoom(l2, 0, 2 * H);
      PlaceRoom(l3, W, 2 * H);
      mRoomTopLeft = mRoomLeft;
      mRoomTop = mRoomCenter;
      mRoomTopRight = mRoomRight;
      mRoomLeft = mRoomBottomLeft;
      mRoomCenter = mRoomBottom;
      mRoomRight = mRoomBottomRight;
      mRoomBottomLeft = spare1;
      mRoomBottom = spare2;
      mRoomBottomRight = spare3;
      mRoomTmp1 = l1;
      mRoomTmp2 = l2;
      mRoomTmp3 = l3;
      off[0][0] = -1, off[0][1] = -1, off[1][0] = 0, off[1][1] = -1, off[2][0] = 1, off[2][1] = -1;
      break;
    }
    default:
      PlaceNeighbourhood();
      SettleCentre();
      return;
  }
  mCurrentAreaX = mRoomCenter->AREA_X;
  mCurrentAreaY = mRoomCenter->AREA_Y;
  const int x = mCurrentAreaX;
  const int y = mCurrentAreaY;
  if (!Shows(spare1, x + off[0][0], y + off[0][1]) || !Shows(spare2, x + off[1][0], y + off[1][1]) ||
      !Shows(spare3, x + off[2][0], y + off[2][1])) {
    LoadRoom(*spare1, off[0][0], off[0][1], stageData);
    LoadRoom(*spare2, off[1][0], off[1][1], stageData);
    LoadRoom(*spare3, off[2][0], off[2][1], stageData);
  }
  PlaceNeighbourhood();
  SettleCentre();
}

void RoomControllData::PlaceNeighbourhood() {
  PlaceRoom(mRoomTopLeft, -W, H);
  PlaceRoom(mRoomTop, 0, H);
  PlaceRoom(mRoomTopRight, W, H);
  PlaceRoom(mRoomLeft, -W, 0);
  PlaceRoom(mRoomCenter, 0, 0);
  PlaceRoom(mRoomRight, W, 0);
  PlaceRoom(mRoomBottomLeft, -W, -H);
  PlaceRoom(mRoomBottom, 0, -H);
  PlaceRoom(mRoomBottomRight, W, -H);
}

// Flags of the current room start down; a star already taken in this area stays hidden.
void RoomControllData::SettleCentre() {
  mRoomCenter->ResetFlags();
  if (HasStarAtArea(mCurrentAreaX, mCurrentAreaY)) mRoomCenter->RemoveStar();
}

void RoomControllData::ResetGetStarAreas() {
  mGetStarAreaXYFixArray.fill(0);
  mGetStarAreaXYTmpArray.fill(0);
}

void RoomControllData::AddGetStarArea(int areaX, int areaY) {
  for (int& slot : mGetStarAreaXYTmpArray) {
    if (slot == 0) {
      slot = StarRecord(areaX, areaY);
      return;
    }
  }
}

bool RoomControllData::HasStarAtArea(int areaX, int areaY) const {
  const int record = StarRecord(areaX, areaY);
  for (int slot : mGetStarAreaXYTmpArray)
    if (slot == record) return true;
  return false;
}

int RoomControllData::CalcGetStarNum() const {
  int n = 0;
  for (int slot : mGetStarAreaXYTmpArray)
    if (slot > 0) ++n;
  return n;
}

}  // namespace gw
