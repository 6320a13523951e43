/*
 * Measures the frame rate over spans of at least half a second of real time and shows it next to
 * the shared area values. The text is rebuilt at every update, so the area is fresh while the rate
 * holds its last measured value.
 */
#include "scenes/debug_banner.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/time.h"
#include "engine/ui_text.h"
#include "progress/global.h"

namespace gw {

std::string DebugBanner::FormatNumber(float value) {
  char buf[32];
#if defined(__cpp_lib_to_chars)
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
#else
  // A standard library without float to_chars (the browser build's): the fewest digits that
  // read back as the same float.
  for (int digits = 1; digits <= 9; ++digits) {
    // Nine significant digits identify any finite float, so a match comes by the last pass at the
    // latest; 0.1f already stops at one digit.
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buf, nullptr) == value) break;
  }
  return buf;
#endif
}

void DebugBanner::Start() { mPrevTime = static_cast<float>(engine::Time::realtimeSinceStartup); }

void DebugBanner::UpdateDebugBanner() { UpdateText(); }

void DebugBanner::UpdateText() {
  ++mFrameCount;
  const float t = static_cast<float>(engine::Time::realtimeSinceStartup);
  // For example, 31 frames in 0.5 s give a rate of 62.
  if (t - mPrevTime >= 0.5f) {
    mFps = static_cast<float>(mFrameCount) / (t - mPrevTime);
    mFrameCount = 0;
    mPrevTime = static_cast<float>(engine::Time::realtimeSinceStartup);
  }
  if (!TEXT_DEBUG) return;
  const ShareData& share = Ctx().global().GetShareData();
  TEXT_DEBUG->SetText("POS(" + std::to_string(share.mCurrentAreaX) + "," + std::to_string(share.mCurrentAreaY) +
                      ") FPS:" + FormatNumber(mFps));
}

}  // namespace gw
