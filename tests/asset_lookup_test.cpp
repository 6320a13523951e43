// Where the game finds its assets: a folder named on the command line or in the environment
// is the only place looked at; otherwise beside the program, in the install's data folder,
// and through the build tree's pointer file, in that order. A search that finds nothing
// names every place it looked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets.h"

namespace fs = std::filesystem;

namespace {

class AssetLookup : public ::testing::Test {
 protected:
  // A folder per test: ctest runs the cases of this file side by side in separate processes.
  fs::path top = fs::path(GW_BINARY_DIR) / "asset_lookup_test" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::path bin = top / "prefix/bin";

  void SetUp() override {
    fs::remove_all(top);
    fs::create_directories(bin);
  }
  void TearDown() override { fs::remove_all(top); }

  // A folder that holds assets (or only looks a bit like it).
  std::string Assets(const fs::path& dir, bool complete = true) {
    fs::create_directories(dir / "Sprites");
    if (complete) fs::create_directories(dir / "StageDatas");
    return dir.lexically_normal().string();
  }
  void Pointer(const std::string& named) { std::ofstream(bin / engine::AssetPointerFile()) << named << "\n"; }
};

TEST_F(AssetLookup, FirstPlaceThatHoldsAssetsWins) {
  // Each case has the places from `first` on; the first of them must win.
  enum Place { BESIDE, INSTALLED, POINTER };
  for (const Place first : {BESIDE, INSTALLED, POINTER}) {
    SetUp();
    const std::string places[] = {first <= BESIDE ? Assets(bin / "assets") : "",
                                  first <= INSTALLED ? Assets(top / "prefix/share/goopwell") : "",
                                  Assets(top / "source/assets")};
    Pointer(places[POINTER]);
    EXPECT_EQ(engine::FindAssetRoot("", "", bin.string()).root, places[first]) << "from place " << first;
  }
}

TEST_F(AssetLookup, ANamedFolderIsTheOnlyPlaceLookedAt) {
  Assets(bin / "assets");  // would be found without the override
  const std::string good = Assets(top / "mine");
  const std::string partial = Assets(top / "partial", false);
  struct Case {
    std::string given, env, root, why;
  };
  const Case cases[] = {
      {good, "", good, "given with --assets"},
      {"", good, good, "named by GOOPWELL_ASSETS"},
      {good, partial, good, "given with --assets"},  // the command line over the environment
      {partial, good, "", "given with --assets"},    // a wrong folder is reported, not replaced
      {"", partial, "", "named by GOOPWELL_ASSETS"},
      {(top / "missing").string(), "", "", "given with --assets"},
  };
  for (const Case& c : cases) {
    const engine::AssetSearch s = engine::FindAssetRoot(c.given, c.env, bin.string());
    EXPECT_EQ(s.root, c.root) << c.given << " / " << c.env;
    ASSERT_EQ(s.looked.size(), 1u) << c.given << " / " << c.env;
    EXPECT_NE(s.looked[0].find(c.why), std::string::npos) << s.looked[0];
  }
  // A relative folder comes back absolute, so that later changes of directory do not matter.
  const fs::path old = fs::current_path();
  fs::current_path(top);
  EXPECT_EQ(engine::FindAssetRoot("mine/", "", bin.string()).root, good);
  fs::current_path(old);
}

TEST_F(AssetLookup, NothingFoundNamesEveryPlaceItLooked) {
  Assets(top / "prefix/share/goopwell", false);  // a data folder without stages is no asset folder
  Pointer((top / "gone").string());              // a build tree whose source moved away
  const engine::AssetSearch s = engine::FindAssetRoot("", "", bin.string());
  EXPECT_EQ(s.root, "");
  const std::string message = engine::AssetsNotFoundMessage(s);
  for (const std::string& place : {(bin / "assets").string(), (top / "prefix/share/goopwell").string(),
                                   (top / "gone").string(), (bin / engine::AssetPointerFile()).string()})
    EXPECT_NE(message.find(place), std::string::npos) << place << " in\n" << message;
  EXPECT_NE(message.find("--assets DIR"), std::string::npos) << message;
  EXPECT_NE(message.find("GOOPWELL_ASSETS"), std::string::npos) << message;

  // Without a pointer file the message says that this is no build tree.
  fs::remove(bin / engine::AssetPointerFile());
  const std::string plain = engine::AssetsNotFoundMessage(engine::FindAssetRoot("", "", bin.string()));
  EXPECT_NE(plain.find("not a build tree"), std::string::npos) << plain;
}

}  // namespace
