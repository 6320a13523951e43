/*
 * Paints the shared materials in fixed colours at the start, then rewrites the message text on
 * every update from the current touches. SubUpdate gathers touches, camera and screen size and
 * passes them to BuildTouchText, which is static and takes all it needs as arguments.
 */
#include "scenes/sample_scene_manager.h"

#include <cstdio>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/material.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_text.h"

namespace gw {

void SampleSceneManager::SubStart() {
  auto set = [](engine::Material* m, engine::Color c) {
    if (m) m->color = c;
  };
  set(OBJ_MATERIAL_BACK, {0, 0, 0, 1});
  set(OBJ_MATERIAL_FRONT, {1, 1, 1, 1});
  set(OBJ_MATERIAL_ACCENT, {1, 0, 0, 1});
  // The interface copies the world colours, so this must follow the three calls above. A missing
  // world material leaves its interface partner unchanged.
  if (OBJ_MATERIAL_BACK) set(UI_MATERIAL_BACK, OBJ_MATERIAL_BACK->color);
  if (OBJ_MATERIAL_FRONT) set(UI_MATERIAL_FRONT, OBJ_MATERIAL_FRONT->color);
  if (OBJ_MATERIAL_ACCENT) set(UI_MATERIAL_ACCENT, OBJ_MATERIAL_ACCENT->color);
}

void SampleSceneManager::SubUpdate(float) {
  if (!TXT_MSG) return;
  const engine::Vec2 screen = Ctx().app() ? Ctx().app()->ScreenSize() : engine::Vec2{};
  TXT_MSG->SetText(BuildTouchText(engine::Input::Touches(), MainCamera(), screen));
}

std::string SampleSceneManager::FormatVector(engine::Vec2 v) {
  char buf[64];
  // snprintf cuts off text that does not fit the buffer. For example, 1.26 and -3 give "(1.3,
  // -3.0)".
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return buf;
}

std::string SampleSceneManager::BuildTouchText(const std::vector<engine::Touch>& touches,
                                               const engine::Camera* camera, engine::Vec2 screenSize) {
  std::string s = "brenlow\r\n";
  for (const engine::Touch& t : touches) {
    // With no camera the screen position is shown in place of the world position.
    const engine::Vec2 world = camera ? camera->ScreenToWorld(t.position, screenSize) : t.position;
    s += FormatVector(world) + " ( " + FormatVector(t.position) + "\r\n";
  }
  return s;
}

const engine::Camera* SampleSceneManager::MainCamera() const {
  const auto& cams = GetObject().GetScene().GetCameras();
  for (const engine::Camera* c : cams)
    if (c->GetObject().GetName() == "MainCamera") return c;
  // Null when the scene has no camera, which BuildTouchText accepts.
  return cams.empty() ? nullptr : cams.front();
}

}  // namespace gw
