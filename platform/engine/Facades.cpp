// The static ways in for game code: each reaches the current run's Engine.
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "DisplayOptions.h"
#include "Engine.h"
#include "Time.h"

#ifndef TRELVANE_APP_ID
// Used only when the build does not define TRELVANE_APP_ID itself.
#define TRELVANE_APP_ID "org.trelvane.cargotruck"
#endif

namespace engine {

std::string DefaultAppIdentifier() { return TRELVANE_APP_ID; }

// Unlike the rest of these entry points, this needs no Engine: the options are built on the first
// call and last until the program exits, so changes carry over from one run to the next.
DisplayOptions& DisplayOptions::Current() {
  static DisplayOptions options;
  return options;
}

int Prefs::GetInt(std::string_view key, int fallback) {
  return Engine::Current().prefs().GetInt(key, fallback);
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Engine::Current().prefs().GetString(key, fallback);
}
void Prefs::SetInt(std::string_view key, int value) { Engine::Current().prefs().SetInt(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Engine::Current().prefs().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) { return Engine::Current().prefs().HasKey(key); }
void Prefs::DeleteAll() { Engine::Current().prefs().DeleteAll(); }

void Log::Info(std::string_view line) { Engine::Current().log().Write(line); }
void Log::Warning(std::string_view line) {
  Engine::Current().log().Write(line, LogLevel::Warning);
}
void Log::Error(std::string_view line) { Engine::Current().log().Write(line, LogLevel::Error); }

void App::Quit() { Engine::Current().app().Quit(); }
void App::OpenURL(const std::string& url) {
  Engine& e = Engine::Current();
  const bool handedOver = e.app().OpenURL(url);
  // Recorded for refused links too, so LastLink reports them with failed set.
  e.app().RecordLink(url, handedOver);
  if (!handedOver) e.log().Write("Could not open the address " + url, LogLevel::Warning);
}
// An opener may fail after OpenURL has already reported success, so late failures are folded in at
// the time of asking. The fold returns true only when the link turns failed, which keeps the
// warning to one per handover.
const LinkHandover& App::LastLink() {
  Engine& e = Engine::Current();
  if (e.app().FoldFailedOpeners()) {
    e.log().Write("Could not open the address " + e.app().lastLink().url +
                      ": the opener found nothing to show it with",
                  LogLevel::Warning);
  }
  return e.app().lastLink();
}

void AppBackend::RecordLink(const std::string& url, bool handedOver) {
  // Has to come before url changes: if the same address is opened twice, the first opener's late
  // failure would otherwise match the second handover.
  FoldFailedOpeners();  // those belong to earlier handovers
  // Goes up even when the address repeats, so a reader can tell a new handover from the last one.
  lastLink_.serial += 1;
  lastLink_.url = url;
  lastLink_.failed = !handedOver;
}

bool AppBackend::FoldFailedOpeners() {
  bool newly = false;
  for (const std::string& url : TakeFailedOpeners()) {
    // Failures of other addresses are ignored, and a link already marked failed does not count as
    // new.
    if (url == lastLink_.url && !lastLink_.failed) newly = lastLink_.failed = true;
  }
  return newly;
}
std::string App::Identifier() { return Engine::Current().app().Identifier(); }
NetworkReachability App::InternetReachability() {
  return Engine::Current().app().InternetReachability();
}

void Screen::SetNeverSleep() { Engine::Current().app().SetNeverSleep(true); }
bool Screen::neverSleep() { return Engine::Current().app().neverSleep(); }
int Screen::width() { return Engine::Current().input().screenWidth; }
int Screen::height() { return Engine::Current().input().screenHeight; }

double Time::time() { return Engine::Current().time(); }
// Inside a fixed step this is fixedDeltaTime, so the same movement code works from Update and
// FixedUpdate.
double Time::deltaTime() { return Engine::Current().deltaTime(); }
double Time::unscaledTime() { return Engine::Current().unscaledTime(); }
double Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
double Time::fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
double Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(double scale) { Engine::Current().SetTimeScale(scale); }
long Time::frameCount() { return Engine::Current().frameCount(); }
unsigned Time::tickCount() { return Engine::Current().tickCount(); }

void Scenes::Load(std::string_view name) { Engine::Current().LoadScene(name); }
void Scenes::Load(int buildIndex) { Engine::Current().LoadScene(buildIndex); }
// Refers to the engine's own string, which still names the old scene after Load until the load
// applies at the frame's end.
const std::string& Scenes::activeName() { return Engine::Current().activeSceneName(); }
int Scenes::activeIndex() { return Engine::Current().activeSceneIndex(); }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }
// The index is a place in the current list, not a finger's identity: once touch 0 ends and is
// erased, the former touch 1 answers to 0.
Touch Input::GetTouch(int index) {
  auto& t = state().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    throw std::out_of_range("touch " + std::to_string(index) + " asked for, but " +
                            std::to_string(t.size()) + " touches are down");
  }
  return t[index];
}
bool Input::GetKey(Key k) { return state().keys[static_cast<int>(k)]; }
bool Input::GetKeyDown(Key k) { return state().keysDown[static_cast<int>(k)]; }
float Input::GetAxis(GamepadAxis a) { return state().axes[static_cast<int>(a)]; }
bool Input::GetButton(GamepadButton b) { return state().buttons[static_cast<int>(b)]; }
bool Input::GetButtonDown(GamepadButton b) {
  return state().buttonsDown[static_cast<int>(b)];
}
void Input::Rumble(float strength, float seconds) {
  InputState& in = state();
  if (!in.gamepadConnected || !in.gamepadCanRumble) return;
  // Overlapping requests merge by taking each maximum separately: 0.8 for 0.1 s and 0.3 for 0.5 s
  // become 0.8 for 0.5 s.
  in.rumbleStrength = std::max(in.rumbleStrength, strength);
  in.rumbleSeconds = std::max(in.rumbleSeconds, seconds);
}

const char* KeyName(Key k) {
  // Takes the second column of ENGINE_KEYS; a key's value is its position in that list.
  static constexpr const char* kNames[] = {
#define ENGINE_KEY_NAME(name, shown) shown,
      ENGINE_KEYS(ENGINE_KEY_NAME)
#undef ENGINE_KEY_NAME
  };
  const int i = static_cast<int>(k);
  return i >= 0 && i < static_cast<int>(Key::Count) ? kNames[i] : "?";
}

const char* GamepadButtonName(GamepadButton b) {
  static constexpr const char* kNames[] = {
      "a",    "b",      "x",      "y",       "leftshoulder", "rightshoulder", "start", "back",
      "dpup", "dpdown", "dpleft", "dpright", "leftstick",    "rightstick",    "guide"};
  // Catches a missing or extra name, but not two swapped ones: the order must be kept in step with
  // GamepadButton by hand.
  static_assert(std::size(kNames) == static_cast<std::size_t>(GamepadButton::Count));
  const int i = static_cast<int>(b);
  return i >= 0 && i < static_cast<int>(GamepadButton::Count) ? kNames[i] : "?";
}
Vec3 Input::acceleration() { return state().tilt; }
Vec2 Input::mousePosition() { return state().mousePosition; }
float Input::mouseWheel() { return state().mouseWheel; }
InputState& Input::state() { return Engine::Current().input(); }

// Clears what lasts a single frame, so it must run after the game has read its input. Held keys,
// buttons and axes stay as they are.
void InputState::EndFrame() {
  keysDown.fill(false);
  buttonsDown.fill(false);
  gamepadPlugged = gamepadUnplugged = false;
  mouseWheel = 0.0f;
  // Erasing comes before the loop below, which would overwrite Ended and Canceled with Stationary
  // and leave lifted fingers in the list.
  std::erase_if(touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches) {
    // A finger that sends nothing new next frame then reads as resting, instead of repeating its
    // last movement.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }
}

}  // namespace engine
