/*
 * Hands a result to the system's share function and falls back to the clipboard where there is
 * none. Callers reach the service through Sharing::Current, and the outcome carries the notice to
 * show the player.
 */
#include "ui/share_service.h"

#include <filesystem>
#include <system_error>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "present/texts.h"
#include "progress/global.h"

namespace gw {

namespace {
ShareService* gTest = nullptr;
}  // namespace

ShareOutcome DesktopShare::Share(const std::string& text, const std::string& link, const std::string& imagePath) {
  ShareOutcome out;
  std::error_code ec;
  // The error_code form reports a failed lookup as false instead of throwing; an empty path counts
  // as no picture.
  out.pictureSaved = !imagePath.empty() && std::filesystem::exists(imagePath, ec);
  if (engine::App::HasCurrent()) engine::App::Current().SetClipboardText(ClipboardText(text, link));
  engine::DebugLog("share: " + ClipboardText(text, link) + (out.pictureSaved ? " picture " + imagePath : " (no picture)"));
  // The notice names only the file: shots/clear.png is told as clear.png.
  const std::string name = std::filesystem::path(imagePath).filename().string();
  out.notice = out.pictureSaved ? TxWith(TextId::SHARE_SAVED, name) : Tx(TextId::SHARE_COPIED);
  return out;
}

ShareOutcome SystemShare::Share(const std::string& text, const std::string& link, const std::string& imagePath) {
  const engine::ShareResult result = engine::App::HasCurrent() ? engine::App::Current().Share(text, link, imagePath)
                                                               : engine::ShareResult::NotAvailable;
  if (result == engine::ShareResult::NotAvailable) return DesktopShare().Share(text, link, imagePath);
  ShareOutcome out;
  out.pictureSaved = true;
  // The share sheet speaks for itself; a copy and a download are told.
  if (result == engine::ShareResult::CopiedAndDownloaded) out.notice = Tx(TextId::SHARE_DOWNLOADED);
  return out;
}

ShareService& Sharing::Current() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static SystemShare system;
  return gTest ? *gTest : system;
}

// The service is not owned and has to outlive its use here; null brings the system one back.
void Sharing::UseForTest(ShareService* service) { gTest = service; }

}  // namespace gw
