/*
 * Collects what the stage table and the chart show about each stage of a course. GatherCourse
 * reads a stage's source, solution and asset, has KindsOf walk the room codes, and plays the
 * solution through MeasureSlack. FactsTable then only formats the finished facts and plays
 * nothing.
 */
#include "tools/game/course_overview.h"

#include <set>
#include <sstream>

#include "objects/block_registry.h"
#include "objects/block_type_id.h"
#include "objects/monster_registry.h"
#include "tools/game/slack_gates.h"
#include "tools/game/stage_inputs.h"
#include "stage/room_code.h"
#include "stage/stage_master.h"
#include "tools/game/stage_source.h"

namespace gw {
namespace {

// One reader is passed over all rooms of a stage, and the set keeps each word once however often
// the thing occurs.
class KindReader : public RoomRecordVisitor {
 public:
  std::set<std::string> kinds;
  void OnBlock(const BlockRecord& r, const RoomRecordPlace&) override {
    // Plain ground is not a kind worth naming.
    const BlockKindInfo* kind = FindBlockKind(r.BLOCK_TYPE);
    if (kind && r.BLOCK_TYPE != BlockTypeId::NORMAL) kinds.insert(std::string(kind->word));
  }
  void OnNeedle(const NeedleRecord&, const RoomRecordPlace&) override { kinds.insert("needle"); }
  void OnTrapFlag(const TrapFlagRecord& r, const RoomRecordPlace&) override {
    // The goal comes as a trap flag record too, and is left out here.
    if (!r.FLG1_GOAL) kinds.insert("checkpoint");
  }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace&) override {
    if (const MonsterKindInfo* kind = FindMonsterKind(r.MONSTER_ID)) kinds.insert(std::string(kind->word));
  }
};

std::string FramesOrDash(int n) { return n == KeyTiming::NONE ? "-" : std::to_string(n); }

}  // namespace

std::vector<std::string> KindsOf(const StageData& stage) {
  KindReader reader;
  for (const FloorData& row : stage.FLOOR_LIST)
    for (const std::string& code : row.ROOM_CODE_LIST) ForEachRoomRecord(code, reader);
  // This list decides both the order and what is reported: a collected word missing from it is
  // dropped, so a new kind needs an entry here.
  static const char* kOrder[] = {"needle", "move",   "rotate", "blink", "lift", "belt",    "special",
                                 "onoff",  "bat",    "cannon", "drill", "wisp", "missile", "checkpoint"};
  std::vector<std::string> out;
  for (const char* k : kOrder)
    if (reader.kinds.count(k)) out.push_back(k);
  return out;
}

std::vector<StageFacts> GatherCourse(CategoryId::ID course, const std::filesystem::path& stagesDir, int runs) {
  std::vector<StageFacts> all;
  for (int n = 1; n <= CategoryId::GetStageNum(course); ++n) {
    // Takes the messages of LoadSolution, so a stage without a usable solution is passed over
    // silently.
    std::ostringstream quiet;
    const std::optional<std::string> source = ReadText(stagesDir / StageSourceRelPath({course, n}));
    const std::optional<InputTrack> track = LoadSolution(SolutionPath(stagesDir, course, n), quiet);
    const StageData* stage = StageMaster::GetStageData(course, n);
    // A stage lacking any of the three is skipped, so the result can be shorter than the course,
    // and stageNo rather than the index tells which stage an entry is.
    if (!source || !track || !stage) continue;
    StageFacts f;
    f.stageNo = n;
    // If the source does not compile, the title stays empty but the stage is still measured, since
    // play uses the asset.
    if (const StageSourceResult r = CompileStageSource(*source); r.source) f.title = r.source->title;
    // Empty codes are places without a room: a row of one empty and two filled codes adds 2.
    for (const FloorData& row : stage->FLOOR_LIST)
      for (const std::string& code : row.ROOM_CODE_LIST) f.rooms += code.empty() ? 0 : 1;
    f.starTraps = CountStarTraps(*stage);
    f.kinds = KindsOf(*stage);
    SlackOptions options;
    options.shift = GatesOf(course).shift;
    options.runs = runs;
    // A new harness for each stage, so no play state carries over from the one before.
    PlayHarness play;
    f.slack = MeasureSlack(play, course, n, *stage, *track, options);
    f.proved = f.slack->straight;
    // Set even when the solution fails to clear the stage, so readers must check proved before
    // using it.
    f.par = f.slack->time;
    all.push_back(std::move(f));
  }
  return all;
}

std::string FactsTable(CategoryId::ID course, const std::vector<StageFacts>& facts) {
  const int k = GatesOf(course).shift;
  std::ostringstream o;
  // The header, the separator and each row below must keep the same nine columns in the same
  // order.
  o << "| Stage | Title | Rooms | Uses | Star traps | Par | Slack ±" << k << " (worst room) | Slack ±" << k
    << " (stage) | Shortest hold / gap |\n|---|---|---|---|---|---|---|---|---|\n";
  for (const StageFacts& f : facts) {
    std::string uses;
    for (const std::string& kind : f.kinds) uses += (uses.empty() ? "" : ", ") + kind;
    o << "| " << CategoryId::GetFileName(course) << " " << f.stageNo << " | " << f.title << " | " << f.rooms << " | "
      << (uses.empty() ? "-" : uses) << " | " << f.starTraps << " | " << (f.proved ? Seconds(f.par) + " s" : "not proved")
      << " | " << (f.proved ? Percent(f.slack->WorstRoomShare()) : "-") << " | "
      << (f.proved ? Percent(f.slack->stage.Share()) : "-") << " | "
      << (f.proved ? FramesOrDash(f.slack->timing.shortestHold) + " / " + FramesOrDash(f.slack->timing.shortestGap) : "-")
      << " |\n";
  }
  return o.str();
}

}  // namespace gw
