// Keys of the player's own: a slot of the key board takes the next key of its device, the
// slime then answers that key and no longer the one it replaced, and reset brings back the
// keys of a new game. The bindings live in the settings file.
#include "engine/input_actions.h"
#include "menu_fixture.h"
#include "progress/game_settings.h"
#include "progress/key_bindings.h"
#include "ui/key_board.h"
#include "ui/stage_detail_board.h"

namespace {

using engine::Key;
using engine::KeyDevice;
using gw::CategoryId;
using gw::GameAction;

struct KeyRemap : gwtest::MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    gw::GameSettings::ResetForTest();
    gw::GameSettings::Instance().Load(dir.path());
  }
  void TearDown() override {
    MenuFixture::TearDown();
    gw::GameSettings::ResetForTest();
    engine::Actions::SetMap({});
  }
  gw::KeyBoard* Keys() const { return popup->KEY_BOARD; }
  void Play() {
    menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false);
    Settle();
    menu->STAGE_DETAIL_BOARD->ButtonPlay(false);
    Settle();
    Seconds(0.6f);
  }
  // How far the slime walks while a key is held for a few frames (left is negative).
  float Walk(Key k) {
    const float x = world->UNIT_SLIME->GetObject().GetWorldPosition().x;
    Hold(k, true);
    Frames(8);
    Hold(k, false);
    Frames(2);
    return world->UNIT_SLIME->GetObject().GetWorldPosition().x - x;
  }
  // Through the key board, as a player does it: choose the slot, press the key.
  void Rebind(GameAction action, int slot, Key k) {
    popup->ButtonOption();
    popup->ButtonKeys();
    if (engine::DeviceOf(k) == KeyDevice::Controller) Keys()->ButtonController();
    Keys()->StartCapture(action, slot);
    Press(k);
    popup->ButtonClose();
    Frames(1);
  }
};

struct RemapCase {
  const char* name;
  Key replaced;  // the default key of the left action that gives way
  Key chosen;
};

struct KeyRemapCases : KeyRemap, ::testing::WithParamInterface<RemapCase> {};

TEST_P(KeyRemapCases, TheChosenKeyMovesTheSlimeTheReplacedOneNoLongerAndResetRestores) {
  const RemapCase c = GetParam();
  const int slot = 0;  // where the replaced key sits by default
  StartGame();
  Rebind(GameAction::LEFT, slot, c.chosen);
  EXPECT_EQ(gw::BoundKey(gw::GameSettings::Instance().Get(), GameAction::LEFT, engine::DeviceOf(c.chosen), slot),
            c.chosen);
  Play();
  EXPECT_LT(Walk(c.chosen), -0.1f) << "the chosen key walks left";
  EXPECT_EQ(Walk(c.replaced), 0.0f) << "the key it replaced does nothing";
  EXPECT_LT(Walk(Key::Left), -0.1f) << "the other slot keeps its key";

  // Saved: a new run of the game reads the same keys.
  gw::GameSettings::ResetForTest();
  gw::GameSettings::Instance().Load(dir.path());
  EXPECT_EQ(gw::BoundKey(gw::GameSettings::Instance().Get(), GameAction::LEFT, engine::DeviceOf(c.chosen), slot),
            c.chosen);

  pause->OpenClosePausePanel();
  pause->ButtonBack();
  Settle();
  popup->ButtonOption();
  popup->ButtonKeys();
  Keys()->ButtonReset();
  popup->ButtonClose();
  Play();
  EXPECT_LT(Walk(c.replaced), -0.1f) << "reset: the default key walks again";
  EXPECT_EQ(Walk(c.chosen), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Devices, KeyRemapCases,
                         ::testing::Values(RemapCase{"Keyboard", Key::Z, Key::A},
                                           RemapCase{"Controller", Key::PadLeft, Key::PadLeftShoulder}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(KeyRemap, AKeyServesOneActionAndTheBackKeyCanBeTaken) {
  StartGame();
  popup->ButtonOption();
  popup->ButtonKeys();
  // Z moves from left to jump: left keeps only its arrow.
  Keys()->StartCapture(GameAction::JUMP, 0);
  Press(Key::Z);
  const gw::SettingsData& s = gw::GameSettings::Instance().Get();
  EXPECT_EQ(gw::BoundKey(s, GameAction::JUMP, KeyDevice::Keyboard, 0), Key::Z);
  EXPECT_EQ(gw::BoundKey(s, GameAction::LEFT, KeyDevice::Keyboard, 0), Key::Count);
  // Escape taken for a slot does not close the board; the next press does, back to the options.
  Keys()->StartCapture(GameAction::BACK, 1);
  Press(Key::Escape);
  EXPECT_EQ(popup->GetCurrentBoardType(), gw::PopupPanel::BOARD_TYPE::KEYS);
  EXPECT_EQ(gw::BoundKey(s, GameAction::BACK, KeyDevice::Keyboard, 1), Key::Escape);
  Press(Key::Escape);
  EXPECT_EQ(popup->GetCurrentBoardType(), gw::PopupPanel::BOARD_TYPE::OPTION);
  // A tap cancels a waiting slot; so does waiting too long.
  popup->ButtonKeys();
  Keys()->StartCapture(GameAction::RIGHT, 1);
  TapAt({10, 10});
  EXPECT_FALSE(Keys()->IsCapturing());
  Keys()->StartCapture(GameAction::RIGHT, 1);
  Seconds(gw::KeyBoard::CAPTURE_TIME + 0.1f);
  EXPECT_FALSE(Keys()->IsCapturing());
  EXPECT_EQ(gw::BoundKey(s, GameAction::RIGHT, KeyDevice::Keyboard, 1), Key::Right);
}

}  // namespace
