/*
 * Drives a headless App through a fixed table of held keys and saves a picture after each step.
 * The setup is ordered: the user data folder is pointed at a temporary directory and the scene
 * registered before the App exists, and show.world is used once app.Start has run. The loop then
 * writes the keys into the shared engine::Input state and advances by a fixed 1/60 s, so the table
 * alone sets the timing.
 */
#include "tools/game/play_shots.h"

#include <filesystem>

#include "core/game_materials.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "engine/ui_text.h"
#include "progress/global.h"
#include "tools/game/showcase_room.h"
#include "world/pad.h"
#include "world/world_manager.h"

namespace gw {

int RunPlayShots(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: goopwell play-shots OUTDIR\n";
    return 2;
  }
  const std::filesystem::path dir = args[0];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto tmp = std::filesystem::temp_directory_path() / "goopwell-play-shots";
  std::filesystem::create_directories(tmp, ec);
  engine::SetUserDataDir(tmp.string());
  engine::SetDebugLogQuiet(true);
  Showcase& show = RegisterShowcaseScene();

  engine::sdl::HeadlessPlatform platform(308, 462);
  engine::App app(platform);
  app.SetSplashTime(0);
  Global::Instance().SetMaterial(GameMaterials::ObjBack(), GameMaterials::ObjFront(), GameMaterials::ObjAccent(),
                                 GameMaterials::UiBack(), GameMaterials::UiFront(), GameMaterials::UiAccent());
  app.Start("Showcase");
  show.world->InitWorld(CategoryId::SHORT, 1);
  show.world->InitUnitSlime(SlimeId::STANDARD);
  // The room is the tools' showcase, not a stage of the game: the HUD says so.
  if (Pad* pad = show.world->PAD; pad && pad->TXT_CATEGORY && pad->TXT_STAGE) {
    pad->TXT_CATEGORY->SetText("SHOWCASE ROOM");
    pad->TXT_STAGE->SetText("");
  }

  // Each step: keys held, frames to run, then a picture (when named).
  struct Step {
    bool left, right, jump;
    int frames;
    const char* shot;
  };
  const Step steps[] = {
      {false, false, false, 60, "play_1_start.png"},  {false, true, false, 22, "play_2_climb.png"},
      {false, true, false, 16, "play_3_on_the_lift.png"}, {false, false, false, 60, "play_4_lift_rising.png"},
      {true, false, true, 24, "play_5_jump.png"},     {true, false, false, 40, "play_6_landed.png"},
  };
  int n = 0;
  for (const Step& s : steps) {
    auto& held = engine::Input::State().held;
    for (int i = 0; i < s.frames; ++i) {
      held[static_cast<int>(engine::Key::Left)] = s.left;
      held[static_cast<int>(engine::Key::Right)] = s.right;
      held[static_cast<int>(engine::Key::Up)] = s.jump;
      // The frame may change the held keys while it runs. Putting the copy back keeps the step's
      // keys down for the picture frame that follows the loop.
      const auto keep = held;
      app.AdvanceFrame(1.0f / 60);
      held = keep;
    }
    if (s.shot) {
      app.RequestScreenshot((dir / s.shot).string());
      // Each picture costs one more frame with the step's keys still held: the first step lasts 61
      // frames, and the whole table 222 + 6 = 228 frames, or 3.8 s of play.
      app.AdvanceFrame(1.0f / 60);
      ++n;
    }
  }
  out << n << " pictures written to " << dir.string() << "\n";
  return 0;
}

}  // namespace gw
