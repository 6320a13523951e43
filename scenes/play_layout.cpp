/*
 * Assembles the play from code: small helpers make single pictures and texts, larger ones make the
 * HUD and the curtain, and BuildPlay joins everything through the WorldManager. The pointers
 * handed around refer to components that sit on objects of the scene. Order matters in BuildPlay:
 * the world's references are filled before the slime is built with it, and the rooms are created
 * last. HUD positions are interface units measured from the middle of the screen, with edges at 90
 * to each side and 135 above and below.
 */
#include "scenes/play_layout.h"

#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/particle_burst.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "objects/object_templates.h"
#include "objects/slime_template.h"
#include "objects/unit_slime.h"
#include "world/curtain_panel.h"
#include "world/main_camera.h"
#include "world/pad.h"
#include "world/room_entry_checker.h"
#include "world/room_manager.h"
#include "world/room_template.h"
#include "world/star_effect.h"
#include "world/world_manager.h"

namespace gw {
namespace {

// Gives null when the sheet has too few sprites, so a short or empty sheet costs a picture and not
// an out-of-range read. The index must not be negative, as only the upper end is checked.
const engine::Sprite* Cell(const char* sheet, int i) {
  const auto& s = engine::LoadSprites(sheet);
  return i < static_cast<int>(s.size()) ? s[i] : nullptr;
}

// The pivot is the fraction of the size that lies on pos: {0.5, 0} puts the middle of the bottom
// edge there, {1, 0.5} the middle of the right edge. A null sprite is used for plain blocks of the
// material's colour.
engine::UiImage* Image(engine::Scene& scene, engine::Object* parent, const char* name, const engine::Sprite* sprite,
                       engine::Vec2 size, engine::Vec2 pivot, engine::Vec3 pos, engine::Material* material) {
  engine::Object* o = scene.CreateObject(name, parent);
  o->SetLocalPosition(pos);
  auto* img = o->AddComponent<engine::UiImage>();
  img->sprite = sprite;
  img->size = size;
  img->pivot = pivot;
  img->material = material;
  // Pictures made here are for show only and must not take touches from what lies under them.
  img->raycastTarget = false;
  return img;
}

// Font size and material are defaults that a caller may replace afterwards, as BuildPad does for
// its labels. The box is always 80 by 10, placed by the pivot.
engine::UiText* Text(engine::Scene& scene, engine::Object* parent, const char* name, engine::Vec3 pos,
                     engine::UiText::Align align, engine::Vec2 pivot) {
  engine::Object* o = scene.CreateObject(name, parent);
  o->SetLocalPosition(pos);
  auto* t = o->AddComponent<engine::UiText>();
  t->fontSize = 8;
  t->size = {80, 10};
  t->align = align;
  t->pivot = pivot;
  t->material = GameMaterials::UiFront();
  return t;
}

// Fills every sprite, image and text field of the Pad that this layout provides. Children are
// created from back to front: bands, buttons, label plate, labels, then key hints.
Pad* BuildPad(engine::Scene& scene) {
  engine::Object* canvasObj = scene.CreateObject("HudCanvas");
  canvasObj->AddComponent<engine::Canvas>()->sortingOrder = 10;
  engine::Object* padObj = scene.CreateObject("Pad", canvasObj);
  auto* pad = padObj->AddComponent<Pad>();
  // The cells come in pairs, off then on, for left, right and jump; reordering the sheet would
  // swap button states.
  const char* sheet = "Sprites/UI/pad";
  pad->SPRITE_BTN_LEFT_OFF = Cell(sheet, 0);
  pad->SPRITE_BTN_LEFT_ON = Cell(sheet, 1);
  pad->SPRITE_BTN_RIGHT_OFF = Cell(sheet, 2);
  pad->SPRITE_BTN_RIGHT_ON = Cell(sheet, 3);
  pad->SPRITE_BTN_JUMP_OFF = Cell(sheet, 4);
  pad->SPRITE_BTN_JUMP_ON = Cell(sheet, 5);
  // Bands in the back colour over the view above and below the centre room, first so that
  // the buttons and labels stand on them: the neighbouring rooms of the 3 x 3 around it would
  // show there otherwise, and front-coloured blocks under white buttons hide them.
  constexpr float kUnit = 180.0f / 14.0f;  // interface units per world unit
  // With an origin of -8 the room runs from about -102.9 to 90 in interface units, as its 15 world
  // units are 192.9 high.
  const float roomBottom = kWorldOriginY * kUnit, roomTop = (kWorldOriginY + 15) * kUnit;
  // Each band starts at a screen edge and reaches exactly to the room: the bottom one is about
  // 32.1 high (-135 to -102.9), the top one 45 (135 down to 90). Both follow kWorldOriginY if it
  // changes.
  Image(scene, padObj, "BandBottom", nullptr, {180, roomBottom + 135}, {0.5f, 0}, {0, -135, 0}, GameMaterials::UiBack());
  Image(scene, padObj, "BandTop", nullptr, {180, 135 - roomTop}, {0.5f, 1}, {0, 135, 0}, GameMaterials::UiBack());
  // The buttons stand over the three touch zones, under the room.
  const float y = -135 + 16;
  // The centres -60, 0 and 60 split the 180-unit width into three equal columns. At y = -119 a
  // 28-unit button covers -133 to -105, which keeps it inside the bottom band.
  pad->IMG_BTN_LEFT = Image(scene, padObj, "BtnLeft", pad->SPRITE_BTN_LEFT_OFF, {28, 28}, {0.5f, 0.5f}, {-60, y, 0},
                            GameMaterials::UiFront());
  pad->IMG_BTN_RIGHT = Image(scene, padObj, "BtnRight", pad->SPRITE_BTN_RIGHT_OFF, {28, 28}, {0.5f, 0.5f}, {0, y, 0},
                             GameMaterials::UiFront());
  pad->IMG_BTN_JUMP = Image(scene, padObj, "BtnJump", pad->SPRITE_BTN_JUMP_OFF, {28, 28}, {0.5f, 0.5f}, {60, y, 0},
                            GameMaterials::UiFront());
  // One row above the room, under the banner; the pause button keeps the right end. The row
  // has a plate of the interface's back colour, which its texts are chosen to read on.
  const float labelY = 103;
  // The plate covers y 94 to 114, clear of the room's top at 90, and is 182 wide so that it passes
  // both screen edges by one unit.
  Image(scene, padObj, "LabelBack", nullptr, {182, 20}, {0.5f, 0.5f}, {0, labelY + 1, 0}, GameMaterials::UiBack());
  // The 80-unit boxes overlap: this one starts at -86 and the stage text at -40, so a category
  // wider than 46 units would run into the stage. The life text is pinned by its right end at 60
  // and grows to the left.
  pad->TXT_CATEGORY = Text(scene, padObj, "TxtCategory", {-86, labelY, 0}, engine::UiText::Align::Left, {0, 0.5f});
  pad->TXT_STAGE = Text(scene, padObj, "TxtStage", {-40, labelY, 0}, engine::UiText::Align::Left, {0, 0.5f});
  pad->TXT_LIFE = Text(scene, padObj, "TxtLife", {60, labelY, 0}, engine::UiText::Align::Right, {1, 0.5f});
  for (engine::UiText* t : {pad->TXT_CATEGORY, pad->TXT_STAGE, pad->TXT_LIFE}) t->fontSize = Pad::LABEL_FONT_SIZE;
  pad->TXT_LIFE->material = GameMaterials::UiAccent();
  // The keys in use, just right of each button, on plates of the back colour.
  const std::pair<engine::UiText**, float> keys[] = {
      {&pad->TXT_KEY_LEFT, -60}, {&pad->TXT_KEY_RIGHT, 0}, {&pad->TXT_KEY_JUMP, 60}};
  // Each entry holds the address of a Pad field, so the loop can store the new text straight into
  // it. The hint begins 16 units from the button's centre, 2 beyond its edge.
  for (const auto& [field, x] : keys) {
    engine::Object* o = scene.CreateObject("TxtKey", padObj);
    o->SetLocalPosition({x + 16, y, 0});
    auto* plate = o->AddComponent<engine::UiImage>();
    plate->material = GameMaterials::UiBack();
    plate->raycastTarget = false;
    auto* t = o->AddComponent<engine::UiText>();
    t->align = engine::UiText::Align::Left;
    t->pivot = {0, 0.5f};
    t->material = GameMaterials::UiFront();
    t->fontSize = Pad::KEY_FONT_SIZE;
    *field = t;
  }
  return pad;
}

// Builds the curtain with all its pieces laid out in place; which of them show is left to
// ChangeType. Its canvas order of 100 puts it over the HUD, which has 10.
CurtainPanel* BuildCurtain(engine::Scene& scene) {
  engine::Object* canvasObj = scene.CreateObject("CurtainCanvas");
  canvasObj->AddComponent<engine::Canvas>()->sortingOrder = 100;
  engine::Object* panelObj = scene.CreateObject("CurtainPanel", canvasObj);
  auto* c = panelObj->AddComponent<CurtainPanel>();
  const char* sheet = "Sprites/UI/curtain";
  engine::Material* m = GameMaterials::UiFront();
  // The doors meet at x = 0: the left one hangs by its right edge and covers -92 to 0, the right
  // one mirrors it. At 92 by 272 they reach slightly past the screen edges.
  c->BLOCK_DOOR_LEFT = &Image(scene, panelObj, "DoorLeft", Cell(sheet, 0), {92, 272}, {1, 0.5f}, {0, 0, 0}, m)->GetObject();
  c->BLOCK_DOOR_RIGHT = &Image(scene, panelObj, "DoorRight", Cell(sheet, 1), {92, 272}, {0, 0.5f}, {0, 0, 0}, m)->GetObject();
  // The stripes are hung by their outer edges instead, the left one from -91 to 0, so a change of
  // width would move the inner edge.
  c->STRIPE_LEFT = &Image(scene, panelObj, "StripeLeft", Cell(sheet, 2), {91, 272}, {0, 0.5f}, {-91, 0, 0}, m)->GetObject();
  c->STRIPE_RIGHT = &Image(scene, panelObj, "StripeRight", Cell(sheet, 3), {91, 272}, {1, 0.5f}, {91, 0, 0}, m)->GetObject();
  // Each wall covers the whole screen but is hung from its own side, the top one at 136 and the
  // bottom one at -136.
  c->WALL_TOP = &Image(scene, panelObj, "WallTop", Cell(sheet, 4), {182, 272}, {0.5f, 1}, {0, 136, 0}, m)->GetObject();
  c->WALL_BOTTOM = &Image(scene, panelObj, "WallBottom", Cell(sheet, 5), {182, 272}, {0.5f, 0}, {0, -136, 0}, m)->GetObject();
  // Reduced motion: a fade to the back colour in place of every piece.
  c->FADE = Image(scene, panelObj, "Fade", nullptr, {182, 272}, {0.5f, 0.5f}, {0, 0, 0}, GameMaterials::UiBack());
  // Starts fully transparent and switched off, so the fade piece shows nothing until it is wanted.
  c->FADE->color.a = 0;
  c->FADE->GetObject().SetActive(false);
  // Comes last, when every piece the panel refers to has been assigned.
  c->ChangeType(CurtainPanel::TYPE::ZERO, 0);
  return c;
}

}  // namespace

PlayParts BuildPlay(engine::Scene& scene, WorldHooks* hooks) {
  PlayParts parts;
  engine::Object* camObj = scene.CreateObject("MainCamera");
  parts.camera = camObj->AddComponent<engine::Camera>();
  parts.camera->orthographicSize = MainCamera::MAX_SIZE;
  parts.camera->clears = false;
  parts.mainCamera = camObj->AddComponent<MainCamera>();

  // The shared pools, out of sight.
  ObjTmpManager* pools = BuildObjTmpManager(scene);

  // The rooms and the slime share the Rooms object as parent, so their local positions count from
  // the centre room's lower-left corner and not from the world's origin.
  engine::Object* worldObj = scene.CreateObject("World");
  engine::Object* roomsObj = scene.CreateObject("Rooms", worldObj);
  roomsObj->SetLocalPosition({kWorldOriginX, kWorldOriginY, 0});
  RoomManager* baseRoom = BuildRoomTemplate(scene, roomsObj, pools);

  engine::Object* starObj = scene.CreateObject("StarEffect");
  auto* star = starObj->AddComponent<StarEffect>();
  engine::Object* starPic = scene.CreateObject("Star", starObj);
  star->SPRITE_STAR = starPic->AddComponent<engine::SpriteRenderer>();
  star->SPRITE_STAR->sprite = Cell("Sprites/Trap/star", 0);
  star->SPRITE_STAR->material = GameMaterials::ObjAccent();
  star->SPRITE_STAR->pivot = {0.5f, 0.5f};
  star->SPRITE_STAR->sortingOrder = 60;
  // Only the picture is switched off; the StarEffect on its parent stays active and can show it
  // again.
  starPic->SetActive(false);

  engine::Object* particleObj = scene.CreateObject("DeathParticle");
  auto* burst = particleObj->AddComponent<engine::ParticleBurst>();
  burst->sprite = Cell("Sprites/UI/button_small", 0);
  burst->material = GameMaterials::ObjFront();

  parts.pad = BuildPad(scene);
  parts.curtain = BuildCurtain(scene);

  engine::Object* worldMgrObj = scene.CreateObject("WorldManager");
  auto* world = worldMgrObj->AddComponent<WorldManager>();
  // The world must know its camera, curtain, pad, effects and template room before it is passed on
  // below. HOOKS may still be null at this point.
  world->MAIN_CAMERA = parts.mainCamera;
  world->CURTAIN_PANEL = parts.curtain;
  world->PAD = parts.pad;
  world->PARTICLE = particleObj;
  world->STAR_EFFECT = star;
  world->BASE_ROOM = baseRoom;
  world->HOOKS = hooks;
  world->UNIT_SLIME = BuildUnitSlime(scene, roomsObj, world);
  // The slime's room sensor tells the world which room it enters.
  world->UNIT_SLIME->GetObject().FindChild("ChkRoom")->AddComponent<RoomEntryChecker>()->WORLD_MANAGER = world;
  // Runs after BASE_ROOM and UNIT_SLIME are set, so the rooms are made with the template and the
  // slime already known.
  world->CreateRooms();
  parts.world = world;
  parts.slime = world->UNIT_SLIME;
  return parts;
}

}  // namespace gw
