// How the page opens an address (window.open) and tells whether it has a network
// (what the browser says of it).
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/engine/AddressChecks.h"
#include "platform/engine/App.h"

namespace engine {
namespace {

// A page opens only what leaves it: an address of another scheme (javascript:,
// data:, blob:) would run inside the game's own origin.
constexpr std::string_view kSchemes[] = {"https:", "http:", "mailto:", "market:"};

bool LeavesThePage(const std::string& url) {
  std::string lower(url.substr(0, url.find(':') + 1));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(std::begin(kSchemes), std::end(kSchemes), lower) != std::end(kSchemes);
}

}  // namespace

// The page hears nothing back from what window.open opened.
struct DesktopApp::FailedOpeners {};

std::vector<std::string> DesktopApp::TakeFailedOpeners() {
  return {};
}

bool DesktopApp::OpenURL(const std::string& url) {
  // The same refusals as on the desktop, and the page's own.
  lastError_ = RefusalOf(url);
  if (!lastError_.empty()) return false;
  if (!LeavesThePage(url)) {
    lastError_ = "OpenURL: refused \"" + url + "\": only http, https, mailto and market addresses open";
    return false;
  }
  // noopener: the opened page gets no handle back to the game's window (and so
  // window.open answers null whether or not a blocker stopped it).
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  lastError_.clear();
  return true;
}

bool MachineHasNetwork() {
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace engine
