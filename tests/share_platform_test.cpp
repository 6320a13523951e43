// Sharing goes to the platform's own share facility where it has one (the browser's share
// sheet, or its clipboard and a download) and to the desktop's way otherwise.
#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "progress/global.h"
#include "save_test_util.h"
#include "ui/share_service.h"

namespace {

class SharingPlatform : public engine::sdl::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  engine::ShareResult answer = engine::ShareResult::NotAvailable;
  int calls = 0;
  std::string text, link, file;
  engine::ShareResult Share(const std::string& t, const std::string& l, const std::string& f) override {
    ++calls;
    text = t;
    link = l;
    file = f;
    return answer;
  }
};

TEST(SystemShare, HandsTextLinkAndPictureToThePlatformAndSaysWhatHappened) {
  gwtest::TempDir dir;
  engine::SetUserDataDir(dir.path());
  engine::SetDebugLogQuiet(true);
  // Pins the language to one other than Japanese, because the notices below are compared as
  // literal English text. The last line of the test puts back -1.
  engine::SetSystemLanguageJapaneseOverride(0);
  gw::Global::ResetForTest();
  struct Case {
    engine::ShareResult answer;
    std::string notice;
    std::string clipboard;  // what the desktop's way put there
  };
  // Only NotAvailable leads to the clipboard being written. The shared text ends in a space, so
  // "#GoopWell " and the link join into the expected string with no separator of their own.
  const Case cases[] = {
      {engine::ShareResult::ShareSheet, "", ""},
      {engine::ShareResult::CopiedAndDownloaded, "COPIED THE LINK, DOWNLOADED THE PICTURE", ""},
      {engine::ShareResult::NotAvailable, "COPIED THE TEXT AND LINK", "#GoopWell https://example.org/gw"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so that `calls` starts at 0 and no clipboard text is left from the
    // case before.
    SharingPlatform platform(180, 270);
    platform.answer = c.answer;
    engine::App app(platform);
    gw::SystemShare share;
    const gw::ShareOutcome out = share.Share("#GoopWell ", "https://example.org/gw", dir.file("missing.png"));
    EXPECT_EQ(platform.calls, 1);
    EXPECT_EQ(platform.text, "#GoopWell ");
    EXPECT_EQ(platform.link, "https://example.org/gw");
    EXPECT_EQ(platform.file, dir.file("missing.png"));
    EXPECT_EQ(out.notice, c.notice);
    EXPECT_EQ(platform.GetClipboardText(), c.clipboard);
  }
  gw::Global::ResetForTest();
  engine::SetSystemLanguageJapaneseOverride(-1);
}

}  // namespace
