#pragma once
// Grows the play's object pools at once to what the twelve rooms can need while they are rebuilt
// for a stage (twice what any twelve of its rooms hold), so that playing the stage makes no object: the pools are warm from the first frame, and a
// snapshot of the play (world/play_snapshot.h) fits every later point of a run.
namespace gw {

class ObjTmpManager;
struct StageData;

void WarmPoolsForStage(ObjTmpManager& pools, const StageData& stage);

}  // namespace gw
