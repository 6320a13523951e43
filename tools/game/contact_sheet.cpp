#include "tools/game/contact_sheet.h"

#include <cmath>
#include <filesystem>

#include "core/game_materials.h"
#include "engine/app.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/image_tools.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "engine/ui_text.h"
#include "objects/unit_slime.h"
#include "progress/color_set_master.h"
#include "progress/global.h"
#include "progress/my_color_util.h"
#include "progress/random_manager.h"
#include "scenes/play_layout.h"
#include "tools/game/showcase_room.h"
#include "stage/stage_data.h"
#include "stage/stage_master.h"
#include "tools/game/stage_source.h"
#include "world/standalone_hooks.h"
#include "world/world_manager.h"

namespace gw {
namespace {

const char* const kSetNames[] = {"DEFAULT", "AQUA", "FIRE",  "WOOD",   "THUNDER", "WHITE",
                                 "FANCY",   "ICE",  "CASTLE", "DEATH", "GAMEBOY", "ORIGINAL"};

// The screen of the headless shots: the 14 x 21 units of the view at 22 px a unit.
constexpr int kShotW = 308, kShotH = 462;
constexpr float kPx = 22.0f;
// Interface units per world unit (the 180-unit canvas spans the 14-unit view).
constexpr float kCanvasPerUnit = 180.0f / 14.0f;

// Room coordinates (the showcase room is the only one, its lower-left corner at the world's
// origin of rooms) to shot pixels from the top-left.
int PxX(float roomX) { return static_cast<int>(std::lround((roomX + kWorldOriginX + 7.0f) * kPx)); }
int PxY(float roomY) { return static_cast<int>(std::lround((10.5f - (roomY + kWorldOriginY)) * kPx)); }

// --- the rooms of the readability sheets, written as stage sources ---

// Blocks: each kind on a strip of plain ground, four cells of 3.5 x 4 units to a row.
constexpr const char* kBlocksRoom = R"(title Block kinds
rooms 1 1
start 0 0
room 0 0
legend g block sprite=ground-top
legend m move dx=2 time=99 rest=90 sprite=metal
legend r rotate radius=5 time=99 sprite=platform
legend k belt dir=right slowness=99
legend u belt dir=up slowness=99
legend e lift dy=5 time=30 sprite=lift
legend f lift dx=5 time=30 sprite=lift
legend h lift dx=6 dy=8 time=30 sprite=lift
legend i lift dx=-5 dy=-8 time=30 sprite=lift
legend a blink time=99 solid=50 phase=0 sprite=dashed
legend b blink time=99 solid=50 phase=60 sprite=dashed
legend c onoff time=99 on=50 phase=0 sprite=switch
legend d onoff time=99 on=50 phase=60 sprite=switch
..............
.............S
.............#
..............
...........u..
.mm.rr..kk.u..
gggggggggggggg
..............
..............
.ee.ff..hh.ii.
gggggggggggggg
..............
..............
.aa.bb..cc.dd.
gggggggggggggg
)";
const char* const kBlocksLabels[] = {"BLINK ON", "BLINK OFF", "ON/OFF ON", "ON/OFF OFF",
                                     "LIFT UP",  "LIFT RIGHT", "SLANT UP",  "SLANT DOWN",
                                     "MOVING",   "TURNING",   "BELT",      "BELT UP"};

// Things that kill, carry or stand about, and the slime.
constexpr const char* kThingsRoom = R"(title Things
rooms 1 1
start 0 0
room 0 0
legend g block sprite=ground-top
legend s special picture=sign skeleton
legend f special picture=fence skeleton
legend F special picture=fence
legend b bat left=0 right=0
legend c cannon left=0 right=0
legend d drill mount=floor
legend w wisp right=0
legend m missile right=0 wait=99
place s 4 9 2 2
place f 8 9 2 1
place F 11 9 2 1
..............
..............
..............
..............
..............
.^^...........
gggggggggggggg
..............
..............
.b..c...d..w..
gggggggggggggg
..............
..............
.m..*...G..S..
gggggggggggggg
)";
const char* const kThingsLabels[] = {"MISSILE", "STAR",   "GOAL", "SLIME",      "BAT",   "CANNON",
                                     "DRILL",   "WISP",   "SPIKES", "SIGN (WALK)", "FENCE (WALK)", "FENCE"};

// The slime on one floor: the floor 4 units wide with the slime in its middle, maybe a wall
// and a ceiling around, maybe a walk-through sign behind.
struct SlimeFloor {
  const char* label;
  const char* legend;  // the floor's binding for key 'x'
  const char* extra;   // "corner": a wall beside the slime and a ceiling over it; "sign": a walk-through sign behind it
};
const SlimeFloor kSlimeFloors[] = {
    {"GROUND TOP", "block sprite=ground-top", ""},
    {"GROUND", "block sprite=ground-centre", ""},
    {"PLAIN", "block sprite=plain", ""},
    {"PLATFORM", "block sprite=platform", ""},
    {"METAL", "block sprite=metal", ""},
    {"STONE", "block sprite=stone", ""},
    {"BRICKS", "block sprite=bricks", ""},
    {"CRATE", "block sprite=crate", ""},
    {"MOVING", "move dx=1 time=99 rest=90 sprite=metal", ""},
    {"LIFT", "lift dy=5 time=99 sprite=lift", ""},
    {"BELT", "belt dir=right slowness=99", ""},
    {"BLINKING", "blink time=99 solid=90 sprite=dashed", ""},
    {"ON/OFF", "onoff time=99 on=90 sprite=switch", ""},
    {"CORNER", "block sprite=ground-top", "corner"},
    {"BEFORE SIGN", "block sprite=ground-top", "sign"},
};

std::string SlimeFloorRoom(const SlimeFloor& f) {
  std::string s = "title Slime\nrooms 1 1\nstart 0 0\nroom 0 0\n";
  s += std::string("legend x ") + f.legend + "\n";
  s += "legend w block sprite=ground-centre\nlegend s special picture=sign skeleton\n";
  if (std::string(f.extra) == "sign") s += "place s 5 6 2 2\n";
  const bool corner = std::string(f.extra) == "corner";
  // Rows from y = 14 down to y = 0; the floor is at y = 5, the slime stands at (6, 6).
  for (int y = 14; y >= 0; --y) {
    std::string row(14, '.');
    if (y == 5) row.replace(4, 4, "xxxx");
    if (y == 6) row[6] = 'S';
    if (corner && (y == 7 || y == 6)) row[7] = 'w';
    if (corner && y == 7) row[6] = 'w';
    s += row + "\n";
  }
  return s;
}

bool UseRoom(const std::string& source, std::ostream& err) {
  const StageSourceResult r = CompileStageSource(source);
  if (!r.source) {
    for (const StageSourceError& e : r.errors) err << "contact-sheet: room line " << e.line << ": " << e.message << "\n";
    return false;
  }
  StageMaster::SetStageData(CategoryId::SHORT, 1, r.source->stage);
  return true;
}

void ApplySet(int set) {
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
  Global::Instance().SetMaterialColor(MyColorUtil::CreateColor(back), MyColorUtil::CreateColor(front),
                                      MyColorUtil::CreateColor(accent));
}

// Small labels on the showcase's label canvas, placed in room coordinates.
struct Labels {
  engine::Object* group = nullptr;
  std::vector<engine::UiText*> texts;

  explicit Labels(engine::UiText& anchor) {
    engine::Object* canvas = anchor.GetObject().GetParent();
    group = anchor.GetObject().GetScene().CreateObject("Labels", canvas);
  }
  void Set(std::size_t i, const std::string& text, float roomX, float roomY) {
    while (texts.size() <= i) {
      engine::Object* o = group->GetScene().CreateObject("Label", group);
      auto* t = o->AddComponent<engine::UiText>();
      t->fontSize = 5;
      t->size = {60, 6};
      t->material = GameMaterials::UiFront();
      texts.push_back(t);
    }
    texts[i]->text = text;
    texts[i]->GetObject().SetLocalPosition({(roomX + kWorldOriginX) * kCanvasPerUnit, (roomY + kWorldOriginY) * kCanvasPerUnit, 0});
  }
  void Clear() {
    for (engine::UiText* t : texts) t->text.clear();
  }
};

struct Run {
  engine::App& app;
  Showcase& parts;
  std::filesystem::path tmp;
  std::vector<int> sets;  // the colour sets to draw, in order

  void Advance(int frames) {
    for (int i = 0; i < frames; ++i) app.AdvanceFrame(1.0f / 60);
  }
  std::string Shot(const std::string& name) {
    const std::string file = (tmp / name).string();
    app.RequestScreenshot(file);
    app.AdvanceFrame(1.0f / 60);
    return file;
  }
  void StartRoom() {
    parts.world->InitWorld(CategoryId::SHORT, 1);
    parts.world->InitUnitSlime(SlimeId::STANDARD);
  }
};

int BusySheet(Run& run, const std::string& outFile, std::ostream& out, std::ostream& err) {
  StageData stage;
  FloorData row;
  row.ROOM_CODE_LIST = {ShowcaseRoomCode()};
  stage.FLOOR_LIST = {row};
  StageMaster::SetStageData(CategoryId::SHORT, 1, stage);
  std::vector<std::string> shots;
  for (int set : run.sets) {
    ApplySet(set);
    run.parts.label->text = kSetNames[set];
    run.StartRoom();
    run.Advance(75);
    shots.push_back(run.Shot("set" + std::to_string(set) + ".png"));
  }
  if (!engine::ComposeGrid(shots, 6, kShotW, 6, outFile)) {
    err << "contact-sheet: cannot write " << outFile << "\n";
    return 1;
  }
  out << "contact sheet of " << shots.size() << " colour sets written to " << outFile << "\n";
  return 0;
}

// One row per colour set: the set's name, then the cells of a room of kinds (3.5 x 4 units,
// four to a row of the room, from the bottom row up), each with its label.
int KindsSheet(Run& run, const char* room, const char* const* labels, std::size_t cells, const std::string& outFile,
               int scale, std::ostream& out, std::ostream& err) {
  if (!UseRoom(room, err)) return 1;
  Labels text(*run.parts.label);
  std::vector<engine::PicturePiece> pieces;
  for (int set : run.sets) {
    ApplySet(set);
    run.parts.label->text.clear();
    text.Clear();
    for (std::size_t i = 0; i < cells; ++i)
      text.Set(i, labels[i], 3.5f * static_cast<float>(i % 4) + 1.75f, 4.0f * static_cast<float>(i / 4) + 3.5f);
    // The set's name over the empty top of the room, for the row's first piece.
    text.Set(cells, kSetNames[set], 1.75f, 13.0f);
    run.StartRoom();
    run.Advance(75);
    const std::string shot = run.Shot("kinds" + std::to_string(set) + ".png");
    pieces.push_back({shot, PxX(0), PxY(15.9f), 77, 88});
    for (std::size_t i = 0; i < cells; ++i) {
      const float x = 3.5f * static_cast<float>(i % 4), y = 4.0f * static_cast<float>(i / 4);
      pieces.push_back({shot, PxX(x), PxY(y + 4), 77, 88});
    }
  }
  text.Clear();
  if (!engine::ComposePieces(pieces, static_cast<int>(cells) + 1, scale, 4, outFile)) {
    err << "contact-sheet: cannot write " << outFile << "\n";
    return 1;
  }
  out << "readability sheet of " << cells << " kinds in " << run.sets.size() << " colour sets written to " << outFile
      << "\n";
  return 0;
}

// One row per colour set: the slime standing on each kind of floor.
int SlimeSheet(Run& run, const std::string& outFile, int scale, std::ostream& out, std::ostream& err) {
  Labels text(*run.parts.label);
  std::vector<engine::PicturePiece> pieces;
  const std::size_t n = std::size(kSlimeFloors);
  for (int set : run.sets) {
    ApplySet(set);
    run.parts.label->text.clear();
    for (std::size_t i = 0; i < n; ++i) {
      if (!UseRoom(SlimeFloorRoom(kSlimeFloors[i]), err)) return 1;
      text.Set(0, i == 0 ? std::string(kSetNames[set]) + " " + kSlimeFloors[i].label : kSlimeFloors[i].label, 6.5f,
               8.25f);
      run.StartRoom();
      run.Advance(90);
      const engine::Vec2 p = run.parts.world->UNIT_SLIME->GetObject().GetWorldPosition();
      const float rx = p.x - kWorldOriginX, ry = p.y - kWorldOriginY;
      const std::string shot = run.Shot("slime" + std::to_string(set) + "_" + std::to_string(i) + ".png");
      // 4 x 3.5 units around the slime: the floor below, the label above.
      pieces.push_back({shot, PxX(rx - 1.5f), PxY(ry + 2.5f), 88, 77});
    }
  }
  text.Clear();
  if (!engine::ComposePieces(pieces, static_cast<int>(n), scale, 4, outFile)) {
    err << "contact-sheet: cannot write " << outFile << "\n";
    return 1;
  }
  out << "slime sheet of " << n << " floors in " << run.sets.size() << " colour sets written to " << outFile << "\n";
  return 0;
}

}  // namespace

int RunContactSheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string outFile, kind = "busy";
  int scale = 2;
  std::vector<int> sets;
  bool bad = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scale" && i + 1 < args.size()) {
      scale = std::atoi(args[++i].c_str());
    } else if (args[i] == "--sets" && i + 1 < args.size()) {
      // A list of set numbers, "0,5,10" (the custom set is 11).
      std::string list = args[++i];
      for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string word = list.substr(at, comma - at);
        const int v = word.empty() ? -1 : std::atoi(word.c_str());
        if (v < 0 || v >= ColorSetId::NUM || word.find_first_not_of("0123456789") != std::string::npos) bad = true;
        else sets.push_back(v);
        at = comma + 1;
      }
    } else if (outFile.empty()) {
      outFile = args[i];
    } else if (kind == "busy" && (args[i] == "blocks" || args[i] == "things" || args[i] == "slime")) {
      kind = args[i];
    } else {
      outFile.clear();
      break;
    }
  }
  if (outFile.empty() || bad || scale < 1 || scale > 8) {
    err << "usage: goopwell contact-sheet OUT.png [blocks | things | slime] [--scale N] [--sets 0,1,...]\n";
    return 2;
  }
  if (sets.empty())
    for (int set = 0; set < ColorSetId::NUM; ++set) sets.push_back(set);
  // The shots go to a folder beside the sheet (so that sheets made at once do not meet), which
  // goes again at the end; the game's save files land there too, never in the player's.
  const std::filesystem::path tmp = outFile + ".shots";
  std::error_code ec;
  std::filesystem::create_directories(tmp, ec);
  engine::SetUserDataDir(tmp.string());
  engine::SetDebugLogQuiet(true);

  Showcase& parts = RegisterShowcaseScene();

  engine::sdl::HeadlessPlatform platform(kShotW, kShotH);
  engine::App app(platform);
  app.SetSplashTime(0);
  Global& g = Global::Instance();
  g.SetMaterial(GameMaterials::ObjBack(), GameMaterials::ObjFront(), GameMaterials::ObjAccent(), GameMaterials::UiBack(),
                GameMaterials::UiFront(), GameMaterials::UiAccent());
  app.Start("Showcase");
  Run run{app, parts, tmp, sets};
  int rc;
  if (kind == "blocks")
    rc = KindsSheet(run, kBlocksRoom, kBlocksLabels, std::size(kBlocksLabels), outFile, scale, out, err);
  else if (kind == "things")
    rc = KindsSheet(run, kThingsRoom, kThingsLabels, std::size(kThingsLabels), outFile, scale, out, err);
  else if (kind == "slime")
    rc = SlimeSheet(run, outFile, scale, out, err);
  else
    rc = BusySheet(run, outFile, out, err);
  std::filesystem::remove_all(tmp, ec);
  return rc;
}

}  // namespace gw
