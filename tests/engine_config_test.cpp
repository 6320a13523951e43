// The engine takes the game's facts from the configuration the game hands it, not from its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/engine_setup.h"
#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/engine_config.h"
#include "engine/script.h"
#include "engine/system_info.h"

namespace {

// Another game's facts for the length of a test; the game's own come back afterwards.
class OtherGame : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig other;
    other.programName = "othergame";
    other.canvasSize = {100.0f, 200.0f};
    other.screenAspectWidth = 9;
    other.screenAspectHeight = 16;
    engine::SetEngineConfig(other);
  }
  void TearDown() override { gw::ConfigureEngine(); }
};

}  // namespace

TEST_F(OtherGame, CanvasesAndScriptPointsUseItsCanvas) {
  engine::Canvas canvas;
  EXPECT_EQ(canvas.referenceWidth, 100.0f);
  EXPECT_EQ(canvas.referenceHeight, 200.0f);
  std::vector<engine::ScriptCommand> commands;
  engine::ScriptError error;
  EXPECT_TRUE(engine::ParseScript("tap 90 190\n", commands, error));
  EXPECT_FALSE(engine::ParseScript("tap 150 10\n", commands, error));
  EXPECT_NE(error.message.find("(0-100, 0-200)"), std::string::npos) << error.message;
}

TEST_F(OtherGame, ItsNameNamesTheFoldersOnDisk) {
  EXPECT_EQ(engine::AssetPointerFile(), "othergame-assets.txt");
  const engine::AssetSearch s = engine::FindAssetRoot("", "", "/nonexistent/bin");
  bool sawShare = false;
  for (const std::string& place : s.looked) sawShare |= place.find("/nonexistent/share/othergame") == 0;
  EXPECT_TRUE(sawShare);
}
