#pragma once
// What the desktop does with an intent given to the running activity.
#include <string>
#include <string_view>

#include "platform/android/JavaObject.h"

namespace android {

class DesktopActivity {
 public:
  // A send intent of type "text/plain" opens a mailto: address with its subject
  // and text; any other intent has no handler here and is only logged.
  static void StartActivity(const JavaInstance& intent);
};

// Every byte except the unreserved ones (letters, digits, - . _ ~) as %XX.
std::string PercentEncode(std::string_view text);
// "mailto:?subject=...&body=..." with both parts percent-encoded; a part that
// is absent is left out.
std::string MailtoAddress(const std::string* subject, const std::string* body);

}  // namespace android
