/*
 * Runs the ending on countdown timers that SubUpdate lowers by the frame time. The message timer
 * takes texts off the front of the list, and the number left there starts the timers that bring in
 * the buttons. The finish flag and the curtain timer form one state: time left with the flag clear
 * is the fade in, time left with the flag set is the fade out. ButtonExit starts the fade out, at
 * whose end the game scene is requested.
 */
#include "scenes/ending_scene_manager.h"

#include <algorithm>
#include <cmath>

#include "core/build_settings.h"
#include "engine/app.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "present/texts.h"
#include "progress/global.h"
#include "ui/credit_names.h"
#include "scenes/ending_field_panel.h"
#include "core/scene_names.h"
#include "ui/my_image_util.h"

namespace gw {
namespace {

void OpenPage(const GameContext& ctx, const char* url) {
  if (engine::App* app = ctx.app()) app->OpenUrl(url);
}

}  // namespace

// The number of messages sets how long each one shows, and SubUpdate brings in the buttons by the
// number still left, so adding or removing an entry shifts both. Play time is cut to whole
// minutes: 3599 seconds give 59.
std::vector<std::string> EndingSceneManager::BuildMsgList(bool english, int totalPlayTime, int deathCount) {
  const std::string me = CreditNames::DEVELOPER;
  const std::string music = CreditNames::MUSIC;
  const std::string sound = CreditNames::SOUND;
  const std::string font = CreditNames::FONT;
  const std::string minutes = std::to_string(totalPlayTime / 60);
  const std::string deaths = std::to_string(deathCount);
  if (english) {
    return {
        "GOOP WELL\r\nSTAFF",
        "PLANNING\r\n" + me,
        "PROGRAM\r\n" + me,
        "GRAPHIC\r\n" + me,
        "STAGE EDIT\r\n" + me,
        "TEST PLAY\r\n" + me,
        "BGM・SE\r\n" + music + "\r\n" + sound,
        "FONT\r\n" + font,
        "AND YOU",
        "THANK YOU\r\nFOR PLAING!!",
        "PLAY TIME\r\n" + minutes + " MIN\r\n\r\nDEATH COUNT\r\n" + deaths,
        "END",
    };
  }
  return {
      "グープウェル\r\nかいはつスタッフ",
      "きかく\r\n" + me,
      "プログラム\r\n" + me,
      "グラフィック\r\n" + me,
      "ステージさくせい\r\n" + me,
      "テストプレー\r\n" + me,
      "BGM・SE\r\nていきょう\r\n\r\n" + music + " さま\r\n" + sound + " さま",
      "フォント\r\nていきょう\r\n\r\n" + font + " さま",
      "さいごまであそんでくれて\r\nありがとうございます",
      "バグ、エラーは\r\nありませんでしたか？",
      "かんたん？　むずかしすぎ？\r\nボリュームはたりましたか？",
      "ストアのレビューにて\r\nごいけん・ごかんそうを\r\nおまちしております",
      "プレーじかん\r\n" + minutes + "ふん\r\n\r\nしんだかいすう\r\n" + deaths + "かい",
      "おしまい",
  };
}

float EndingSceneManager::SlidePosX(float ratio, bool through) {
  constexpr float q = 3.14159265f * 0.5f;
  // Coming in from the right during the first 15 percent of the time: ratio 1 gives x = 200, 0.925
  // about 141, 0.85 gives 0.
  if (ratio > 0.85f) return TXT_MSG_MOVE_VALUE * std::cos((1 - (ratio - 0.85f) / 0.15f) * q);
  // Leaving to the left: 0.15 gives 0 and 0 gives -200. Without `through` the element stays at 0,
  // where the buttons come to rest.
  if (ratio < 0.15f && through) return -TXT_MSG_MOVE_VALUE * std::cos(ratio / 0.15f * q);
  return 0.0f;
}

void EndingSceneManager::SubStart() {
  Global& g = Ctx().global();
  if (FIELD_PANEL) FIELD_PANEL->InitEndingFieldPanel(g.GetSystemSD().GetSlimeId());

  AudioManager& audio = Ctx().audio();
  audio.StopBgm();
  audio.PlayBgm(SoundId::BGM_DEFAULT, false);

  InitMsgList();
  // Needs the filled list: about 7.2 s for each of the 12 English messages, 6.1 s for each of the
  // 14 Japanese ones. The minimum of 1 avoids a division by zero.
  mTxtActionTime = ENDING_TIME / static_cast<float>(std::max<size_t>(mListMsg.size(), 1));
  mFinishFlg = false;
  mCurtainActionCount = CURTAIN_ACTION_TIME;

  for (engine::UiButton* b : {BTN_FOLLOW, BTN_REVIEW, BTN_EXIT}) {
    if (!b) continue;
    engine::Object& o = b->GetObject();
    engine::Vec3 p = o.GetLocalPosition();
    // The x that SlidePosX gives at ratio 1, so the slide starts without a jump.
    p.x = TXT_MSG_MOVE_VALUE;
    o.SetLocalPosition(p);
  }
  SetButtonLabel(BTN_FOLLOW, Tx(TextId::ENDING_FOLLOW));
  SetButtonLabel(BTN_REVIEW, Tx(TextId::ENDING_REVIEW));
  SetButtonLabel(BTN_EXIT, Tx(TextId::ENDING_TITLE));
}

void EndingSceneManager::SetButtonLabel(engine::UiButton* button, const char* text) {
  if (!button) return;
  if (auto* label = button->GetObject().GetComponentInChildren<engine::UiText>()) label->SetText(text);
}

void EndingSceneManager::InitMsgList() {
  Global& g = Ctx().global();
  const SystemSaveData& sd = g.GetSystemSD();
  mListMsg = BuildMsgList(g.IsEnglish(), sd.mTotalPlayTime, sd.mDeathCount);
}

void EndingSceneManager::SubUpdate(float deltaTime) {
  if (FIELD_PANEL) FIELD_PANEL->UpdateEndingFieldPanel(deltaTime);

  if (mTxtActionCount > 0) {
    mTxtActionCount -= deltaTime;
    if (mTxtActionCount <= 0) {
      if (mListMsg.empty()) {
        // Only the flag is set. The fade in has normally ended long before, so the curtain timer
        // is at 0 and the scene stays until a touch or the title button.
        mFinishFlg = true;
      } else {
        if (TXT_MSG) TXT_MSG->SetText(mListMsg.front());
        mListMsg.erase(mListMsg.begin());
        mTxtActionCount = mTxtActionTime;
        const size_t r = mListMsg.size();
        const bool eng = Ctx().global().IsEnglish();
        // r is the number left after the message just shown. The follow button comes with the
        // sixth message in both languages, the review button with the ninth in English and the
        // twelfth in Japanese.
        if (r == (eng ? 6u : 8u)) mFollowEnableCount = mTxtActionTime;
        if (r == (eng ? 3u : 2u)) mReviewEnableCount = mTxtActionTime;
        if (r == 0) mExitEnableCount = mTxtActionTime;
      }
    }
    if (TXT_MSG) SetObjPosX(&TXT_MSG->GetObject(), mTxtActionCount / mTxtActionTime, true);
  }

  struct Slide {
    float& count;
    engine::UiButton* button;
  } slides[] = {{mFollowEnableCount, BTN_FOLLOW}, {mReviewEnableCount, BTN_REVIEW}, {mExitEnableCount, BTN_EXIT}};
  for (Slide& s : slides) {
    if (s.count <= 0) continue;
    // count refers to the member itself. Stopping at exactly 0 makes the last step use ratio 0,
    // which leaves the button at x = 0.
    s.count = std::max(s.count - deltaTime, 0.0f);
    if (s.button) SetObjPosX(&s.button->GetObject(), s.count / mTxtActionTime, false);
  }

  if (mFinishFlg && mCurtainActionCount > 0) {
    mCurtainActionCount -= deltaTime;
    if (mCurtainActionCount <= 0) {
      mCurtainActionCount = 0;
      GetObject().GetScene().RequestLoadScene(kGameScene);
    }
    // With 2 s left the opacity is 0, with 1 s 0.5, and at the end 1, so the curtain is opaque
    // once the scene change is requested.
    MyImageUtil::SetOpacity(IMG_CURTAIN, 1 - 0.5f * mCurtainActionCount);
  } else if (!mFinishFlg && mCurtainActionCount > 0) {
    mCurtainActionCount = std::max(mCurtainActionCount - deltaTime, 0.0f);
    MyImageUtil::SetOpacity(IMG_CURTAIN, 0.5f * mCurtainActionCount);
  }
}

void EndingSceneManager::SetObjPosX(engine::Object* obj, float ratio, bool through) {
  if (!obj) return;
  engine::Vec3 p = obj->GetLocalPosition();
  p.x = SlidePosX(ratio, through);
  obj->SetLocalPosition(p);
}

void EndingSceneManager::TouchScreenAction() {
  // A touch does nothing during the roll or while the fade out runs.
  if (mFinishFlg && mCurtainActionCount <= 0) ButtonExit();
}

void EndingSceneManager::ButtonExit() {
  // Once the fade out runs, a second press would only start it over.
  if (mFinishFlg && mCurtainActionCount > 0) return;
  mFinishFlg = true;
  mCurtainActionCount = CURTAIN_ACTION_TIME;
  AudioManager& audio = Ctx().audio();
  audio.PlayOneShotSe(SoundId::SE_BTN_KATI);
  audio.StopBgm();
}

void EndingSceneManager::ButtonFollow() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  OpenPage(Ctx(), BuildSettings::FOLLOW_URL);
}

void EndingSceneManager::ButtonReview() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  OpenPage(Ctx(), BuildSettings::STORE_URL);
}

void EndingSceneManager::RemapReferences(const engine::CloneMap& map) {
  map.Fix(FIELD_PANEL);
  map.Fix(TXT_MSG);
  map.Fix(BTN_FOLLOW);
  map.Fix(BTN_REVIEW);
  map.Fix(BTN_EXIT);
  map.Fix(IMG_CURTAIN);
}

}  // namespace gw
