// Layout of the developer's sample scene: a camera over a slime at the world's origin, the
// touch read-out, the debug banner, and the credit panel with its open and close buttons.
// Also the credit panel on its own, for any scene that wants one.
#include "core/game_materials.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "ui/credit_panel.h"
#include "scenes/debug_banner.h"
#include "scenes/framed_button.h"
#include "scenes/sample_scene_manager.h"
#include "scenes/scene_layouts.h"
#include "present/texts.h"

namespace gw {
namespace {
// Works out at about 7.01 interface units.
constexpr float kSmallFont = 24.0f * 270.0f / 924.0f;
}

// Builds the panel in full and leaves it closed. The caller must supply the canvas and wire its
// own opening button to the returned panel.
CreditPanel* BuildCreditPanel(engine::Scene& scene, engine::Object* canvas) {
  engine::Object* root = scene.CreateObject("CreditPanel", canvas);
  auto* back = root->AddComponent<engine::UiImage>();
  // Larger than the 180 by 270 screen, so no part of the scene behind shows at the edges.
  back->size = {400, 600};
  back->material = GameMaterials::UiBack();
  back->color.a = 1.0f;  // opaque, so that the credits read on their own plate; catches the touches
  auto* panel = root->AddComponent<CreditPanel>();

  BuildNineSlice(scene, root, "Frame", {0, 6}, {172, 220}, 1, 6, GameMaterials::UiFront());
  engine::Object* textObj = scene.CreateObject("TxtCredit", root);
  textObj->SetLocalPosition({0, 8, 0});
  auto* text = textObj->AddComponent<engine::UiText>();
  text->fontSize = kSmallFont;
  text->size = {164, 200};
  text->material = GameMaterials::UiFront();
  panel->TXT_CREDIT = text;

  FramedButton close = BuildFramedButton(scene, root, "BtnCreditClose", {0, -120}, {80, 22}, GameMaterials::UiFront(),
                                         GameMaterials::UiBack(), kSmallFont, Tx(TextId::CLOSE));
  // The callback keeps a plain pointer to the panel, which sits on the root object that also holds
  // this button.
  close.button->onClick = engine::Callback::To<&CreditPanel::CloseCreditPanel>(panel);
  // Switching off the root hides the frame, text and button together, and comes after all of them
  // have been added.
  root->SetActive(false);
  return panel;
}

// Builds the camera, slime, read-outs and credit panel, then connects them: the manager gets the
// shared materials and the message text, and the open button gets the panel.
void BuildSampleScene(engine::Scene& scene, const GameContext& context) {
  // The name matters: SampleSceneManager::MainCamera looks for it first when it turns touches into
  // world positions.
  engine::Object* camObj = scene.CreateObject("MainCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = 10.5f;
  cam->clearMaterial = GameMaterials::ObjBack();

  // Something at the world's origin to read the positions against.
  engine::Object* slime = scene.CreateObject("Slime");
  slime->SetLocalPosition({-0.5f, 0, 0});
  auto* sr = slime->AddComponent<engine::SpriteRenderer>();
  const auto& sheet = engine::LoadSprites("Sprites/Slime/Standard");
  // Uses the second sprite of the sheet, or none if the sheet has fewer than two.
  sr->sprite = sheet.size() > 1 ? sheet[1] : nullptr;
  sr->material = GameMaterials::ObjFront();

  engine::Object* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();

  auto* mgr = scene.CreateObject("SampleSceneManager")->AddComponent<SampleSceneManager>();
  // These are the same shared materials that the objects here draw with, so the colours the
  // manager sets at its start show on all of them.
  mgr->OBJ_MATERIAL_BACK = GameMaterials::ObjBack();
  mgr->OBJ_MATERIAL_FRONT = GameMaterials::ObjFront();
  mgr->OBJ_MATERIAL_ACCENT = GameMaterials::ObjAccent();
  mgr->UI_MATERIAL_BACK = GameMaterials::UiBack();
  mgr->UI_MATERIAL_FRONT = GameMaterials::UiFront();
  mgr->UI_MATERIAL_ACCENT = GameMaterials::UiAccent();

  engine::Object* msg = scene.CreateObject("TxtMsg", canvas);
  msg->SetLocalPosition({0, 60, 0});
  auto* txt = msg->AddComponent<engine::UiText>();
  txt->fontSize = kSmallFont;
  // A left-aligned box 170 wide leaves 5 units free at each side of the screen and has height for
  // several lines, one for each finger.
  txt->size = {170, 100};
  txt->align = engine::UiText::Align::Left;
  txt->material = GameMaterials::UiFront();
  mgr->TXT_MSG = txt;

  engine::Object* bannerObj = scene.CreateObject("DebugBanner", canvas);
  bannerObj->SetLocalPosition({0, -128, 0});
  auto* bannerTxt = bannerObj->AddComponent<engine::UiText>();
  bannerTxt->fontSize = kSmallFont;
  bannerTxt->size = {170, 10};
  bannerTxt->align = engine::UiText::Align::Left;
  bannerTxt->material = GameMaterials::UiAccent();
  // The banner component sits on the same object as the text it is given.
  bannerObj->AddComponent<DebugBanner>()->TEXT_DEBUG = bannerTxt;

  FramedButton open = BuildFramedButton(scene, canvas, "BtnCredit", {0, -100}, {80, 22}, GameMaterials::UiFront(),
                                        GameMaterials::UiBack(), kSmallFont, "CREDIT");
  // Created after the other canvas children, so that once open it lies over the read-out, the
  // banner and the open button.
  CreditPanel* panel = BuildCreditPanel(scene, canvas);
  open.button->onClick = engine::Callback::To<&CreditPanel::OpenCreditPanel>(panel);
  // Must stay at the end, when every component that needs the services exists.
  HandOutContext(scene, context);
}

}  // namespace gw
