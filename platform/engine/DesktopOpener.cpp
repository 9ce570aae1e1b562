// How the desktop opens an address (the machine's opener, xdg-open) and tells
// whether it has a network.
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/engine/AddressChecks.h"
#include "platform/engine/App.h"

extern char** environ;

namespace engine {

namespace {

constexpr char kOpener[] = "xdg-open";

}  // namespace

struct DesktopApp::FailedOpeners {
  std::mutex mutex;
  std::vector<std::string> urls;
};

std::vector<std::string> DesktopApp::TakeFailedOpeners() {
  if (!failedOpeners_) return {};
  std::lock_guard lock(failedOpeners_->mutex);
  return std::exchange(failedOpeners_->urls, {});
}

bool DesktopApp::OpenURL(const std::string& url) {
  lastError_ = RefusalOf(url);
  if (!lastError_.empty()) return false;
  std::string program = kOpener;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (error != 0) {
    lastError_ = std::string("OpenURL: cannot start ") + kOpener + " for \"" + url +
                 "\": " + std::strerror(error);
    return false;
  }
  // The opener may run for as long as it likes; a waiter reaps it so that it
  // never lingers as a zombie, and notes it when it found nothing to open with.
  if (!failedOpeners_) failedOpeners_ = std::make_shared<FailedOpeners>();
  std::thread([pid, url, failed = failedOpeners_] {
    int status = 0;
    while (waitpid(pid, &status, 0) == -1) {
      if (errno != EINTR) return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::lock_guard lock(failed->mutex);
    failed->urls.push_back(url);
  }).detach();
  lastError_.clear();
  return true;
}

bool MachineHasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* it = list; it && !found; it = it->ifa_next) {
    const unsigned flags = it->ifa_flags;
    found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace engine
