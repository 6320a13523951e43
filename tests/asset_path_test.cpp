/*
 * Joins a relative path and extension to the asset root, and gives no value for empty, absolute,
 * dotted, backslashed or double-slashed paths.
 */
#include <gtest/gtest.h>

#include "engine/assets.h"

TEST(AssetPath, KeepsGamePathsBelowTheRoot) {
  engine::SetAssetRoot("/tmp/gwroot");
  EXPECT_EQ(engine::ResolveAssetPath("StageDatas/Short/StageShort_007", ".stage").value(),
            "/tmp/gwroot/StageDatas/Short/StageShort_007.stage");
  for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a\\b", "a/./b", "a/"}) {
    EXPECT_FALSE(engine::ResolveAssetPath(bad, ".png").has_value()) << bad;
  }
  // The root outlives this test.
  engine::SetAssetRoot(GW_DEFAULT_ASSET_DIR);
}
