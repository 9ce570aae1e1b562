#pragma once
#include <string>

namespace engine {

// Why DesktopApp::OpenURL refuses an address before any opener sees it (the
// desktop's and the page's alike); empty when it does not.
std::string RefusalOf(const std::string& url);

}  // namespace engine
