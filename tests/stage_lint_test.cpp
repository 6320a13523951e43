// The static checks of a compiled stage: one small stage for each warning, the "allow" lines that
// acknowledge them, and the measure of rooms that look alike.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/game/stage_lint.h"
#include "tools/game/stage_source.h"

namespace {

// A stage of one or two rooms side by side; `a` and `b` are the rows between the ceiling and the
// floor of each room (13 rows, the top first), `extra` goes after the header.
std::string Stage(const std::vector<std::string>& a, const std::vector<std::string>& b = {}, const std::string& extra = "",
                  const std::string& roomExtra = "") {
  // Builds source text for the compiler. The number of rooms follows from whether `b` is empty,
  // and `extra` comes before the first room section, so an allow line there holds for the whole
  // stage.
  std::string s = "title T\nrooms " + std::to_string(b.empty() ? 1 : 2) + " 1\nstart 0 0\n" + extra;
  auto room = [&](int x, const std::vector<std::string>& rows) {
    // `roomExtra` goes into the section of room 0 only. The ceiling and floor rows are added here,
    // so callers pass just the 13 rows between.
    s += "room " + std::to_string(x) + " 0\n" + (x == 0 ? roomExtra : "") + "##############\n";
    for (const std::string& r : rows) s += r + "\n";
    s += "##############\n";
  };
  room(0, a);
  if (!b.empty()) room(1, b);
  return s;
}

// Fills up from the top, so the rows given end up resting on the floor: Rows({"#S^.........G#"})
// is 12 fill rows with that row beneath them. Another `fill` can leave one side of the room open.
std::vector<std::string> Rows(std::vector<std::string> top, const std::string& fill = "#............#") {
  while (top.size() < 13) top.insert(top.begin(), fill);
  return top;
}

std::vector<gw::LintWarning> Lint(const std::string& text) {
  gw::StageSourceResult r = gw::CompileStageSource(text);
  // A source that does not compile fails the test here, so the empty list returned next cannot
  // pass for a stage without warnings.
  EXPECT_TRUE(r.source) << (r.errors.empty() ? "" : r.errors[0].message) << "\n" << text;
  if (!r.source) return {};
  static std::vector<gw::StageData> kept;  // the warnings name stages by label only
  kept.push_back(r.source->stage);
  // The pointer is taken after the push_back and used only for the call below. A later call may
  // make the vector grow and move its stages, so nothing may keep this pointer.
  const gw::StageLintInput in{"Short 1", &kept.back(), r.source->allows};
  return gw::LintStage(in, {in});
}

// Gives the names of the checks that still stand, sorted and each once. A check that reports
// several cells counts as one, and the order of the warnings does not matter. The sort has to come
// first, as std::unique drops only neighbours.
std::vector<std::string> Checks(const std::vector<gw::LintWarning>& ws) {
  std::vector<std::string> out;
  for (const gw::LintWarning& w : ws)
    if (!w.Acknowledged()) out.push_back(w.check);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

TEST(StageLint, EachCheckFindsItsPlace) {
  const std::string openRight = "#.............";
  const std::string openLeft = ".............#";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> checks;
  };
  // Most checks are paired with a near miss. Floor spikes in columns 5 and 7 leave one cell and
  // warn; in columns 5 and 8 they do not. The flush lift is drawn in the row above the added
  // floor, level with the blocks beside it, while the harmless one stands a cell proud. For the
  // entry check the spike is in the second room, away from the start, so that check alone fires.
  const Case cases[] = {
      {"a plain room", Stage(Rows({"#S..........G#"})), {}},
      {"spikes beside the start", Stage(Rows({"#S^.........G#"})), {"needle-near-start"}},
      {"spikes two cells from the start are fine", Stage(Rows({"#S..^.......G#"})), {}},
      {"spikes beside a checkpoint", Stage(Rows({"#S....C^....G#"})), {"needle-near-start"}},
      {"spikes where the way enters the next room",
       Stage(Rows({"#S............"}, openRight), Rows({".^.........G.#"}, openLeft)),
       {"needle-at-entry"}},
      {"a lift flush with the floor beside it", Stage(Rows({"#S.....G.....#", "####11########"}), {}, "legend 1 lift dy=4\n"),
       {"lift-flush"}},
      {"a lift standing on the floor is fine", Stage(Rows({"#S..11...G...#"}), {}, "legend 1 lift dy=4\n"), {}},
      {"one cell between two floor spikes", Stage(Rows({"#S...^.^....G#"})), {"hazard-gap"}},
      {"two cells between them are fine", Stage(Rows({"#S...^..^...G#"})), {}},
  };
  // The lists must be equal, so an extra warning fails a case just as a missing one does.
  for (const Case& c : cases) EXPECT_EQ(Checks(Lint(c.text)), c.checks) << c.what << "\n" << c.text;
}

TEST(StageLint, AllowLinesAcknowledgeWarnings) {
  const std::vector<std::string> rows = Rows({"#S^.........G#"});
  // For the whole stage, or for the room its section names.
  for (const std::string& allow :
       {std::string("allow needle-near-start the spike is the lesson\n"), std::string("")}) {
    // One pass puts the allow line in the stage header, the other in the section of room 0, never
    // in both.
    const std::string room = allow.empty() ? "allow needle-near-start the spike is the lesson\n" : "";
    const std::vector<gw::LintWarning> ws = Lint(Stage(rows, {}, allow, room));
    // Acknowledged warnings stay in the list. Without this line the next check would also pass if
    // the spike had not been noticed at all, and ws[0] would not exist.
    ASSERT_FALSE(ws.empty());
    EXPECT_TRUE(Checks(ws).empty());
    EXPECT_EQ(ws[0].allowedBecause, "the spike is the lesson");
    EXPECT_NE(gw::FormatWarning("Short 1", ws[0]).find("(allowed: the spike is the lesson)"), std::string::npos);
  }
  // An allow for another check acknowledges nothing; one for no check is a warning itself.
  EXPECT_EQ(Checks(Lint(Stage(rows, {}, "allow lift-flush no lift here\n"))), std::vector<std::string>{"needle-near-start"});
  // The room itself is plain, so the unknown name is all there is to warn about.
  EXPECT_EQ(Checks(Lint(Stage(Rows({"#S..........G#"}), {}, "allow spikes-everywhere why not\n"))),
            std::vector<std::string>{"unknown-allow"});
  // The compiler wants a reason.
  const gw::StageSourceResult r = gw::CompileStageSource(Stage(rows, {}, "allow needle-near-start\n"));
  ASSERT_FALSE(r.source);
  EXPECT_NE(r.errors[0].message.find("allow needs a check and the reason"), std::string::npos);
}

TEST(StageLint, RoomsAlikeAcrossTheGame) {
  const std::string a = Stage(Rows({"#S....^.....G#", "#.....##.....#"}));
  // The spike moves from column 6 to column 7 and all else stays, which must keep the similarity
  // at 0.9 or more.
  const std::string moved = Stage(Rows({"#S.....^....G#", "#.....##.....#"}));   // one spike a cell over
  const std::string other = Stage(Rows({"#S...........#", "#..####....^G#", "#...^..^#....#"}));
  gw::StageSourceResult ra = gw::CompileStageSource(a), rm = gw::CompileStageSource(moved), ro = gw::CompileStageSource(other);
  ASSERT_TRUE(ra.source && rm.source && ro.source);
  const std::string& codeA = ra.source->stage.GetRoomCode(0, 0);
  EXPECT_DOUBLE_EQ(gw::RoomSimilarity(codeA, codeA), 1.0);
  EXPECT_GE(gw::RoomSimilarity(codeA, rm.source->stage.GetRoomCode(0, 0)), 0.9);
  EXPECT_LT(gw::RoomSimilarity(codeA, ro.source->stage.GetRoomCode(0, 0)), 0.9);

  // Short 1 and Short 2 point to the same stage object, so a stage cannot be told from the others
  // by its address; Short 2 must still be reported. The results compiled above have to outlive
  // this list, which only points into them.
  const std::vector<gw::StageLintInput> game = {{"Short 1", &ra.source->stage, {}},
                                                {"Short 2", &ra.source->stage, {}},
                                                {"Short 3", &rm.source->stage, {}},
                                                {"Short 4", &ro.source->stage, {}}};
  std::vector<std::string> found;
  for (const gw::LintWarning& w : gw::LintStage(game[0], game)) found.push_back(w.check + ": " + w.message);
  // An identical room is matched by its full message, a near copy only by how its message begins.
  // Short 4 may not appear in any warning.
  EXPECT_NE(std::find(found.begin(), found.end(), "same-room: the same code as Short 2 room 0 0"), found.end());
  EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& s) { return s.starts_with("near-copy: looks like Short 3"); }));
  EXPECT_FALSE(std::any_of(found.begin(), found.end(), [](const std::string& s) { return s.find("Short 4") != std::string::npos; }));
}

}  // namespace
