#pragma once
// Grows the play's object pools at once to what any twelve rooms of a stage can hold together,
// so that playing the stage makes no object: the pools are warm from the first frame, and a
// snapshot of the play (world/play_snapshot.h) fits every later point of a run.
namespace gw {

class ObjTmpManager;
struct StageData;

void WarmPoolsForStage(ObjTmpManager& pools, const StageData& stage);

}  // namespace gw
