// The player's actions: press, call, drive, autopilot, touch, enter, exit,
// contact, teleport, and the raw devices: key, mouse, pad, pad-axis.
#include <cmath>

#include "app/driver/Autopilot.h"
#include "app/driver/CommandError.h"
#include "app/driver/CommandTable.h"
#include "app/driver/Limits.h"
#include "app/driver/Numbers.h"
#include "app/driver/Session.h"
#include "app/driver/Targets.h"
#include "game/state/Keys.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"

namespace driver {
namespace {

// The screen that the coordinates of the began, moved, stationary and ended touches are written
// for; Touch scales them to the real one.
constexpr engine::Vec2 kScriptScreen{1280.0f, 720.0f};
constexpr double kFrame = 1.0 / 60;
// A thousand times the longest drive a script may ask for, so the hold does not run out before
// Drive lets go.
constexpr double kHoldUntilReleased = 1e9;  // game seconds
constexpr double kAutopilotLimit = 600;     // game seconds

struct HandlerCall {
  std::string cls, name;
  std::string shown;  // CLASS.HANDLER
  const engine::HandlerInfo* handler;
  // Empty when the script wrote no INT, which Call and Press treat differently.
  std::optional<int> value;
};

// CLASS.HANDLER [INT], checked against the class's name table.
HandlerCall ReadHandler(const Args& a) {
  // The class and handler names are checked before any object is looked up, so a misspelt name is
  // reported as such and not as a missing target or button.
  auto [cls, name] = Targets::SplitMember(a.Text(0));
  const engine::HandlerInfo* h = Targets::Class(cls).FindHandler(name);
  if (!h) throw CommandError(cls + " has no handler " + name);
  HandlerCall call{cls, name, cls + "." + name, h, std::nullopt};
  if (a.Has(1)) call.value = a.Whole(1);
  return call;
}

std::optional<Query> Call(Context& c, const Args& a) {
  const HandlerCall call = ReadHandler(a);
  // The INT must be there exactly when the handler takes one. Press is looser: without an INT it
  // accepts a binding with whatever argument.
  if (call.handler->takesInt && !call.value) throw CommandError(call.shown + " takes an int");
  if (!call.handler->takesInt && call.value) throw CommandError(call.shown + " takes no int");
  // Goes straight to the component, with no button involved, and reaches inactive objects too.
  engine::Component& target = Targets(c.session.run()).Component(call.cls, Reach::LiveOrInactive);
  try {
    call.handler->invoke(target, call.value.value_or(0));
  } catch (const std::exception& e) {
    throw CommandError(call.shown + " failed: " + e.what());
  }
  return std::nullopt;
}

bool Binds(const ui::Button& b, const std::string& cls, const std::string& handler,
           std::optional<int> value) {
  // One matching binding is enough. Bindings whose target is gone are skipped, and the class name
  // must be equal to the target's own, so naming a base class does not match.
  for (const ui::ButtonBinding& binding : b.onClick) {
    const engine::Component* target = binding.target.get();
    if (target && target->Type().name == cls && binding.handler == handler &&
        (!value || binding.arg == value)) {
      return true;
    }
  }
  return false;
}

std::optional<Query> Press(Context& c, const Args& a) {
  const HandlerCall call = ReadHandler(a);
  ui::Button* button = nullptr;
  // Keeps the first fitting button of the walk; later ones are passed over by the !button test,
  // since the walk itself is not cut short.
  c.session.run().ForEachObject(
      [&](engine::GameObject& g) {
        for (ui::Button* b : g.GetComponents<ui::Button>()) {
          if (!button && b->enabled() && b->interactable &&
              Binds(*b, call.cls, call.name, call.value)) {
            button = b;
          }
        }
      },
      false);
  // The button may still refuse the press, and that gives the script the same error as finding
  // none.
  if (!button || !button->Press()) {
    throw CommandError("no active interactable button is bound to " + call.shown);
  }
  return std::nullopt;
}

std::optional<Query> Touch(Context& c, const Args& a) {
  // Indexed by the position of the word in the usage string in AddPlayerCommands, so both must
  // keep the same order: began is 0, ended is 3, and down, move and up follow as 4 to 6.
  static constexpr engine::TouchPhase kPhases[] = {
      engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Stationary,
      engine::TouchPhase::Ended};
  // The usage string marks DX and DY as optional one by one; this makes them come together or not
  // at all.
  if (a.Has(4) != a.Has(5)) throw CommandError("usage: touch ID PHASE X Y [DX DY]");
  const int id = a.Whole(0);
  if (a.Choice(1) >= 4) {
    // A finger on the screen, read by the device translator as the window reads one.
    static constexpr RawDevices::Press kPresses[] = {RawDevices::Press::Down,
                                                     RawDevices::Press::Move, RawDevices::Press::Up};
    if (a.Has(4)) throw CommandError("touch ID down|move|up X Y takes no DX DY");
    if (id < 1) throw CommandError("the finger ID must be 1 or more, not " + a.At(0).raw);
    // Choices 4, 5 and 6 become indices 0, 1 and 2. The coordinates go on unscaled, along with the
    // screen they are to be read against.
    c.session.devices().Finger(c.session.run(), c.session.Screen(), id, kPresses[a.Choice(1) - 4],
                               a.Number(2), a.Number(3));
    return std::nullopt;
  }
  const engine::TouchPhase phase = kPhases[a.Choice(1)];
  const auto pair = [&](std::size_t i) {
    return engine::Vec2(static_cast<float>(a.Number(i)), static_cast<float>(a.Number(i + 1)));
  };
  const engine::Vec2 point = pair(2);
  std::optional<engine::Vec2> delta;
  if (a.Has(4)) delta = pair(4);
  engine::InputState& input = c.session.run().input();
  // Scripts speak of a 1280x720 screen; a window of another size sees the same spot.
  const engine::Vec2 scale(input.screenWidth / kScriptScreen.x,
                           input.screenHeight / kScriptScreen.y);
  const engine::Vec2 at = scale * point;
  engine::Touch* t = nullptr;
  for (engine::Touch& existing : input.touches) {
    if (existing.fingerId == id) t = &existing;
  }
  // A finger not seen yet is added at the point itself, whatever its phase, so without DX DY its
  // delta below comes out as zero.
  if (!t) {
    input.touches.push_back(engine::Touch{id, phase, at, engine::Vec2(0.0f)});
    t = &input.touches.back();
  }
  // Must come before the position is overwritten, because a delta the script leaves out is the
  // distance from the old position. A given one is scaled like the point.
  t->deltaPosition = delta ? scale * *delta : at - t->position;
  t->position = at;
  t->phase = phase;
  return std::nullopt;
}

std::optional<Query> Teleport(Context& c, const Args& a) {
  const engine::Vec3 to(static_cast<float>(a.Number(1)), static_cast<float>(a.Number(2)),
                        static_cast<float>(a.Number(3)));
  const std::optional<double> yaw = a.Has(4) ? std::optional<double>(a.Number(4)) : std::nullopt;
  engine::GameObject& g = Targets(c.session.run()).Resolve(a.Text(0), Reach::LiveOrInactive);
  // A yaw replaces the whole rotation with a turn about the up axis, dropping any pitch or roll;
  // without one the rotation stays as it was.
  if (yaw) {
    g.transform().SetPositionAndRotation(to,
                                         engine::AngleAxis(static_cast<float>(*yaw), engine::kUp));
  } else {
    g.transform().SetPosition(to);
  }
  return std::nullopt;
}

float InRange(const Args& a, std::size_t i, float lo, float hi) {
  return static_cast<float>(a.NumberWithin(i, lo, hi));
}

std::optional<Query> Drive(Context& c, const Args& a) {
  const float throttle = InRange(a, 0, 0, 1), steer = InRange(a, 1, -1, 1),
              brake = InRange(a, 2, 0, 1);
  const double seconds = a.NumberWithin(3, 0, limits::kMaxSeconds);
  // Held through a Ref and tested again after stepping, since the frames may end the scene and the
  // truck with it.
  const engine::Ref<vehicle::VehicleController> truck(&static_cast<vehicle::VehicleController&>(
      Targets(c.session.run()).Component("VehicleController", Reach::LiveOnly)));
  // Held over every device until let go below, however the game clock runs meanwhile.
  truck->SetScriptedInput(throttle, steer, brake, kHoldUntilReleased);
  // Rounds up to whole frames: 0.51 seconds is 30.6 frames and makes 31. The small subtraction
  // keeps a quotient that lands a hair above a whole number from costing an extra frame. Zero
  // seconds makes no frame at all.
  const long frames = static_cast<long>(std::ceil(seconds / kFrame - 1e-9));
  try {
    for (long i = 0; i < frames; ++i) c.session.Step(kFrame);
  } catch (...) {
    // A step that throws must not leave the scripted input holding the truck, so it is let go here
    // as well before the error travels on.
    if (truck) truck->SetScriptedInput(0, 0, 0, 0);
    throw;
  }
  if (truck) truck->SetScriptedInput(0, 0, 0, 0);
  return std::nullopt;
}

std::optional<Query> RunAutopilot(Context& c, const Args& a) {
  const double max = a.NumberWithin(0, 0, limits::kMaxSeconds, kAutopilotLimit);
  // The range above lets 0 through, so it is refused here. A missing MAX takes the default of 600
  // and never gets this far, which is why At(0) can be read.
  if (max <= 0) throw CommandError("MAX must be more than 0, not " + a.At(0).raw);
  // Called for its effect alone: the settings can be read before the first start, but the
  // autopilot needs a run.
  c.session.run();
  const int level = c.session.prefs().GetInt(game::keys::Level, 0);
  std::optional<Route> route = c.session.RouteOf(level);
  if (!route) throw CommandError("there is no route data for level " + std::to_string(level));
  Autopilot(c.session, std::move(*route)).Drive(max);
  return std::nullopt;
}

// The two objects a trigger or contact command names; both must be active.
std::pair<engine::GameObject*, engine::GameObject*> Pair(Context& c, const Args& a) {
  const Targets targets(c.session.run());
  engine::GameObject* sides[2];
  for (std::size_t i = 0; i < 2; ++i) {
    // Side 0 is the TARGET and side 1 the ZONE or OTHER, and they are handed on in that order.
    sides[i] = &targets.Resolve(a.Text(i), Reach::LiveOnly);
    if (!sides[i]->activeInHierarchy()) {
      throw CommandError(a.At(i).raw + " is not active in the hierarchy");
    }
  }
  return {sides[0], sides[1]};
}

std::optional<Query> Trigger(Context& c, const Args& a, Contacts::Trigger kind) {
  auto [x, y] = Pair(c, a);
  c.session.contacts().TriggerEvent(kind, *x, *y);
  return std::nullopt;
}

std::optional<Query> Contact(Context& c, const Args& a) {
  auto [x, y] = Pair(c, a);
  c.session.contacts().ContactStep(*x, *y);
  return std::nullopt;
}

RawDevices::Press PressOf(const Args& a, std::size_t i) {
  // In the order of the usage strings: down, up, tap or click, move. Only mouse lists a fourth
  // word, so key and pad cannot reach Move.
  static constexpr RawDevices::Press kPresses[] = {RawDevices::Press::Down, RawDevices::Press::Up,
                                                   RawDevices::Press::Tap, RawDevices::Press::Move};
  return kPresses[a.Choice(i)];
}

std::optional<Query> Key(Context& c, const Args& a) {
  c.session.devices().Key(c.session.run(), c.session.Screen(), a.Text(0), PressOf(a, 1));
  return std::nullopt;
}

std::optional<Query> Mouse(Context& c, const Args& a) {
  const auto x = static_cast<float>(a.Number(0)), y = static_cast<float>(a.Number(1));
  c.session.devices().Mouse(c.session.run(), c.session.Screen(), x, y, PressOf(a, 2));
  return std::nullopt;
}

std::optional<Query> Pad(Context& c, const Args& a) {
  c.session.devices().PadButton(c.session.run(), c.session.Screen(), a.Text(0), PressOf(a, 1));
  return std::nullopt;
}

std::optional<Query> PadAxis(Context& c, const Args& a) {
  const std::string& axis = a.Text(0);
  // The two triggers go from 0 to 1 and any other axis name from -1 to 1, so -0.5 is refused for
  // lefttrigger here, before the device sees it.
  const bool trigger = axis == "lefttrigger" || axis == "righttrigger";
  const float value = InRange(a, 1, trigger ? 0.0f : -1.0f, 1.0f);
  c.session.devices().PadAxis(c.session.run(), c.session.Screen(), axis, value);
  return std::nullopt;
}

}  // namespace

// The order of the words between bars is what Choice counts by, so changing it means changing
// kPhases or the kPresses tables too. The flag is true just for the command that returns a Query.
void AddPlayerCommands(CommandTable& t) {
  t.Add("press CLASS.HANDLER [INT]", false, Press);
  t.Add("call CLASS.HANDLER [INT]", false, Call);
  t.Add("drive THROTTLE STEER BRAKE SECONDS", false, Drive);
  t.Add("autopilot [MAX]", false, RunAutopilot);
  t.Add("touch ID began|moved|stationary|ended|down|move|up X Y [DX] [DY]", false, Touch);
  t.Add("enter TARGET ZONE", false,
        [](Context& c, const Args& a) { return Trigger(c, a, Contacts::Trigger::Enter); });
  t.Add("exit TARGET ZONE", false,
        [](Context& c, const Args& a) { return Trigger(c, a, Contacts::Trigger::Exit); });
  t.Add("contact TARGET OTHER", false, Contact);
  t.Add("teleport TARGET X Y Z [YAW]", false, Teleport);
  t.Add("key NAME down|up|tap", false, Key);
  t.Add("mouse X Y down|up|click|move", false, Mouse);
  t.Add("pad BUTTON down|up|tap", false, Pad);
  t.Add("pad plug", false, [](Context& c, const Args&) -> std::optional<Query> {
    c.session.devices().Plug(c.session.run(), c.session.Screen());
    return std::nullopt;
  });
  t.Add("pad unplug", false, [](Context& c, const Args&) -> std::optional<Query> {
    c.session.devices().Unplug(c.session.run(), c.session.Screen());
    return std::nullopt;
  });
  t.Add("pad rumbles", true, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.run();
    return Query{a.Echo(), std::to_string(c.session.devices().pad().rumbles())};
  });
  t.Add("pad-axis AXIS VALUE", false, PadAxis);
}

}  // namespace driver
