/*
 * Turns a plain-text send intent into a mailto: address and opens it through the engine's App.
 * StartActivity takes the two extras from the intent, MailtoAddress joins them, and PercentEncode
 * escapes each one so that an & or = inside the text cannot be read as part of the address's own
 * structure.
 */
#include "platform/android/DesktopActivity.h"

#include "platform/android/JavaClass.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"

namespace android {

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that bytes of 0x80 and above stay positive and c >> 4 stays within kHex.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high half comes first: a space, 0x20, becomes %20.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string MailtoAddress(const std::string* subject, const std::string* body) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string at -O2.
  std::string address = "mailto:";
  // The first part present takes the ?, so a body alone gives "mailto:?body=...".
  const char* separator = "?";
  if (subject) {
    address.append(separator).append("subject=").append(PercentEncode(*subject));
    separator = "&";
  }
  if (body) address.append(separator).append("body=").append(PercentEncode(*body));
  return address;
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
