#pragma once
// The menus of the game scene: the menu panel with its four boards (title, course select,
// stage select, stage detail with the clear board), the pause panel, the message panel, the
// popups (slime, colours, options, credits), the input mask of the transitions and the focus
// frame of keyboard and controller use. Everything sits on interface canvases of 180 x 270
// units and is drawn in the theme's materials, so a colour change recolours it all.
namespace engine {
class Scene;
}

namespace gw {

class BackCamera;
class MenuPanel;
class PopupPanel;
class PausePanel;
class MessagePanel;
class MenuFocus;
class MenuWorldHooks;
struct PlayParts;

struct MenuParts {
  MenuPanel* menu = nullptr;
  PopupPanel* popup = nullptr;
  PausePanel* pause = nullptr;
  MessagePanel* message = nullptr;
  MenuFocus* focus = nullptr;
};

// Lays out the menus over the play and wires them to the world; `hooks` becomes the world's
// port to them.
MenuParts BuildMenus(engine::Scene& scene, const PlayParts& play, BackCamera* backCamera, MenuWorldHooks& hooks);

// The canvas order of the game scene: the play's HUD (10) and curtain (100) are laid out
// with the play.
inline constexpr int kPauseCanvasOrder = 15;
inline constexpr int kMenuCanvasOrder = 20;
inline constexpr int kPopupCanvasOrder = 30;
inline constexpr int kMessageCanvasOrder = 40;
inline constexpr int kFocusCanvasOrder = 98;
inline constexpr int kMaskCanvasOrder = 99;

}  // namespace gw
