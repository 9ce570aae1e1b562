/*
 * Collects one frame's SDL events into the engine's input state. A frame runs BeginEvents, then
 * Handle for each event, then EndEvents, with SetScreen giving the size that positions are
 * converted by. Mouse and finger events share Down, Move and Up, which edit the touch list; an end
 * or a press that would hide an earlier phase waits in deferred_ or pendingDowns_ for the next
 * BeginEvents. Pad events count only when they come from the front of controllers_. EndEvents
 * finally merges keys, stick and mouse drag into one tilt vector.
 */
#include "platform/window/InputTranslator.h"

#include <algorithm>
#include <cmath>

namespace window {
namespace {

using engine::Key;

struct KeyBinding {
  SDL_Scancode code;
  Key key;
};
constexpr KeyBinding kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_GRAVE, Key::Grave},
};
// Letters, digits and function keys run in order in both tables.
struct KeyRun {
  // The scancodes from here on, count of them without a gap, match keys[0] onward.
  SDL_Scancode first;
  const Key* keys;
  int count;
};
constexpr Key kLetters[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
                            Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
                            Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
// Zero comes last because SDL numbers its scancode after 9, as on the keyboard's top row.
constexpr Key kDigits[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5,
                           Key::Num6, Key::Num7, Key::Num8, Key::Num9, Key::Num0};
constexpr Key kFunctions[] = {Key::F1, Key::F2, Key::F3, Key::F4,  Key::F5,  Key::F6,
                              Key::F7, Key::F8, Key::F9, Key::F10, Key::F11, Key::F12};
// Each count must equal the length of its table, since MapKey uses it as the bound for indexing.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, kLetters, 26},
    {SDL_SCANCODE_1, kDigits, 10},
    {SDL_SCANCODE_F1, kFunctions, 12},
};

struct AxisBinding {
  SDL_GameControllerAxis sdl;
  engine::GamepadAxis axis;
  float sign;  // the engine's Y axes point up
};
constexpr AxisBinding kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, engine::GamepadAxis::LeftX, 1},
    {SDL_CONTROLLER_AXIS_LEFTY, engine::GamepadAxis::LeftY, -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, engine::GamepadAxis::RightX, 1},
    {SDL_CONTROLLER_AXIS_RIGHTY, engine::GamepadAxis::RightY, -1},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, engine::GamepadAxis::TriggerLeft, 1},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, engine::GamepadAxis::TriggerRight, 1},
};

struct ButtonBinding {
  SDL_GameControllerButton sdl;
  engine::GamepadButton button;
};
constexpr ButtonBinding kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, engine::GamepadButton::A},
    {SDL_CONTROLLER_BUTTON_B, engine::GamepadButton::B},
    {SDL_CONTROLLER_BUTTON_X, engine::GamepadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, engine::GamepadButton::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, engine::GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, engine::GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, engine::GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, engine::GamepadButton::Back},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, engine::GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, engine::GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, engine::GamepadButton::DpadRight},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, engine::GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, engine::GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_GUIDE, engine::GamepadButton::Guide},
};
// A stick or trigger pushed this far counts as the player using the pad.
constexpr float kPadUse = 0.5f;

// Axis values below this become exactly 0, which EndEvents reads as a stick at rest. A raw 3000 is
// about 0.09 and is dropped; 4000 is about 0.12 and passes unscaled.
constexpr float kDeadZone = 0.12f;
constexpr float kKeyTiltRate = 3.0f;  // full tilt from the keys in a third of a second

// The pointer leads into in.touches, so adding or removing a touch can invalidate it.
engine::Touch* FindTouch(engine::InputState& in, int finger) {
  for (engine::Touch& t : in.touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

int Index(Key k) {
  return static_cast<int>(k);
}

}  // namespace

InputTranslator::~InputTranslator() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

// Tries the single bindings first, then the runs by offset: the scancode for C is 2 past A, giving
// kLetters[2]. When nothing matches, key is left untouched and the result is false.
bool InputTranslator::MapKey(SDL_Scancode code, Key& key) {
  for (const KeyBinding& b : kKeys) {
    if (b.code == code) {
      key = b.key;
      return true;
    }
  }
  for (const KeyRun& run : kKeyRuns) {
    const int i = code - run.first;
    if (i >= 0 && i < run.count) {
      key = run.keys[i];
      return true;
    }
  }
  return false;
}

void InputTranslator::SetScreen(int pixelWidth, int pixelHeight, float pixelScale) {
  // At least 1, so that EndEvents can divide by half the width even when the window reports no
  // size.
  width_ = std::max(pixelWidth, 1);
  height_ = std::max(pixelHeight, 1);
  scale_ = pixelScale > 0 ? pixelScale : 1.0f;
}

// SDL counts y down from the top, the engine up from the bottom. With a scale of 2 and a height of
// 1440 pixels, window y 100 becomes 1440 - 200 = 1240.
engine::Vec2 InputTranslator::FromWindow(float x, float y) const {
  return {x * scale_, height_ - y * scale_};
}

engine::Vec2 InputTranslator::FromNormalized(float x, float y) const {
  return {x * width_, height_ - y * height_};
}

// Finishes the ends held back first, then starts the waiting presses. The engine must have had a
// frame since the last events, so that it has seen the Began phases and removed the ended touches.
void InputTranslator::BeginEvents(engine::InputState& in) {
  for (const Deferred& d : deferred_) {
    if (engine::Touch* t = FindTouch(in, d.finger)) {
      t->deltaPosition += d.position - t->position;
      t->position = d.position;
      t->phase = d.canceled ? engine::TouchPhase::Canceled : engine::TouchPhase::Ended;
    }
    // A mouse press already waiting keeps mouseDown set, since the button went down again after
    // this release.
    const bool pressedAgain = std::any_of(pendingDowns_.begin(), pendingDowns_.end(),
                                          [&](const PendingDown& p) { return p.finger == d.finger; });
    if (d.finger == kMouseFinger && !pressedAgain) in.mouseDown = false;
  }
  // Emptied before the loop below, which puts ends for the next frame into the same list.
  deferred_.clear();
  // The last frame removed the touches that ended, so the presses held back begin now.
  std::vector<PendingDown> downs = std::move(pendingDowns_);
  pendingDowns_.clear();
  for (const PendingDown& d : downs) {
    // Starting the press now would put two touches with one id in the list, so it waits another
    // frame.
    if (FindTouch(in, d.finger)) {
      pendingDowns_.push_back(d);  // the last press only ends in this frame
      continue;
    }
    in.touches.push_back({d.finger, engine::TouchPhase::Began, d.position, engine::Vec2(0.0f)});
    if (d.finger == kMouseFinger) in.mouseDown = !d.released;
    // The button or finger was let go while the press waited: it shows as Began now and ends in
    // the next BeginEvents.
    if (d.released) deferred_.push_back({d.finger, d.position, d.canceled});
  }
}

// Starts a touch, or queues the press if the same id is still on its way out. A second press of a
// touch that is simply held is ignored.
void InputTranslator::Down(engine::InputState& in, int finger, engine::Vec2 p) {
  if (const engine::Touch* t = FindTouch(in, finger)) {
    // Still ending from the last press: this one begins in the next frame.
    if (t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled ||
        std::any_of(deferred_.begin(), deferred_.end(),
                    [&](const Deferred& d) { return d.finger == finger; }))
      pendingDowns_.push_back({finger, p});
    return;
  }
  in.touches.push_back({finger, engine::TouchPhase::Began, p, engine::Vec2(0.0f)});
}

void InputTranslator::Move(engine::InputState& in, int finger, engine::Vec2 p) {
  // A waiting press follows the pointer until it is released, so it begins where the pointer is by
  // then.
  for (PendingDown& d : pendingDowns_)
    if (d.finger == finger && !d.released) d.position = p;
  engine::Touch* t = FindTouch(in, finger);
  if (!t || t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled)
    return;
  // Once the release is recorded, the touch stays put; BeginEvents applies the last step to the
  // release position.
  if (std::any_of(deferred_.begin(), deferred_.end(),
                  [&](const Deferred& d) { return d.finger == finger; }))
    return;
  // Deltas add up, as several motions can arrive in one frame: moves of 3 and 4 pixels give 7.
  t->deltaPosition += p - t->position;
  t->position = p;
  // A touch that moves in its first frame stays Began, or the game would miss the press.
  if (t->phase != engine::TouchPhase::Began) t->phase = engine::TouchPhase::Moved;
}

// Ends the newest press of this finger. A waiting press is looked at first, because a release that
// follows it belongs to it and not to the older touch still ending. Press, release, press, release
// within one frame thus gives Began, Ended, Began, Ended over four frames, provided the engine
// drops ended touches after each.
void InputTranslator::Up(engine::InputState& in, int finger, engine::Vec2 p, bool canceled) {
  for (PendingDown& d : pendingDowns_) {
    if (d.finger != finger || d.released) continue;
    d.released = true;
    d.canceled = canceled;
    d.position = p;
    return;
  }
  engine::Touch* t = FindTouch(in, finger);
  if (!t) return;
  if (t->phase == engine::TouchPhase::Began) {
    // The frame has not seen it go down yet: it ends in the next one.
    deferred_.push_back({finger, p, canceled});
    return;
  }
  t->deltaPosition += p - t->position;
  t->position = p;
  t->phase = canceled ? engine::TouchPhase::Canceled : engine::TouchPhase::Ended;
  if (finger == kMouseFinger) in.mouseDown = false;
}

// Maps SDL's finger to a small id, held until the finger lifts. With 1 and 3 taken, a new finger
// gets 2. Only a press allocates; motion or release of an unknown finger yields -1, which the
// callers skip.
int InputTranslator::FingerId(SDL_FingerID sdl, bool allocate) {
  auto it = fingers_.find(sdl);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  int id = 1;  // the smallest free one, as a phone numbers its fingers
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [&](const auto& kv) { return kv.second == id; }))
    ++id;
  fingers_.emplace(sdl, id);
  return id;
}

// Takes a device index, which can shift as pads come and go, and compares by instance id, which
// stays with the pad while it is connected.
void InputTranslator::OpenController(int deviceIndex, engine::InputState& in) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (std::any_of(controllers_.begin(), controllers_.end(),
                  [&](SDL_GameController* c) { return InstanceOf(c) == id; }))
    return;  // announced twice (at start and by its event)
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
    controllers_.push_back(c);
    in.gamepadConnected = true;
    in.gamepadPlugged = true;
    // Asks the front pad and not the new one, because rumble is played on the pad that drives.
    in.gamepadCanRumble = SDL_GameControllerHasRumble(controllers_.front()) == SDL_TRUE;
  }
}

void InputTranslator::OpenPresent(engine::InputState& in) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i, in);
}

SDL_JoystickID InputTranslator::InstanceOf(SDL_GameController* c) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
}

bool InputTranslator::Drives(SDL_JoystickID id) const {
  return !controllers_.empty() && InstanceOf(controllers_.front()) == id;
}

// Drives both motors equally: strength 0.5 becomes 32767 and 0.25 seconds become 250 ms. The ask
// is cleared even without a pad, so it can't go off later when one is plugged in.
void InputTranslator::PlayRumble(engine::InputState& in) {
  if (in.rumbleSeconds > 0.0f && !controllers_.empty()) {
    const auto strength = static_cast<Uint16>(std::clamp(in.rumbleStrength, 0.0f, 1.0f) * 65535);
    SDL_GameControllerRumble(controllers_.front(), strength, strength,
                             static_cast<Uint32>(in.rumbleSeconds * 1000));
  }
  in.rumbleStrength = in.rumbleSeconds = 0.0f;
}

void InputTranslator::Handle(const SDL_Event& ev, engine::InputState& in) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events under this id; taking them too would count each
      // finger twice.
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      in.mousePosition = FromWindow(ev.motion.x, ev.motion.y);
      if (in.mouseDown) Move(in, kMouseFinger, in.mousePosition);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      in.mousePosition = FromWindow(ev.button.x, ev.button.y);
      if (ev.button.button == SDL_BUTTON_RIGHT) rightDrag_ = down;
      if (ev.button.button != SDL_BUTTON_LEFT) break;
      if (down) {
        in.mouseDown = true;
        in.lastDevice = engine::Device::Pointer;
        Down(in, kMouseFinger, in.mousePosition);
      } else {
        Up(in, kMouseFinger, in.mousePosition, false);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      in.mouseWheel += ev.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
      in.lastDevice = engine::Device::Pointer;
      Down(in, FingerId(ev.tfinger.fingerId, true), FromNormalized(ev.tfinger.x, ev.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (int id = FingerId(ev.tfinger.fingerId, false); id > 0)
        Move(in, id, FromNormalized(ev.tfinger.x, ev.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (int id = FingerId(ev.tfinger.fingerId, false); id > 0) {
        Up(in, id, FromNormalized(ev.tfinger.x, ev.tfinger.y), false);
        // The id is free at once, even if its touch is still ending. A new finger that gets it is
        // then held back by Down.
        fingers_.erase(ev.tfinger.fingerId);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k;
      if (!MapKey(ev.key.keysym.scancode, k)) break;
      const bool down = ev.type == SDL_KEYDOWN;
      // Key repeats don't count as new presses; keysDown marks only the first one, while keys
      // follows the held state.
      if (down && !ev.key.repeat) in.keysDown[Index(k)] = true;
      in.keys[Index(k)] = down;
      if (down) in.lastDevice = engine::Device::Keyboard;
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For this event, which is a device index; for the removal below it is an instance id.
      OpenController(ev.cdevice.which, in);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Only the driving pad's going matters to the game; another one takes over.
      const bool wasDriving = Drives(ev.cdevice.which);
      std::erase_if(controllers_, [&](SDL_GameController* c) {
        const bool gone = InstanceOf(c) == ev.cdevice.which;
        if (gone) SDL_GameControllerClose(c);
        return gone;
      });
      if (!wasDriving) break;
      in.gamepadConnected = !controllers_.empty();
      in.gamepadUnplugged = true;
      in.gamepadCanRumble =
          in.gamepadConnected && SDL_GameControllerHasRumble(controllers_.front()) == SDL_TRUE;
      // The lost pad sends no more releases, so whatever it held would otherwise stay on. The next
      // pad starts from rest.
      in.axes.fill(0.0f);
      in.buttons.fill(false);
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (!Drives(ev.caxis.which)) break;
      for (const AxisBinding& a : kAxes) {
        if (a.sdl != ev.caxis.axis) continue;
        // SDL's range is -32768 to 32767, so the lowest value would fall just past -1 without the
        // clamp.
        float v = a.sign * std::max(ev.caxis.value / 32767.0f, -1.0f);
        if (std::abs(v) < kDeadZone) v = 0.0f;
        in.axes[static_cast<int>(a.axis)] = v;
        // Light stick movement still sets the axis but doesn't switch the device away from the
        // keyboard or pointer.
        if (std::abs(v) >= kPadUse) in.lastDevice = engine::Device::Gamepad;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (!Drives(ev.cbutton.which)) break;
      const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      for (const ButtonBinding& b : kButtons) {
        if (b.sdl != ev.cbutton.button) continue;
        const int i = static_cast<int>(b.button);
        // Must come before buttons[i] is updated, as the old state tells a new press from one
        // already held.
        if (down && !in.buttons[i]) in.buttonsDown[i] = true;
        in.buttons[i] = down;
      }
      if (down) in.lastDevice = engine::Device::Gamepad;
      break;
    }
    default:
      break;
  }
}

// Builds the tilt from the state the events left behind. A right-button drag overrides the stick,
// and a stick out of its dead zone overrides the keys.
void InputTranslator::EndEvents(engine::InputState& in, double dt) {
  in.screenWidth = width_;
  in.screenHeight = height_;
  const auto held = [&](Key k) { return in.keys[Index(k)]; };
  const float keyTarget = (held(Key::Right) || held(Key::D) ? 1.0f : 0.0f) -
                          (held(Key::Left) || held(Key::A) ? 1.0f : 0.0f);
  const float step = kKeyTiltRate * static_cast<float>(dt);
  // Eases towards the keys' target without overshooting: at 60 frames a second a step is 0.05, so
  // full tilt takes 20 frames. Opposite keys cancel out and let it return to 0.
  keyTilt_ += std::clamp(keyTarget - keyTilt_, -step, step);
  float x = keyTilt_;
  if (const float stick = in.axes[static_cast<int>(engine::GamepadAxis::LeftX)]; stick != 0.0f)
    x = stick;
  // The screen's middle is level and its edges are full tilt: x 960 of 1280 gives 0.5, which
  // becomes 0.35 after scaling.
  if (rightDrag_) x = (in.mousePosition.x - width_ * 0.5f) / (width_ * 0.5f);
  x = std::clamp(x, -1.0f, 1.0f) * kMaxTilt;
  // Keeps the vector at length 1, like gravity on a tipped device: x 0.7 gives z of about -0.71,
  // and level gives (0, 0, -1).
  in.tilt = {x, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - x * x))};
}

}  // namespace window
