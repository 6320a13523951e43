/*
 * Slides twelve room objects over the stage by passing their pointers round, so that most steps
 * need few builds. WarpArea rebuilds all twelve around an area and has to come before the first
 * MoveArea, which takes the new area from the room it steps into. MoveArea trades the three rooms
 * left behind for the three spares, and rebuilds those only if they show other areas. Both end by
 * settling the centre room, where the star records decide whether its star shows.
 */
#include "world/room_controll_data.h"

#include <utility>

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
  // Area and code are set before InitRoom, which reads both: the code to build from, the area for
  // the report keys.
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

RoomManager*& RoomControllData::Slot(int col, int row) {
  // Holds the members' addresses, so that assigning to the returned reference changes which room
  // fills that place. Rows run from the bottom: Slot(1, -1) is slots[0][2], the bottom-right room.
  RoomManager** const slots[3][3] = {{&mRoomBottomLeft, &mRoomBottom, &mRoomBottomRight},
                                     {&mRoomLeft, &mRoomCenter, &mRoomRight},
                                     {&mRoomTopLeft, &mRoomTop, &mRoomTopRight}};
  return *slots[row + 1][col + 1];
}

void RoomControllData::MoveArea(const StageData& stageData, Direction::ID dir) {
  // The step from the old current area to the new one (the entered room).
  int sx = 0, sy = 0;
  switch (dir) {
    case Direction::LEFT: sx = -1; break;
    case Direction::RIGHT: sx = 1; break;
    case Direction::TOP: sy = 1; break;
    case Direction::BOTTOM: sy = -1; break;
    default:
      // Any other value is no step: the rooms keep their areas and are only put back in position.
      PlaceNeighbourhood();
      SettleCentre();
      return;
  }
  // Cell i of the column (moving sideways, top to bottom) or row (moving up or down, left to
  // right) at `line`; the line behind the step leaves, the one ahead enters.
  auto cellOf = [&](int line, int i) { return sx ? std::pair{line, 1 - i} : std::pair{i - 1, line}; };
  // One of sx and sy is 0, so the sum is the line's coordinate: for RIGHT column 1 enters and
  // column -1 leaves.
  const int entering = sx + sy, leaving = -entering;
  const std::array<RoomManager*, 3> spares = {mRoomTmp1, mRoomTmp2, mRoomTmp3};
  std::array<RoomManager*, 3> left{};
  for (int i = 0; i < 3; ++i) {
    auto [c, r] = cellOf(leaving, i);
    left[i] = Slot(c, r);
    PlaceRoom(left[i], (c - sx) * W, (r - sy) * H);  // two areas off the new centre
  }
  // Copied first, because the loop below overwrites slots it still has to read. Moving right, the
  // top-left place takes the old top room, while the top-right place would need column 2 and takes
  // spares[0] instead.
  std::array<std::array<RoomManager*, 3>, 3> old{};
  for (int r = -1; r <= 1; ++r)
    for (int c = -1; c <= 1; ++c) old[r + 1][c + 1] = Slot(c, r);
  for (int r = -1; r <= 1; ++r)
    for (int c = -1; c <= 1; ++c) {
      const int oc = c + sx, orow = r + sy;
      const bool inside = oc >= -1 && oc <= 1 && orow >= -1 && orow <= 1;
      Slot(c, r) = inside ? old[orow + 1][oc + 1] : spares[sx ? 1 - r : c + 1];
    }
  // The rooms left behind wait in cellOf's order, so stepping straight back finds them ready:
  // after RIGHT they are the very column that LEFT brings in.
  mRoomTmp1 = left[0];
  mRoomTmp2 = left[1];
  mRoomTmp3 = left[2];

  mCurrentAreaX = mRoomCenter->AREA_X;
  mCurrentAreaY = mRoomCenter->AREA_Y;
  // One spare with the wrong area is enough to rebuild all three.
  bool ready = true;
  for (int i = 0; i < 3; ++i) {
    auto [c, r] = cellOf(entering, i);
    ready = ready && Shows(spares[i], mCurrentAreaX + c, mCurrentAreaY + r);
  }
  if (!ready) {
    for (int i = 0; i < 3; ++i) {
      auto [c, r] = cellOf(entering, i);
      LoadRoom(*spares[i], c, r, stageData);
    }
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

// Writes to the Tmp array alone; a checkpoint copies it to the Fix array. The same area added
// twice takes two slots and counts twice, and with no slot free the record is left out.
void RoomControllData::AddGetStarArea(int areaX, int areaY) {
  for (int& slot : mGetStarAreaXYTmpArray) {
    if (slot == 0) {
      slot = StarRecord(areaX, areaY);
      return;
    }
  }
}

bool RoomControllData::HasStarAtArea(int areaX, int areaY) const {
  // Area (3, -2) gives -2 + 30000 + 100000000 = 100029998. The large constant keeps records above
  // 0, the mark of a free slot, for negative areas near the stage too.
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
