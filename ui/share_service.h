#pragma once
// Sharing a result: the game hands over a text, a link and the path of a picture. A phone
// passes them to its share facility; on the desktop the picture is already saved where the
// path says, and the text with the link goes onto the clipboard. Nothing here opens a
// connection. The outcome carries a line for the player that says what happened.
#include <string>

namespace gw {

struct ShareOutcome {
  bool pictureSaved = false;
  // What to tell the player, in the run's language ("\r\n" between lines).
  std::string notice;
};

class ShareService {
 public:
  virtual ~ShareService() = default;
  virtual ShareOutcome Share(const std::string& text, const std::string& link, const std::string& imagePath) = 0;
};

// The desktop's share: the clipboard and a notice.
class DesktopShare : public ShareService {
 public:
  ShareOutcome Share(const std::string& text, const std::string& link, const std::string& imagePath) override;
  // What goes onto the clipboard: the text followed by the link.
  static std::string ClipboardText(const std::string& text, const std::string& link) { return text + link; }
};

// The platform's own share facility (a browser's share sheet, or its clipboard and a
// download) where it has one; the desktop's otherwise.
class SystemShare : public ShareService {
 public:
  ShareOutcome Share(const std::string& text, const std::string& link, const std::string& imagePath) override;
};

class Sharing {
 public:
  // The share service of this run.
  static ShareService& Current();
  // Tests put their own in place; nullptr goes back to the system's.
  static void UseForTest(ShareService* service);
};

}  // namespace gw
