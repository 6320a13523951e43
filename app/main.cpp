// goopwell: the game, its headless mode and the tools that share its code.
//
//   goopwell [--data-dir DIR] [--assets DIR]                 the game in a window
//   goopwell --headless [--frames N] [--script FILE] [--size WxH] [--data-dir DIR]
//   goopwell save show DIR | save write DIR FILE.json        the save-file tool
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/sdl/headless_platform.h"
#include "engine/sdl/window.h"
#include "engine/system_info.h"
#include "engine/time.h"
#include "ads/ad_services.h"
#include "present/audio_manager.h"
#include "scenes/scene_layouts.h"
#include "scenes/scene_names.h"
#include "core/category_id.h"
#include "world/game_scene_manager.h"
#include "tools/game/save_tool.h"
#include "tools/game/stage_tool.h"
#include "tools/game/contact_sheet.h"
#include "tools/game/play_shots.h"
#include "tools/game/replay_tool.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;
  std::string script;
  std::string dataDir;
  std::string assets;
  int width = 616, height = 924;
  std::string stageCourse;
  int stageNo = 0;
  bool noAds = false;
  bool sampleScene = false;
};

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: goopwell [--data-dir DIR] [--assets DIR] [--stage COURSE N] [--no-ads] [--sample-scene]\n"
               "       goopwell --headless [--frames N] [--script FILE] [--size WxH] [--data-dir DIR] [--stage COURSE N]\n"
               "       goopwell save show DIR\n"
               "       goopwell save write DIR FILE.json\n"
               "       goopwell stages compile|check [SRC_DIR] [ASSET_DIR] | stages show FILE\n"
               "       goopwell contact-sheet OUT.png | play-shots OUTDIR\n"
               "       goopwell replay COURSE STAGE [SOLUTION] | check-stages | solve COURSE STAGE | stage-pictures COURSE STAGE OUTDIR\n");
}

// Returns 0 when the options are good, else the exit status.
int ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "goopwell: %s needs %s\n", a.c_str(), what);
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const std::string* v = value("a number of frames");
      if (!v) return 2;
      char* end = nullptr;
      o.frames = std::strtol(v->c_str(), &end, 10);
      if (!end || *end || o.frames < 0) {
        std::fprintf(stderr, "goopwell: --frames needs a whole number, not '%s'\n", v->c_str());
        return 2;
      }
    } else if (a == "--script") {
      const std::string* v = value("a file");
      if (!v) return 2;
      o.script = *v;
    } else if (a == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return 2;
      o.dataDir = *v;
    } else if (a == "--assets") {
      const std::string* v = value("a folder");
      if (!v) return 2;
      o.assets = *v;
    } else if (a == "--size") {
      const std::string* v = value("WxH");
      if (!v || std::sscanf(v->c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 60 || o.height < 90 ||
          o.width > 4096 || o.height > 4096) {
        std::fprintf(stderr, "goopwell: --size needs WxH, e.g. 616x924\n");
        return 2;
      }
    } else if (a == "--no-ads") {
      o.noAds = true;
    } else if (a == "--sample-scene") {
      // The developers' touch test scene.
      o.sampleScene = true;
    } else if (a == "--stage") {
      // Straight into a stage: --stage Short 3
      if (i + 2 >= args.size()) {
        std::fprintf(stderr, "goopwell: --stage needs a course (Zero, Short, Middle, Long, Hard) and a number\n");
        return 2;
      }
      o.stageCourse = args[++i];
      char* end = nullptr;
      o.stageNo = static_cast<int>(std::strtol(args[++i].c_str(), &end, 10));
      if (!end || *end || o.stageNo < 1) {
        std::fprintf(stderr, "goopwell: --stage needs a stage number from 1\n");
        return 2;
      }
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      return -1;
    } else {
      std::fprintf(stderr, "goopwell: unknown option '%s'\n", a.c_str());
      Usage(stderr);
      return 2;
    }
  }
  return 0;
}

int RunHeadless(const Options& o) {
  engine::SetDebugLogQuiet(true);
  engine::sdl::HeadlessPlatform platform(o.width, o.height);
  if (!o.script.empty()) {
    std::ifstream in(o.script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "goopwell: cannot read script %s\n", o.script.c_str());
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<engine::ScriptCommand> commands;
    engine::ScriptError error;
    if (!engine::ParseScript(text.str(), commands, error)) {
      std::fprintf(stderr, "%s:%d: %s\n", o.script.c_str(), error.line, error.message.c_str());
      return 2;
    }
    platform.SetScript(std::make_unique<engine::ScriptPlayer>(std::move(commands)));
  }
  // Without a script or a frame count a headless run lasts ten seconds.
  platform.SetFrameLimit(o.frames >= 0 ? o.frames : (o.script.empty() ? 600 : -1));
  engine::App app(platform);
  app.Start(o.sampleScene ? gw::kSampleScene : gw::kPreTitleScene);
  while (app.AdvanceFrame(platform.WaitForNextFrame(60))) {
    if (o.frames < 0 && !o.script.empty() && platform.ScriptFinished()) break;
  }
  std::fprintf(stdout, "headless run: %ld frames, scene %s\n", engine::Time::frameCount,
               app.GetScene().GetSceneName().c_str());
  return 0;
}

int RunWindow(const Options& o) {
  std::unique_ptr<engine::Platform> platform = engine::sdl::CreateWindowPlatform();
  if (!platform) {
    std::fprintf(stderr, "goopwell: cannot open a window (try --headless)\n");
    return 1;
  }
  engine::App app(*platform);
  app.Start(o.sampleScene ? gw::kSampleScene : gw::kPreTitleScene);
  while (app.AdvanceFrame(platform->WaitForNextFrame(app.GetTargetFrameRate()))) {
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "save") {
    return gw::RunSaveTool(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "contact-sheet") {
    gw::RegisterGameScenes();
    return gw::RunContactSheet(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "play-shots") {
    gw::RegisterGameScenes();
    return gw::RunPlayShots(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  }
  // Proving stages: replays of the recorded solutions, the solver, pictures of the rooms.
  if (!args.empty()) {
    using Tool = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    const std::pair<const char*, Tool> tools[] = {{"replay", gw::RunReplayTool},
                                                  {"check-stages", gw::RunCheckStages},
                                                  {"solve", gw::RunSolveTool},
                                                  {"stage-pictures", gw::RunStagePictures}};
    for (const auto& [word, run] : tools) {
      if (args[0] != word) continue;
      gw::RegisterGameScenes();
      return run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
    }
  }
  if (!args.empty() && args[0] == "stages") {
    return gw::RunStageTool(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  }
  Options o;
  if (const int rc = ParseOptions(args, o); rc != 0) return rc < 0 ? 0 : rc;
  if (!o.dataDir.empty()) engine::SetUserDataDir(o.dataDir);
  if (!o.assets.empty()) engine::SetAssetRoot(o.assets);
  if (!o.stageCourse.empty()) {
    int course = -1;
    for (int c = gw::CategoryId::ZERO; c < gw::CategoryId::NUM; ++c)
      if (gw::CategoryId::GetFileName(static_cast<gw::CategoryId::ID>(c)) == o.stageCourse) course = c;
    if (course < 0) {
      std::fprintf(stderr, "goopwell: unknown course '%s' (Zero, Short, Middle, Long, Hard)\n", o.stageCourse.c_str());
      return 2;
    }
    gw::GameSceneManager::SetStartStage(static_cast<gw::CategoryId::ID>(course), o.stageNo);
  }
  gw::RegisterGameScenes();
  // The saved volumes reach the audio manager when the save files are first loaded.
  gw::AudioManager::InstallVolumeHook();
  // Advertising can be turned off (a build setting, and this flag).
  if (o.noAds) gw::AdServices::SetEnabled(false);
  return o.headless ? RunHeadless(o) : RunWindow(o);
}
