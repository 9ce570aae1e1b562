#include "platform/window/VirtualPad.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace window {

VirtualPad::~VirtualPad() {
  Unplug();
  if (!subsystem_) return;
  // SDL outlives the pad (a window or another pad may still hold it): its watch must go first.
  SDL_DelEventWatch(&VirtualPad::Watch, this);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::Plug() {
  if (joystick_) return;
  if (!subsystem_) {
    // A script plays without focus on any window; its pad must still count.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      throw std::runtime_error(std::string("cannot start SDL's game controllers: ") +
                               SDL_GetError());
    }
    subsystem_ = true;
    SDL_AddEventWatch(&VirtualPad::Watch, this);
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Trelvane virtual pad";
  desc.userdata = this;
  desc.Rumble = &VirtualPad::Rumble;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0)
    throw std::runtime_error(std::string("cannot plug the virtual pad: ") + SDL_GetError());
  instance_ = SDL_JoystickGetDeviceInstanceID(index);
  // Held open here so that its buttons can be set; the game opens it as a controller.
  joystick_ = SDL_JoystickOpen(index);
  if (!joystick_) {
    SDL_JoystickDetachVirtual(index);
    throw std::runtime_error(std::string("cannot open the virtual pad: ") + SDL_GetError());
  }
  // SDL announced it while attaching, before its id was known here: announced again.
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = index;
  events_.push_back(added);
  // The triggers rest at their low end.
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  Update();
}

int VirtualPad::deviceIndex() const {
  if (!joystick_) return -1;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == instance_) return i;
  return -1;
}

void VirtualPad::Unplug() {
  if (!joystick_) return;
  const int index = deviceIndex();
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  if (index >= 0) SDL_JoystickDetachVirtual(index);
  Update();
  instance_ = -1;
}

void VirtualPad::SetButton(const std::string& name, bool down) {
  const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
  if (b == SDL_CONTROLLER_BUTTON_INVALID)
    throw std::invalid_argument("no gamepad button is called \"" + name + "\"");
  if (!joystick_) throw std::logic_error("the virtual pad is not plugged in");
  SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
  Update();
}

void VirtualPad::SetAxis(const std::string& name, float value) {
  const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name.c_str());
  if (a == SDL_CONTROLLER_AXIS_INVALID)
    throw std::invalid_argument("no gamepad axis is called \"" + name + "\"");
  if (!joystick_) throw std::logic_error("the virtual pad is not plugged in");
  const bool trigger =
      a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // A trigger's raw axis runs over the whole range; the controller reads its top half.
  const float raw = trigger ? value * 2.0f - 1.0f : value;
  const auto v = static_cast<Sint16>(std::lround(std::clamp(raw, -1.0f, 1.0f) * 32767.0f) -
                                     (raw <= -1.0f ? 1 : 0));
  SDL_JoystickSetVirtualAxis(joystick_, a, v);
  Update();
}

void VirtualPad::Update() {
  // Turns the set state into events now, so a press and a release made
  // between two frames both arrive.
  SDL_GameControllerUpdate();
  // Nobody else may read SDL's queue (a headless run): the pad's copies are
  // taken by the watch, so the queue's are dropped when no window reads it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
}

bool VirtualPad::Ours(const SDL_Event& e) const {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      return SDL_JoystickGetDeviceInstanceID(e.cdevice.which) == instance_;
    case SDL_CONTROLLERDEVICEREMOVED:
      return e.cdevice.which == instance_;
    case SDL_CONTROLLERAXISMOTION:
      return e.caxis.which == instance_;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return e.cbutton.which == instance_;
    default:
      return false;
  }
}

int VirtualPad::Watch(void* self, SDL_Event* event) {
  auto* pad = static_cast<VirtualPad*>(self);
  if (pad->instance_ >= 0 && pad->Ours(*event)) pad->events_.push_back(*event);
  return 0;
}

int VirtualPad::Rumble(void* self, Uint16 low, Uint16 high) {
  auto* pad = static_cast<VirtualPad*>(self);
  ++pad->rumbles_;
  pad->lastRumble_ = std::max(low, high) / 65535.0f;
  return 0;
}

std::vector<SDL_Event> VirtualPad::TakeEvents() {
  std::vector<SDL_Event> out = std::move(events_);
  events_.clear();
  return out;
}

}  // namespace window
