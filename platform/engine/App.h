#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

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

 private:
  bool quitRequested_ = false;
  bool neverSleep_ = false;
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

 private:
  AppSettings settings_;
  std::string lastError_;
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
