#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The latest address handed to the system, so that the screen can say so.
struct LinkHandover {
  long serial = 0;  // 0: none yet; each handover counts one up
  std::string url;
  bool failed = false;  // refused, or the opener could not show it
};

// The app's outside world: quitting, opening addresses, its identifier, the
// network and the screen. Desktop and test backends implement it.
class AppBackend {
 public:
  virtual ~AppBackend() = default;
  virtual void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // True when the address was handed to the system.
  virtual bool OpenURL(const std::string& url) = 0;
  virtual std::string Identifier() const = 0;
  virtual NetworkReachability InternetReachability() const = 0;
  virtual void SetNeverSleep(bool on) { neverSleep_ = on; }
  bool neverSleep() const { return neverSleep_; }

  // App::OpenURL notes each handover.
  void RecordLink(const std::string& url, bool handedOver);
  const LinkHandover& lastLink() const { return lastLink_; }
  // Marks the last handover failed when its opener has failed since; true then.
  bool FoldFailedOpeners();

 protected:
  // The addresses whose opener started and then failed, since the last call
  // (an opener may fail long after it was started).
  virtual std::vector<std::string> TakeFailedOpeners() { return {}; }

 private:
  bool quitRequested_ = false;
  bool neverSleep_ = false;
  LinkHandover lastLink_;
};

// The running app's identifier, a build setting (TRELVANE_APP_ID).
std::string DefaultAppIdentifier();

struct AppSettings {
  std::string identifier = DefaultAppIdentifier();
  // Forces what the reachability query answers; unset: ask the machine.
  std::optional<bool> networkOverride;
};

// Opens addresses with xdg-open (an argument vector, never a shell); reachability
// is any interface other than loopback that is up.
class DesktopApp : public AppBackend {
 public:
  explicit DesktopApp(AppSettings settings) : settings_(std::move(settings)) {}
  bool OpenURL(const std::string& url) override;
  std::string Identifier() const override { return settings_.identifier; }
  NetworkReachability InternetReachability() const override;
  AppSettings& settings() { return settings_; }
  // Why the last OpenURL returned false; empty after one that succeeded.
  const std::string& lastError() const { return lastError_; }

 protected:
  std::vector<std::string> TakeFailedOpeners() override;

 private:
  struct FailedOpeners;
  AppSettings settings_;
  std::string lastError_;
  std::shared_ptr<FailedOpeners> failedOpeners_;  // shared with the openers' waiters
};

// Records what the game asked for; the network answers as set.
class TestApp : public AppBackend {
 public:
  bool OpenURL(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
  std::string Identifier() const override { return identifier; }
  NetworkReachability InternetReachability() const override {
    return networkUp ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  }
  std::string identifier = DefaultAppIdentifier();
  bool networkUp = true;
  std::vector<std::string> openedUrls;
};

// True when the machine has an interface other than loopback that is up.
bool MachineHasNetwork();

class App {
 public:
  static void Quit();
  static void OpenURL(const std::string& url);
  static const LinkHandover& LastLink();
  static std::string Identifier();
  static NetworkReachability InternetReachability();
};

class Screen {
 public:
  // Keeps the display awake while the game runs.
  static void SetNeverSleep();
  static bool neverSleep();
  static int width();
  static int height();
};

}  // namespace engine
