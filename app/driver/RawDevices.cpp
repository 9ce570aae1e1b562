/*
 * Turns script commands into SDL events and hands them to a translator that writes the run's input
 * state. Each device action first calls Activate, which makes the run ready, then sends its events
 * through Feed; pad actions change the virtual pad and collect the resulting events with FeedPad.
 * BeforeFrame closes the batch gathered since the last frame and dispatches pointers. The
 * translator and both flags belong to one run, while the pad outlives it, so RunStarting and
 * RunEnding must bracket every run.
 */
#include "app/driver/RawDevices.h"

#include <stdexcept>

#include "app/driver/CommandError.h"

namespace driver {

// A fresh translator means that no key or button held in the last run carries over. The pad is
// left as it is; clearing active_ makes the next Activate announce it again.
void RawDevices::RunStarting(engine::Engine&) {
  translator_ = std::make_unique<window::InputTranslator>();
  pointers_.Reset();
  active_ = begun_ = false;
}

void RawDevices::RunEnding() {
  translator_.reset();
  pointers_.Reset();
  active_ = begun_ = false;
}

void RawDevices::Activate(engine::Engine& run, const ScreenSize& screen) {
  // RunEnding drops the translator, and Feed uses it unchecked, so it must exist from here on.
  if (!translator_) translator_ = std::make_unique<window::InputTranslator>();
  translator_->SetScreen(screen.width, screen.height, screen.pixelScale);
  // The screen size is refreshed on each call, but the rest happens once per run.
  if (active_) return;
  active_ = true;
  if (pad_.plugged()) {
    // The pad stays plugged in across runs; a new run finds it as a game finds
    // a pad that was there before it started.
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = pad_.deviceIndex();
    // The result is dropped on purpose: events still queued in the pad date from before this run
    // knew of it. The run hears only of the pad being added.
    pad_.TakeEvents();
    Feed(run, added);
  }
}

// Needs Activate to have run. BeginEvents comes once, before the first event of a frame, however
// many commands send events. The listener hears the event before the translator handles it.
void RawDevices::Feed(engine::Engine& run, const SDL_Event& event) {
  if (!begun_) {
    translator_->BeginEvents(run.input());
    begun_ = true;
  }
  if (listener_) listener_(event);
  translator_->Handle(event, run.input());
}

void RawDevices::FeedPad(engine::Engine& run) {
  for (const SDL_Event& e : pad_.TakeEvents()) Feed(run, e);
}

void RawDevices::BeforeFrame(engine::Engine& run, const ScreenSize& screen, double dt) {
  if (!active_) return;
  translator_->SetScreen(screen.width, screen.height, screen.pixelScale);
  FeedPad(run);
  engine::InputState& in = run.input();
  // A frame without events still gets its BeginEvents, so that EndEvents below always closes a
  // begun batch. Clearing begun_ lets the next event open the batch of the following frame.
  if (!begun_) translator_->BeginEvents(in);
  begun_ = false;
  translator_->EndEvents(in, dt);
  translator_->PlayRumble(in);
  // Last, because pointers are dispatched from the input that EndEvents has completed.
  pointers_.Dispatch(run);
}

void RawDevices::Key(engine::Engine& run, const ScreenSize& screen, const std::string& name,
                     Press press) {
  // Name and scancode are both settled before Activate, so a bad name leaves the devices
  // untouched.
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) throw CommandError("no key is called \"" + name + "\"");
  // Without a window SDL has no keyboard map, but the key names are scancode names too.
  SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
  if (code == SDL_SCANCODE_UNKNOWN) code = SDL_GetScancodeFromKey(key);
  if (code == SDL_SCANCODE_UNKNOWN)
    throw CommandError("the key \"" + name + "\" has no place on the keyboard");
  Activate(run, screen);
  SDL_Event e{};
  e.key.keysym.sym = key;
  e.key.keysym.scancode = code;
  // Tap passes both tests, so its press and release land in the same frame's batch.
  if (press != Press::Up) {
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    Feed(run, e);
  }
  if (press != Press::Down) {
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Feed(run, e);
  }
}

void RawDevices::Mouse(engine::Engine& run, const ScreenSize& screen, float x, float y,
                       Press press) {
  // The motion goes first, so the pointer is already in place when the button changes. Fractions
  // are cut off: 10.7 becomes 10.
  Activate(run, screen);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = static_cast<Sint32>(x);
  move.motion.y = static_cast<Sint32>(y);
  Feed(run, move);
  if (press == Press::Move) return;
  SDL_Event e{};
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<Sint32>(x);
  e.button.y = static_cast<Sint32>(y);
  e.button.clicks = 1;
  if (press != Press::Up) {
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    Feed(run, e);
  }
  if (press != Press::Down) {
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    Feed(run, e);
  }
}

void RawDevices::Finger(engine::Engine& run, const ScreenSize& screen, int finger, Press press,
                        double x, double y) {
  Activate(run, screen);
  SDL_Event e{};
  e.type = press == Press::Down ? SDL_FINGERDOWN : press == Press::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window: x 640 on a screen 1280 wide is sent as
  // 0.5.
  e.tfinger.x = static_cast<float>(x / screen.width);
  e.tfinger.y = static_cast<float>(y / screen.height);
  e.tfinger.pressure = press == Press::Up ? 0.0f : 1.0f;
  Feed(run, e);
}

void RawDevices::PlugQuietly(engine::Engine& run, const ScreenSize& screen) {
  // Before the plugged test, so that a pad left in from an earlier run is announced to this one
  // before its first button or axis event.
  Activate(run, screen);
  if (pad_.plugged()) return;
  try {
    pad_.Plug();
  } catch (const std::runtime_error& e) {
    throw CommandError(e.what());
  }
  // Seen at once, so that a press that follows reaches the open pad.
  FeedPad(run);
}

// The script's own plug command is strict about a pad already in; PlugQuietly, used by buttons and
// axes, accepts one.
void RawDevices::Plug(engine::Engine& run, const ScreenSize& screen) {
  if (pad_.plugged()) throw CommandError("the virtual pad is plugged in already");
  PlugQuietly(run, screen);
}

void RawDevices::Unplug(engine::Engine& run, const ScreenSize& screen) {
  if (!pad_.plugged()) throw CommandError("the virtual pad is not plugged in");
  // A pad kept from an earlier run is announced here first, so the run never sees a removal
  // without an arrival.
  Activate(run, screen);
  pad_.Unplug();
  FeedPad(run);
}

void RawDevices::PadButton(engine::Engine& run, const ScreenSize& screen, const std::string& name,
                           Press press) {
  // Checked before plugging, so a misspelt name does not plug the pad in as a side effect.
  if (SDL_GameControllerGetButtonFromString(name.c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
    throw CommandError("no gamepad button is called \"" + name + "\"");
  PlugQuietly(run, screen);
  if (press != Press::Up) pad_.SetButton(name, true);
  if (press != Press::Down) pad_.SetButton(name, false);
  FeedPad(run);
}

void RawDevices::PadAxis(engine::Engine& run, const ScreenSize& screen, const std::string& name,
                         float value) {
  if (SDL_GameControllerGetAxisFromString(name.c_str()) == SDL_CONTROLLER_AXIS_INVALID)
    throw CommandError("no gamepad axis is called \"" + name + "\"");
  PlugQuietly(run, screen);
  // The value is only set on the pad here; FeedPad then brings the event it causes to the run.
  pad_.SetAxis(name, value);
  FeedPad(run);
}

}  // namespace driver
