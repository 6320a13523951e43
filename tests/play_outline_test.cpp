// What keeps the slime, the monsters and the pad readable over any room: the slime's halo and
// the monsters' halo and rim follow their picture frame by frame, and the pad's bands hide the
// rooms around the centre room.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/game_materials.h"

#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "objects/monster_general.h"
#include "play_fixture.h"
#include "play_rooms.h"
#include "progress/global.h"
#include "scenes/play_layout.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"

namespace {

using engine::Key;
using gwtest::Floor;
using gwtest::Monster;
using gwtest::Start;

struct Outline : gwtest::PlayFixture {
  // The sheet a sprite was cut from, by the picture file behind it.
  static bool From(const engine::Sprite* s, const std::string& file) {
    return s && engine::ImagePath(s->image).ends_with(file);
  }
  // An outline shows its picture's frame: same sheet position, from the named sheet, drawn
  // where the picture is and under it.
  static void ExpectFollows(const engine::SpriteRenderer* pic, const engine::SpriteRenderer* layer,
                            const std::string& sheet, const std::string& when) {
    ASSERT_NE(pic->sprite, nullptr) << when;
    ASSERT_NE(layer->sprite, nullptr) << when;
    EXPECT_TRUE(From(layer->sprite, sheet)) << when << ": " << engine::ImagePath(layer->sprite->image);
    EXPECT_EQ(layer->sprite->indexInSheet, pic->sprite->indexInSheet) << when;
    EXPECT_LT(layer->sortingOrder, pic->sortingOrder) << when;
    EXPECT_EQ(layer->GetObject().IsActiveInHierarchy(), pic->GetObject().IsActiveInHierarchy()) << when;
  }
};

TEST_F(Outline, TheSlimesHaloShowsEveryFrameOfItsPicture) {
  StartStage({{Start(1, 1) + " " + Floor() + " " + Monster(1, 8, 1, 0, 0, 0, 0)}});
  const engine::SpriteRenderer* pic = slime->SPRITE_PIC;
  const engine::SpriteRenderer* halo = slime->SPRITE_HALO;
  ASSERT_NE(halo, nullptr);
  EXPECT_EQ(halo->material, gw::GameMaterials::ObjBack());
  // Appear, stand, walk right, jump on the way: every frame of the picture in turn.
  std::set<int> seen;
  for (int f = 0; f < 150 && !slime->mParasiteMonster; ++f) {
    Hold(Key::Right, f >= 60);
    Hold(Key::Up, f >= 80 && f < 90);
    Frames(1);
    seen.insert(slime->mPicIndex);
    ExpectFollows(pic, halo, "Slime/Standard_Halo.png", "frame " + std::to_string(f));
  }
  Hold(Key::Right, false);
  Hold(Key::Up, false);
  EXPECT_GE(seen.size(), 6u) << "stood, walked and jumped";
  // Inside the bat the picture is hidden, and the halo with it.
  ASSERT_NE(slime->mParasiteMonster, nullptr);
  EXPECT_FALSE(halo->GetObject().IsActiveInHierarchy());
  // Another kind brings its own halo sheet.
  slime->InitSlime(gw::SlimeId::FROG);
  ExpectFollows(pic, halo, "Slime/Frog_Halo.png", "frog");
}

TEST_F(Outline, MonstersWearTheirHaloAndRimOnEveryFrame) {
  // A bat flying, a wisp jumping about, a drill going in and out, a missile flying off.
  StartStage({{Start(1, 1) + " " + Floor() + " " + Monster(1, 3, 6, 2, 2, 1, 1) + " " + Monster(4, 8, 1, 2, 2, 3, 0) +
               " " + Monster(3, 12, 1, 0, 0, 1, 0, false, 10, 0, 50) + " " + Monster(5, 1, 10, 0, 8, 0, 0, false, 0, 10, 20)}});
  const char* names[] = {"", "bat", "cannon", "drill", "wisp", "missile"};
  std::vector<gw::MonsterGeneral*> monsters;
  for (engine::Object* o : world->GetRoomControllData().GetCurrentRoom()->GetObject().GetChildren())
    if (auto* m = o->GetComponent<gw::MonsterGeneral>()) monsters.push_back(m);
  ASSERT_EQ(monsters.size(), 4u);
  std::map<gw::MonsterGeneral*, std::set<int>> frames;
  for (int f = 0; f < 240; ++f) {
    Frames(1);
    for (gw::MonsterGeneral* m : monsters) {
      const std::string name = names[m->MONSTER_ID];
      const std::string when = name + " at frame " + std::to_string(f);
      ExpectFollows(m->SPRITE_PIC, m->SPRITE_HALO, "Monster/" + name + "_Halo.png", when);
      ExpectFollows(m->SPRITE_PIC, m->SPRITE_RIM, "Monster/" + name + "_Rim.png", when);
      EXPECT_LT(m->SPRITE_HALO->sortingOrder, m->SPRITE_RIM->sortingOrder);
      frames[m].insert(m->SPRITE_PIC->sprite->indexInSheet);
      if (HasFailure()) return;
    }
  }
  for (gw::MonsterGeneral* m : monsters) EXPECT_GE(frames[m].size(), 2u) << names[m->MONSTER_ID] << " moved";
}

TEST_F(Outline, ThePadsBandsHideTheRoomsAroundTheCentreRoom) {
  // Three rooms stacked: the start room in the middle has neighbours above and below.
  const std::string room = Floor();
  StartStage({{room}, {Start(1, 1) + " " + room}, {room}}, 0, 1);
  Settle();
  engine::Object* pad = app->GetScene().Find("Pad");
  ASSERT_NE(pad, nullptr);
  const auto* bottom = pad->FindChild("BandBottom") ? pad->FindChild("BandBottom")->GetComponent<engine::UiImage>() : nullptr;
  const auto* top = pad->FindChild("BandTop") ? pad->FindChild("BandTop")->GetComponent<engine::UiImage>() : nullptr;
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(top, nullptr);
  // Drawn first of the pad (under its buttons and labels), in the back colour.
  EXPECT_EQ(pad->GetChildren()[0], &bottom->GetObject());
  EXPECT_EQ(pad->GetChildren()[1], &top->GetObject());
  EXPECT_EQ(bottom->material, gw::GameMaterials::UiBack());
  EXPECT_EQ(top->material, gw::GameMaterials::UiBack());
  // From the screen's edges (the 180 x 270 canvas) exactly to the centre room's edges.
  const float unit = 180.0f / 14.0f;
  const gw::RoomManager* centre = world->GetRoomControllData().GetCurrentRoom();
  const float roomBottom = centre->GetObject().GetWorldPosition().y * unit;
  auto edges = [](const engine::UiImage* img) {
    const engine::Rect r = img->LocalRect();
    const engine::Vec2 p = img->GetObject().GetWorldPosition();
    return std::array<float, 4>{p.x + r.x, p.y + r.y, p.x + r.x + r.w, p.y + r.y + r.h};
  };
  const auto b = edges(bottom), t = edges(top);
  EXPECT_FLOAT_EQ(b[0], -90);
  EXPECT_FLOAT_EQ(b[2], 90);
  EXPECT_FLOAT_EQ(b[1], -135);
  EXPECT_NEAR(b[3], roomBottom, 1e-3f);
  EXPECT_NEAR(t[1], roomBottom + 15 * unit, 1e-3f);
  EXPECT_FLOAT_EQ(t[3], 135);
  EXPECT_TRUE(bottom->GetObject().IsActiveInHierarchy());
}

}  // namespace
