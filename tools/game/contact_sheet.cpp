#include "tools/game/contact_sheet.h"

#include <filesystem>

#include "core/game_materials.h"
#include "engine/app.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/image_tools.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "engine/ui_text.h"
#include "progress/color_set_master.h"
#include "progress/global.h"
#include "progress/my_color_util.h"
#include "progress/random_manager.h"
#include "scenes/play_layout.h"
#include "tools/game/showcase_room.h"
#include "world/stage_data.h"
#include "world/stage_master.h"
#include "world/standalone_hooks.h"
#include "world/world_manager.h"

namespace gw {
namespace {

const char* const kSetNames[] = {"DEFAULT", "AQUA", "FIRE",  "WOOD",   "THUNDER", "WHITE",
                                 "FANCY",   "ICE",  "CASTLE", "DEATH", "GAMEBOY", "ORIGINAL"};

}  // namespace

int RunContactSheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: goopwell contact-sheet OUT.png\n";
    return 2;
  }
  const std::string outFile = args[0];
  const auto tmp = std::filesystem::temp_directory_path() / "goopwell-contact-sheet";
  std::error_code ec;
  std::filesystem::create_directories(tmp, ec);
  engine::SetUserDataDir(tmp.string());
  engine::SetDebugLogQuiet(true);

  Showcase& parts = RegisterShowcaseScene();

  engine::sdl::HeadlessPlatform platform(308, 462);
  engine::App app(platform);
  app.SetSplashTime(0);
  Global& g = Global::Instance();
  g.SetMaterial(GameMaterials::ObjBack(), GameMaterials::ObjFront(), GameMaterials::ObjAccent(), GameMaterials::UiBack(),
                GameMaterials::UiFront(), GameMaterials::UiAccent());
  app.Start("Showcase");

  std::vector<std::string> shots;
  for (int set = 0; set < ColorSetId::NUM; ++set) {
    int back, front, accent;
    if (set == ColorSetId::ORIGINAL) {
      // The player's own set: random colours, a dark back and a light front (or the reverse).
      RandomManager& rnd = RandomManager::Instance();
      const bool dark = rnd.GetRand() < 0.5f;
      back = MyColorUtil::CreateRandomColorValue(dark);
      front = MyColorUtil::CreateRandomColorValue(!dark);
      accent = MyColorUtil::CreateRandomColorValue(false);
    } else {
      const ColorSetData& d = ColorSetMaster::GetColorSetData(static_cast<ColorSetId::ID>(set));
      back = d.mBackColorValue;
      front = d.mFrontColorValue;
      accent = d.mAccentColorValue;
    }
    g.SetMaterialColor(MyColorUtil::CreateColor(back), MyColorUtil::CreateColor(front), MyColorUtil::CreateColor(accent));
    parts.label->text = kSetNames[set];
    parts.world->InitWorld(CategoryId::SHORT, 1);
    parts.world->InitUnitSlime(SlimeId::STANDARD);
    for (int i = 0; i < 75; ++i) app.AdvanceFrame(1.0f / 60);
    const std::string shot = (tmp / ("set" + std::to_string(set) + ".png")).string();
    app.RequestScreenshot(shot);
    app.AdvanceFrame(1.0f / 60);
    shots.push_back(shot);
  }
  if (!engine::ComposeGrid(shots, 6, 308, 6, outFile)) {
    err << "contact-sheet: cannot write " << outFile << "\n";
    return 1;
  }
  out << "contact sheet of " << shots.size() << " colour sets written to " << outFile << "\n";
  return 0;
}

}  // namespace gw
