/*
 * Collects the stages that have a solution file by trying each number of each course, and turns
 * each script into a key track. Tests loop over the returned list and use `label` to say which
 * stage failed.
 */
#pragma once
// The shipped stages that have a recorded solution, with the solution read as keys per frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "tools/game/play_harness.h"

namespace gwtest {

struct ShippedStage {
  gw::CategoryId::ID course;
  int stageNo;
  gw::InputTrack track;
  std::string label;  // "Short 3"
};

inline std::vector<ShippedStage> ShippedStages() {
  namespace fs = std::filesystem;
  std::vector<ShippedStage> out;
  for (int c = gw::CategoryId::ZERO; c < gw::CategoryId::NUM; ++c) {
    const auto course = static_cast<gw::CategoryId::ID>(c);
    const std::string& word = gw::CategoryId::GetFileName(course);
    for (int n = 1; n <= gw::CategoryId::GetStageNum(course); ++n) {
      char name[64];
      std::snprintf(name, sizeof name, "%s_%03d.solution", word.c_str(), n);
      std::ifstream in(fs::path(GW_SOURCE_DIR) / "stages" / word / name);
      // Numbers without a solution are passed over, so the list can have gaps or be empty.
      if (!in) continue;
      std::ostringstream text;
      text << in.rdbuf();
      ShippedStage s{course, n, {}, word + " " + std::to_string(n)};
      std::string error;
      // An ASSERT would not compile in a function that returns a value. A script that fails to
      // parse fails the test, but its entry is still added.
      EXPECT_TRUE(gw::ScriptToTrack(text.str(), s.track, error)) << name << ": " << error;
      out.push_back(std::move(s));
    }
  }
  return out;
}

}  // namespace gwtest
