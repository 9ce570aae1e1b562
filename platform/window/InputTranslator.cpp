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
    {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},          {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_L, Key::L},          {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_P, Key::P},          {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_F3, Key::F3},        {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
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
};

constexpr float kDeadZone = 0.12f;
constexpr float kKeyTiltRate = 3.0f;  // full tilt from the keys in a third of a second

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

bool InputTranslator::MapKey(SDL_Scancode code, Key& key) {
  for (const KeyBinding& b : kKeys) {
    if (b.code == code) {
      key = b.key;
      return true;
    }
  }
  return false;
}

void InputTranslator::SetScreen(int pixelWidth, int pixelHeight, float pixelScale) {
  width_ = std::max(pixelWidth, 1);
  height_ = std::max(pixelHeight, 1);
  scale_ = pixelScale > 0 ? pixelScale : 1.0f;
}

engine::Vec2 InputTranslator::FromWindow(float x, float y) const {
  return {x * scale_, height_ - y * scale_};
}

engine::Vec2 InputTranslator::FromNormalized(float x, float y) const {
  return {x * width_, height_ - y * height_};
}

void InputTranslator::BeginEvents(engine::InputState& in) {
  for (const Deferred& d : deferred_) {
    if (engine::Touch* t = FindTouch(in, d.finger)) {
      t->deltaPosition += d.position - t->position;
      t->position = d.position;
      t->phase = d.canceled ? engine::TouchPhase::Canceled : engine::TouchPhase::Ended;
    }
    if (d.finger == kMouseFinger) in.mouseDown = false;
  }
  deferred_.clear();
}

void InputTranslator::Down(engine::InputState& in, int finger, engine::Vec2 p) {
  if (FindTouch(in, finger)) return;  // still ending from the last press
  in.touches.push_back({finger, engine::TouchPhase::Began, p, engine::Vec2(0.0f)});
}

void InputTranslator::Move(engine::InputState& in, int finger, engine::Vec2 p) {
  engine::Touch* t = FindTouch(in, finger);
  if (!t || t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled)
    return;
  if (std::any_of(deferred_.begin(), deferred_.end(),
                  [&](const Deferred& d) { return d.finger == finger; }))
    return;
  t->deltaPosition += p - t->position;
  t->position = p;
  if (t->phase != engine::TouchPhase::Began) t->phase = engine::TouchPhase::Moved;
}

void InputTranslator::Up(engine::InputState& in, int finger, engine::Vec2 p, bool canceled) {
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

void InputTranslator::OpenController(int deviceIndex, engine::InputState& in) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
    controllers_.push_back(c);
    in.gamepadConnected = true;
  }
}

void InputTranslator::Handle(const SDL_Event& ev, engine::InputState& in) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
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
      Down(in, FingerId(ev.tfinger.fingerId, true), FromNormalized(ev.tfinger.x, ev.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (int id = FingerId(ev.tfinger.fingerId, false); id > 0)
        Move(in, id, FromNormalized(ev.tfinger.x, ev.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (int id = FingerId(ev.tfinger.fingerId, false); id > 0) {
        Up(in, id, FromNormalized(ev.tfinger.x, ev.tfinger.y), false);
        fingers_.erase(ev.tfinger.fingerId);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k;
      if (!MapKey(ev.key.keysym.scancode, k)) break;
      const bool down = ev.type == SDL_KEYDOWN;
      if (down && !ev.key.repeat) in.keysDown[Index(k)] = true;
      in.keys[Index(k)] = down;
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(ev.cdevice.which, in);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(controllers_, [&](SDL_GameController* c) {
        const bool gone =
            SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == ev.cdevice.which;
        if (gone) SDL_GameControllerClose(c);
        return gone;
      });
      in.gamepadConnected = !controllers_.empty();
      if (!in.gamepadConnected) {
        in.axes.fill(0.0f);
        in.buttons.fill(false);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      for (const AxisBinding& a : kAxes) {
        if (a.sdl != ev.caxis.axis) continue;
        float v = a.sign * std::max(ev.caxis.value / 32767.0f, -1.0f);
        if (std::abs(v) < kDeadZone) v = 0.0f;
        in.axes[static_cast<int>(a.axis)] = v;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const ButtonBinding& b : kButtons)
        if (b.sdl == ev.cbutton.button)
          in.buttons[static_cast<int>(b.button)] = ev.type == SDL_CONTROLLERBUTTONDOWN;
      break;
    default:
      break;
  }
}

void InputTranslator::EndEvents(engine::InputState& in, double dt) {
  in.screenWidth = width_;
  in.screenHeight = height_;
  const auto held = [&](Key k) { return in.keys[Index(k)]; };
  const float keyTarget = (held(Key::Right) || held(Key::D) ? 1.0f : 0.0f) -
                          (held(Key::Left) || held(Key::A) ? 1.0f : 0.0f);
  const float step = kKeyTiltRate * static_cast<float>(dt);
  keyTilt_ += std::clamp(keyTarget - keyTilt_, -step, step);
  float x = keyTilt_;
  if (const float stick = in.axes[static_cast<int>(engine::GamepadAxis::LeftX)]; stick != 0.0f)
    x = stick;
  if (rightDrag_) x = (in.mousePosition.x - width_ * 0.5f) / (width_ * 0.5f);
  x = std::clamp(x, -1.0f, 1.0f) * kMaxTilt;
  in.tilt = {x, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - x * x))};
}

}  // namespace window
