#include "platform/android/DesktopActivity.h"

#include "platform/android/JavaClass.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"

namespace android {

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string MailtoAddress(const std::string* subject, const std::string* body) {
  std::string query;
  if (subject) query += "subject=" + PercentEncode(*subject);
  if (body) query += (query.empty() ? "" : "&") + std::string("body=") + PercentEncode(*body);
  return query.empty() ? "mailto:" : "mailto:?" + query;
}

void DesktopActivity::StartActivity(const JavaInstance& intent) {
  if (intent.action == kActionSend && intent.type == "text/plain") {
    engine::App::OpenURL(MailtoAddress(intent.Extra(kExtraSubject), intent.Extra(kExtraText)));
    return;
  }
  engine::Log::Info("startActivity: the desktop has no handler for " + intent.Name() +
                    " (action \"" + intent.action + "\", type \"" + intent.type + "\")");
}

}  // namespace android
