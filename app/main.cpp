// goopwell: the game, its headless mode and the tools that share its code.
//
//   goopwell [--data-dir DIR] [--assets DIR]                 the game in a window
//   goopwell --headless [--frames N] [--script FILE] [--size WxH] [--data-dir DIR] [--seed N]
//   goopwell save show DIR | save write DIR FILE.json        the save-file tool
//   goopwell --help | --version                              (kHelp lists everything)
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine_setup.h"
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
#include "core/scene_names.h"
#include "core/category_id.h"
#include "progress/best_runs.h"
#include "progress/game_settings.h"
#include "progress/random_manager.h"
#include "stage/stage_master.h"
#include "scenes/game_scene_manager.h"
#include "world/window_keeper.h"
#include "tools/game/save_tool.h"
#include "tools/game/stage_tool.h"
#include "tools/game/contact_sheet.h"
#include "tools/game/play_shots.h"
#include "tools/game/check_stages_tool.h"
#include "tools/game/course_chart.h"
#include "tools/game/replay_tool.h"
#include "tools/game/run_code_tool.h"
#include "tools/game/slack_tool.h"
#include "tools/game/solve_tool.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;
  std::string script;
  std::string dataDir;
  std::string assets;
  int width = 616, height = 924;
  std::string stageCourse;
  gw::CategoryId::ID stageCategory = gw::CategoryId::ZERO;
  int stageNo = 0;
  bool noAds = false;
  bool sampleScene = false;
  bool haveSeed = false;
  uint32_t seed = 0;
};

// A whole number in [lo, hi] and nothing else (no sign, no spaces, no trailing text).
template <class T>
bool ParseWhole(const std::string& text, T lo, T hi, T& out) {
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

// The whole command line; docs/goopwell.6 (the man page) says the same at more length.
constexpr const char* kHelp =
    "Goop Well " GW_VERSION ": a slime platformer in one-screen rooms.\n"
    "\n"
    "usage: goopwell [OPTION...]                  the game in a window\n"
    "       goopwell --headless [OPTION...]       the game without window or sound, for tests\n"
    "       goopwell [--assets DIR] TOOL ARG...   one of the tools below\n"
    "\n"
    "options:\n"
    "  --assets DIR        the game's asset folder (else $GOOPWELL_ASSETS, else beside the program)\n"
    "  --data-dir DIR      keep the save files in DIR (else $XDG_DATA_HOME/goopwell)\n"
    "  --stage COURSE N    straight into stage N of a course (Zero, Short, Middle, Long, Hard)\n"
    "  --seed N            fix the random numbers (custom colours, shakes); 0-4294967295\n"
    "  --no-ads            no advertisements at all\n"
    "  --sample-scene      the developers' touch test scene instead of the game\n"
    "  --headless          no window and no sound; fixed frames of 1/60 s\n"
    "  --frames N          headless: stop after N frames (default 600 without a script)\n"
    "  --script FILE       headless: follow an input script (keys, taps, waits, screenshots)\n"
    "  --size WxH          headless: the screen size in pixels (default 616x924)\n"
    "  -h, --help          this help\n"
    "  --version           the version\n"
    "\n"
    "tools:\n"
    "  save show DIR                    the save files of DIR as JSON\n"
    "  save write DIR FILE.json         write records from JSON into DIR (backup first)\n"
    "  stages compile [SRC] [OUT]       stage sources (stages/) to assets (assets/StageDatas/)\n"
    "  stages check [SRC] [ASSETS]      whether the stage assets match their sources\n"
    "  stages show FILE                 a stage source or asset, room by room\n"
    "  replay COURSE N [SOLUTION] [--stage-file FILE | --source] [--stages DIR]\n"
    "                                   play a stage with its recorded solution; one JSON line\n"
    "  run-code COURSE N [SOLUTION]     the run code of a solution (default: the shipped one)\n"
    "  watch CODE [--headless]          play a run code in a window (headless: replay's JSON line)\n"
    "  check-stages [SRC] [ASSETS] [--runs N]\n"
    "                                   every shipped stage: replay, slack, player gates, warnings\n"
    "  slack COURSE N [SOLUTION] [--stage-file FILE | --source] [--shift K] [--runs N] [--seed N]\n"
    "                                   how far a solution's timing may drift, room by room\n"
    "  solve COURSE N [--stage-file FILE | --source] [--out FILE] [--seconds N] [--seed N] [--fastest]\n"
    "        [--quiet] [--stages DIR]   search for a player's solution (--fastest: the shortest)\n"
    "  stage-pictures COURSE N OUTDIR [--stage-file FILE | --source] [--stages DIR]\n"
    "                                   a picture of every room of a stage\n"
    "  course-chart COURSE OUT.png [--runs N]\n"
    "                                   a course's table and picture of par time and slack\n"
    "  contact-sheet OUT.png            a busy room in every colour set\n"
    "  play-shots OUTDIR                pictures of a short scripted run\n"
    "\n"
    "The stage tools read stages/ (the stage sources with their solutions) in the current\n"
    "folder or beside the asset folder; an installed game has none.\n";

void Usage(std::FILE* to) { std::fputs(kHelp, to); }

// Chooses the asset folder: --assets, else $GOOPWELL_ASSETS, else beside the program. False,
// with a message naming every place looked at, when there is none.
bool UseAssets(const std::string& given, const char* argv0) {
  const char* env = std::getenv("GOOPWELL_ASSETS");
  const engine::AssetSearch found = engine::FindAssetRoot(given, env ? env : "", engine::ExecutableDir(argv0));
  if (found.root.empty()) {
    std::fputs(engine::AssetsNotFoundMessage(found).c_str(), stderr);
    return false;
  }
  engine::SetAssetRoot(found.root);
  return true;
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
      long frames = 0;
      if (!ParseWhole<long>(*v, 0, INT32_MAX, frames)) {
        std::fprintf(stderr, "goopwell: --frames needs a whole number from 0 to %d, not '%s'\n", INT32_MAX, v->c_str());
        return 2;
      }
      o.frames = frames;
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
      if (!v) return 2;
      const size_t x = v->find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseWhole(v->substr(0, x), 60, 4096, w) ||
          !ParseWhole(v->substr(x + 1), 90, 4096, h)) {
        std::fprintf(stderr, "goopwell: --size needs WxH (width 60-4096, height 90-4096), e.g. 616x924, not '%s'\n",
                     v->c_str());
        return 2;
      }
      o.width = w;
      o.height = h;
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      if (!v) return 2;
      if (!ParseWhole<uint32_t>(*v, 0, UINT32_MAX, o.seed)) {
        std::fprintf(stderr, "goopwell: --seed needs a whole number from 0 to %u, not '%s'\n", UINT32_MAX, v->c_str());
        return 2;
      }
      o.haveSeed = true;
    } else if (a == "--no-ads") {
      o.noAds = true;
    } else if (a == "--sample-scene") {
      // The developers' touch test scene.
      o.sampleScene = true;
    } else if (a == "--stage") {
      // Straight into a stage: --stage Short 3 (checked once the asset folder is known)
      if (i + 2 >= args.size()) {
        std::fprintf(stderr, "goopwell: --stage needs a course (Zero, Short, Middle, Long, Hard) and a number\n");
        return 2;
      }
      o.stageCourse = args[++i];
      const std::string& word = args[++i];
      int course = -1;
      for (int c = gw::CategoryId::ZERO; c < gw::CategoryId::NUM; ++c)
        if (gw::CategoryId::GetFileName(static_cast<gw::CategoryId::ID>(c)) == o.stageCourse) course = c;
      if (course < 0) {
        std::fprintf(stderr, "goopwell: unknown course '%s' (Zero, Short, Middle, Long, Hard)\n", o.stageCourse.c_str());
        return 2;
      }
      o.stageCategory = static_cast<gw::CategoryId::ID>(course);
      const int most = gw::CategoryId::GetStageNum(o.stageCategory);
      if (!ParseWhole(word, 1, most, o.stageNo)) {
        std::fprintf(stderr, "goopwell: the %s course has stages 1 to %d, not '%s'\n", o.stageCourse.c_str(), most,
                     word.c_str());
        return 2;
      }
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      return -1;
    } else if (a == "--version") {
      std::printf("goopwell %s\n", GW_VERSION);
      return -1;
    } else {
      std::fprintf(stderr, "goopwell: unknown option '%s' (goopwell --help lists them)\n", a.c_str());
      return 2;
    }
  }
  return 0;
}

void QuitOnSignal(int) { engine::App::RequestQuitFromSignal(); }

int RunHeadless(const Options& o) {
  engine::SetDebugLogQuiet(true);
  engine::sdl::HeadlessPlatform platform(o.width, o.height);
  if (!o.script.empty()) {
    // A folder opens as a stream that reads nothing; say so rather than run an empty script.
    struct stat st;
    if (::stat(o.script.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      std::fprintf(stderr, "goopwell: the script %s is a folder, not a file\n", o.script.c_str());
      return 2;
    }
    std::ifstream in(o.script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "goopwell: cannot read script %s: %s\n", o.script.c_str(), std::strerror(errno));
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
      std::fprintf(stderr, "goopwell: cannot read script %s\n", o.script.c_str());
      return 2;
    }
    std::vector<engine::ScriptCommand> commands;
    engine::ScriptError error;
    if (!engine::ParseScript(text.str(), commands, error)) {
      std::fprintf(stderr, "%s:%d: %s\n", o.script.c_str(), error.line, error.message.c_str());
      return 2;
    }
    platform.SetScript(std::make_unique<engine::ScriptPlayer>(std::move(commands)));
  }
  // This machine's keys, motion and window, and the best runs, beside the save files.
  gw::GameSettings::Instance().Load(engine::UserDataDir());
  gw::BestRuns::Instance().Load(engine::UserDataDir());
  // Without a script or a frame count a headless run lasts ten seconds.
  platform.SetFrameLimit(o.frames >= 0 ? o.frames : (o.script.empty() ? 600 : -1));
  engine::App app(platform);
  app.Start(o.sampleScene ? gw::kSampleScene : gw::kPreTitleScene);
  while (app.AdvanceFrame(platform.WaitForNextFrame(60))) {
    if (o.frames < 0 && !o.script.empty() && platform.ScriptFinished()) break;
  }
  app.Shutdown();
  std::fprintf(stdout, "headless run: %ld frames, scene %s\n", engine::Time::frameCount,
               app.GetScene().GetSceneName().c_str());
  return 0;
}

// With GOOPWELL_FRAME_LOG set, the window run appends "frames seconds" to that file about once
// a second, for measuring frame rates from outside (scripts/window_cpu.py).
class FrameLog {
 public:
  explicit FrameLog(const char* path) : mFile(path && *path ? std::fopen(path, "w") : nullptr) {}
  ~FrameLog() {
    if (mFile) std::fclose(mFile);
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  void Note(double now) {
    ++mFrames;
    if (!mFile || now < mNext) return;
    std::fprintf(mFile, "%ld %.4f\n", mFrames, now);
    std::fflush(mFile);
    mNext = now + 1.0;
  }

 private:
  std::FILE* mFile;
  long mFrames = 0;
  double mNext = 0;
};

int RunWindow(const Options& o) {
  gw::GameSettings::Instance().Load(engine::UserDataDir());
  gw::BestRuns::Instance().Load(engine::UserDataDir());
  engine::sdl::WindowConfig window;
  window.title = "Goop Well";
  window.iconFile = engine::ResolveAssetPath("Icons/goopwell_128", ".png").value_or("");
  std::unique_ptr<engine::Platform> platform = engine::sdl::CreateWindowPlatform(window);
  if (!platform) {
    std::fprintf(stderr, "goopwell: cannot open a window (try --headless)\n");
    return 1;
  }
  gw::ApplySavedWindowMode(*platform);
  engine::App app(*platform);
  app.Start(o.sampleScene ? gw::kSampleScene : gw::kPreTitleScene);
  FrameLog frames(std::getenv("GOOPWELL_FRAME_LOG"));
  while (app.AdvanceFrame(platform->WaitForNextFrame(app.GetTargetFrameRate()))) {
    frames.Note(platform->Now());
  }
  app.Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  gw::ConfigureEngine();
  std::vector<std::string> args(argv + 1, argv + argc);
  // --assets DIR may stand before a tool's name too.
  std::string assets;
  if (args.size() >= 2 && args[0] == "--assets" && args[1].rfind("--", 0) != 0) {
    assets = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (!args.empty() && args[0] == "save") {
    return gw::RunSaveTool(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  }
  // The tools that play the game: pictures, replays of the recorded solutions, the solver.
  if (!args.empty()) {
    using Tool = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    const std::pair<const char*, Tool> tools[] = {{"contact-sheet", gw::RunContactSheet},
                                                  {"play-shots", gw::RunPlayShots},
                                                  {"replay", gw::RunReplayTool},
                                                  {"run-code", gw::RunRunCodeTool},
                                                  {"watch", gw::RunWatchTool},
                                                  {"check-stages", gw::RunCheckStages},
                                                  {"solve", gw::RunSolveTool},
                                                  {"slack", gw::RunSlackTool},
                                                  {"course-chart", gw::RunCourseChart},
                                                  {"stage-pictures", gw::RunStagePictures}};
    for (const auto& [word, run] : tools) {
      if (args[0] != word) continue;
      if (!UseAssets(assets, argv[0])) return 2;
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
  if (!UseAssets(o.assets.empty() ? assets : o.assets, argv[0])) return 2;
  if (!o.stageCourse.empty()) {
    // The course has room for the stage; is it shipped (in the asset folder)?
    if (!gw::StageMaster::GetStageData(o.stageCategory, o.stageNo)) {
      std::fprintf(stderr, "goopwell: stage %s %d is not in the assets (%s)\n", o.stageCourse.c_str(), o.stageNo,
                   gw::StageMaster::GetStagePath(o.stageCategory, o.stageNo).c_str());
      return 2;
    }
    gw::GameSceneManager::SetStartStage(o.stageCategory, o.stageNo);
  }
  // The custom colours, the shake and the curtain draw from one generator: seeded from the
  // system at every start, unless --seed fixes it (tests, tools, reproducible runs).
  if (o.haveSeed) gw::RandomManager::Instance().SeedAtStart(o.seed);
  else gw::RandomManager::Instance().SeedFromSystem();
  // A termination signal ends the game as closing its window does: the settings are saved.
  std::signal(SIGTERM, QuitOnSignal);
  std::signal(SIGINT, QuitOnSignal);
  std::signal(SIGHUP, QuitOnSignal);
  gw::RegisterGameScenes();
  // The saved volumes reach the audio manager when the save files are first loaded.
  gw::AudioManager::InstallVolumeHook();
  // Advertising can be turned off (a build setting, and this flag).
  if (o.noAds) gw::AdServices::SetEnabled(false);
  return o.headless ? RunHeadless(o) : RunWindow(o);
}
