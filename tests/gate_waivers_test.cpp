// The list of stages let off the player gates: read with its faults, and held within the stages
// waived when the gates came in, so that it can only shrink.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "save_test_util.h"
#include "tools/game/gate_waivers.h"

namespace {

namespace fs = std::filesystem;

TEST(GateWaivers, ReadsStagesWithReasonsAndRefusesFaults) {
  gwtest::TempDir dir;
  const std::string path = (fs::path(dir.path()) / "gate-waivers.list").string();
  struct Case {
    std::string text;
    bool ok;
    std::string fault;
  };
  const Case cases[] = {
      {"# comment\n\nShort 5   solution not yet rewritten\r\nHard 2 waiting\n", true, ""},
      {"Short 5\n", false, "gate-waivers.list:1: no reason given for Short 5"},
      {"Short 5 a\nShort 5 b\n", false, ":2: Short 5 is listed twice"},
      {"Shorty 5 a\n", false, ":1: goopwell: unknown course 'Shorty'"},
      {"Short 0 a\n", false, ":1: goopwell: stage must be a number"},
  };
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    std::vector<std::string> faults;
    const std::optional<gw::GateWaivers> w = gw::ReadGateWaivers(path, faults);
    EXPECT_EQ(w.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_TRUE(w->Waived(gw::CategoryId::SHORT, 5));
      EXPECT_TRUE(w->Waived(gw::CategoryId::HARD, 2));
      EXPECT_FALSE(w->Waived(gw::CategoryId::SHORT, 4));
      EXPECT_EQ(w->reasons.at({gw::CategoryId::SHORT, 5}), "solution not yet rewritten");
    } else {
      ASSERT_EQ(faults.size(), 1u) << c.text;
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
  }
  std::vector<std::string> faults;
  EXPECT_TRUE(gw::ReadGateWaivers((fs::path(dir.path()) / "none.txt").string(), faults));  // no file: no waivers
}

// The stages that fell short when the gates came in: the solver's routes shipped before them, and
// stages with static-check warnings their authors have not looked at yet. Only they may be waived;
// a new stage meets the gates from the start.
TEST(GateWaivers, TheShippedListOnlyShrinks) {
  std::vector<std::string> faults;
  const std::optional<gw::GateWaivers> w =
      gw::ReadGateWaivers(std::string(GW_SOURCE_DIR) + "/stages/gate-waivers.list", faults);
  ASSERT_TRUE(w) << (faults.empty() ? "" : faults[0]);
  std::set<std::pair<int, int>> waivable;
  for (int n = 1; n <= 20; ++n) waivable.insert({gw::CategoryId::SHORT, n});
  for (int n : {23, 24, 26, 28, 35, 41}) waivable.insert({gw::CategoryId::SHORT, n});
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) waivable.insert({gw::CategoryId::MIDDLE, n});
  for (int n = 1; n <= 3; ++n) waivable.insert({gw::CategoryId::LONG, n}), waivable.insert({gw::CategoryId::HARD, n});
  for (const auto& [stage, reason] : w->reasons)
    EXPECT_TRUE(waivable.count(stage)) << gw::CategoryId::GetFileName(static_cast<gw::CategoryId::ID>(stage.first)) << " "
                                       << stage.second << " was not waived when the gates came in: it must meet them";
}

}  // namespace
