// Scripts played against a small scene of the test's own, line by line and
// output by output.
#include "app/driver/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace driver {
namespace {

// Gives scripts one field of each kind they may name: a reference, a list, an int, a float, a bool
// and a string, besides two class-wide values and four handlers. BuildScene puts one on an active
// object and one on an inactive object, so a lookup by class name has to choose between them.
class DriverProbe : public engine::Component {
  ENGINE_COMPONENT(DriverProbe)
 public:
  // Holds the sum that Bump and Add build up, and goes back to 0 with each start: a script that
  // adds 7, starts again and reads the total gets 0.
  static inline engine::RunStatic<int> total{0};
  static inline engine::RunStatic<std::string> note{std::string("start")};
  ENGINE_STATICS(total, note)

  engine::Ref<engine::GameObject> panel;
  // BuildScene fills this with a label and a null, so index 0 resolves, index 1 holds none and
  // index 2 is out of range. A target that names the list without an index is refused.
  std::vector<engine::Ref<engine::GameObject>> items;
  // The inactive probes are given 99 instead, so the number a script reads tells which instance
  // answered.
  int count = 3;
  float speed = 0.5f;
  bool on = true;
  std::string label = "two words";
  ENGINE_FIELDS(panel, items, count, speed, on, label)

  void Bump() { total = total + 1; }
  // The argument shows which button was pressed, since the two buttons bound here add 5 and 100.
  // In CallAndPress the total goes 1 (Bump), 11 (call with 10), 16 (press), 21 (press with 5).
  void Add(int n) { total = total + n; }
  // The exception must end as an error on the script's own line, with this text in it, and the
  // lines after it must still run.
  void Fail() { throw std::runtime_error("the probe broke"); }
  // Only asks for the load; the script has to let frames pass, as until-scene does, before the new
  // scene is there.
  void Next() { engine::Scenes::Load("Next"); }
  ENGINE_HANDLERS(Bump, Add, Fail, Next)
};

// Writes each trigger and contact callback it receives to the log.
class DriverSensor : public engine::Component {
  ENGINE_COMPONENT(DriverSensor)
 public:
  // The name logged is that of the object holding the collider, not the body. Zone therefore logs
  // "enter Cab", as the truck's collider sits on its child, while Truck's own sensor logs "enter
  // Zone".
  void OnTriggerEnter(physics::Collider& other) override { Note("enter", other.gameObject().name); }
  void OnTriggerExit(physics::Collider& other) override { Note("exit", other.gameObject().name); }
  // Unlike the trigger callbacks, a collision names the object with the body: Wall logs "touch
  // Truck", although the collider that met it is on Cab.
  void OnCollisionEnter(physics::Collision& c) override { Note("touch", c.gameObject->name); }
  void OnCollisionStay(physics::Collision& c) override { Note("stay", c.gameObject->name); }
  void Note(const std::string& what, const std::string& other) {
    engine::Log::Info(gameObject().name + " " + what + " " + other);
  }
};

// World: Panel (inactive) with Label; Probe (DriverProbe); a second, inactive
// DriverProbe; buttons bound to the probe; a truck tagged Player with a body,
// a trigger zone and a wall, far apart so that physics alone never meets them.
void BuildScene(engine::Engine& e) {
  engine::GameObject* world = e.CreateObject("World");
  // Label hangs under Panel, two levels below World, yet scripts reach it both as
  // World/Panel/Label and as World/Label, which shows that a path step may skip levels.
  engine::GameObject* panel = e.CreateObject("Panel", &world->transform());
  panel->AddComponent<ui::Text>()->text = "hidden";
  engine::GameObject* label = e.CreateObject("Label", &panel->transform());
  label->AddComponent<ui::Text>()->text = "300 Coins";
  // Switching off the parent is enough to make Label inactive in the hierarchy. Its text must stay
  // readable all the same, as Targets expects "300 Coins" from it.
  panel->SetActive(false);

  // Has to be created before Probe. If it came later, a lookup that simply took the first
  // DriverProbe would give 3 as well, and the preference for active objects would go untested.
  engine::GameObject* spare = e.CreateObject("Spare");
  spare->AddComponent<DriverProbe>()->count = 99;
  spare->SetActive(false);

  engine::GameObject* probeObject = e.CreateObject("Probe");
  auto* probe = probeObject->AddComponent<DriverProbe>();
  probe->panel = panel;
  // The null is deliberate: it lets a script tell an empty element from an index past the end, and
  // each has its own error message.
  probe->items = {label, nullptr};

  engine::GameObject* buttons = e.CreateObject("Buttons");
  // Comes before Go and is bound to the same handler, so a press that ignored interactable would
  // add 100 instead of 5. Asking for it outright with "press DriverProbe.Add 100" has to fail.
  engine::GameObject* off = e.CreateObject("Off", &buttons->transform());
  auto* offButton = off->AddComponent<ui::Button>();
  offButton->interactable = false;
  offButton->AddListener(*probe, "Add", 100);
  engine::GameObject* go = e.CreateObject("Go", &buttons->transform());
  go->AddComponent<ui::Button>()->AddListener(*probe, "Add", 5);
  // The button itself is enabled but its parent Panel is inactive, so "press DriverProbe.Bump"
  // finds nothing to press, while "call DriverProbe.Bump" works because it needs no button.
  engine::GameObject* hidden = e.CreateObject("Hidden", &panel->transform());
  hidden->AddComponent<ui::Button>()->AddListener(*probe, "Bump");

  engine::GameObject* truck = e.CreateObject("Truck");
  // The tag is what #Player looks up; messages and log lines still use the object's name, Truck.
  truck->tag = "Player";
  truck->transform().SetPosition({0, 0, 0});
  auto* body = truck->AddComponent<physics::Rigidbody>();
  // A kinematic body is not moved by gravity or forces, so the position stays at 0 0 0 until a
  // script teleports it, and can be compared exactly.
  body->isKinematic = true;
  truck->AddComponent<DriverSensor>();
  // The collider is on a child and not beside the body, so enter, exit and contact on #Player have
  // to find it further down in the hierarchy.
  engine::GameObject* cab = e.CreateObject("Cab", &truck->transform());
  cab->AddComponent<physics::BoxCollider>();
  engine::GameObject* zone = e.CreateObject("Zone");
  zone->transform().SetPosition({500, 0, 0});
  // Being a trigger is what lets enter and exit work on Zone and makes contact refuse it. Wall is
  // the reverse case: contact works there, and enter reports that neither side has a trigger.
  zone->AddComponent<physics::BoxCollider>()->isTrigger = true;
  zone->AddComponent<DriverSensor>();
  engine::GameObject* wall = e.CreateObject("Wall");
  wall->transform().SetPosition({-500, 0, 0});
  wall->AddComponent<physics::BoxCollider>();
  wall->AddComponent<DriverSensor>();
}

// Carries what a script printed, errors included, and the value Run returned: 0 when each line
// succeeded, 1 when at least one failed.
struct Played {
  std::string out;
  int status;
};

// Only an inactive probe.
void BuildSpareOnly(engine::Engine& e) {
  engine::GameObject* spare = e.CreateObject("Spare");
  spare->AddComponent<DriverProbe>()->count = 99;
  // With a collider on Spare and an active trigger on Zone, being inactive is the one thing that
  // stands in the way of "enter Spare Zone".
  spare->AddComponent<physics::BoxCollider>();
  spare->SetActive(false);
  e.CreateObject("Zone")->AddComponent<physics::BoxCollider>()->isTrigger = true;
}

// Each call makes its own session, so nothing saved or logged by one script reaches the next.
// Several start commands within one script do share the session, which is how saved settings can
// be followed across runs.
Played Play(const std::string& script, std::function<void(engine::Engine&)> first = BuildScene) {
  Session::Options options;
  // Registers the scenes for the engine it is handed. The one built by first has index 0 and is
  // the scene a script finds after start; Next and Other are there to be loaded or waited for.
  options.scenes = [first](engine::Engine& e) {
    e.AddScene(0, "Probe", first);
    e.AddScene(1, "Next", BuildSpareOnly);
    e.AddScene(2, "Other", BuildSpareOnly);
  };
  // The session and the stream are declared before the runner that is built on them, so they are
  // destroyed after it.
  Session session(std::move(options));
  std::ostringstream out;
  ScriptRunner runner(session, out);
  std::istringstream in(script);
  const int status = runner.Run(in);
  return {out.str(), status};
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// Script and output are C strings and end at the first zero byte, which is why the script with
// such a byte has a test of its own.
struct ScriptCase {
  const char* name;
  const char* script;
  const char* output;
  int status;
};

class ScriptCases : public testing::TestWithParam<ScriptCase> {};

// Compares the whole output, so an extra line, a missing one or a changed order fails as surely as
// a wrong value.
TEST_P(ScriptCases, PrintExactlyTheirLines) {
  const ScriptCase& c = GetParam();
  const Played p = Play(c.script);
  EXPECT_EQ(p.out, c.output);
  EXPECT_EQ(p.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, ScriptCases,
    testing::Values(
        ScriptCase{"Clock", "start\nscene\ntimescale\nframes 3 0.5\nexpect scene = Probe\n",
                   "scene = Probe\ntimescale = 1\n", 0},
        ScriptCase{
            "SavedSettingsBeforeAndAcrossRuns",
            "prefs set Score 305\nstart\nprefs get Score\nprefs set-string Name \"a \\\"b\\\"\"\n"
            "start\nprefs get-string Name\nprefs get Missing\n",
            "prefs Score = 305\nprefs Name = \"a \\\"b\\\"\"\nprefs Missing = 0\n", 0},
        ScriptCase{
            "Targets",
            "start\nget World/Panel active\nget World/Panel/Label active-in-hierarchy\n"
            "get World/Label text\nget @DriverProbe.panel/Label text\n"
            "get @DriverProbe.items[0] text\nget #Player position\nget @DriverProbe/.. active\n",
            "get World/Panel active = false\n"
            "get World/Panel/Label active-in-hierarchy = false\n"
            "get World/Label text = \"300 Coins\"\n"
            "get @DriverProbe.panel/Label text = \"300 Coins\"\n"
            "get @DriverProbe.items[0] text = \"300 Coins\"\n"
            "get #Player position = 0 0 0\n"
            "error: line 8: target @DriverProbe/.. does not resolve: Probe has no descendant "
            "named ..\n",
            1},
        ScriptCase{
            "TargetsThatDoNotResolve",
            "start\nget @DriverProbe.items[1] active\nget @DriverProbe.items[2] active\n"
            "get @DriverProbe.items active\nget @DriverProbe.count active\n"
            "get #Nobody active\nget World/Nothing active\nget @Nobody active\n",
            "error: line 2: target @DriverProbe.items[1] does not resolve: "
            "DriverProbe.items[1] holds none\n"
            "error: line 3: target @DriverProbe.items[2] does not resolve: "
            "DriverProbe.items[2] is out of range: the list holds 2\n"
            "error: line 4: target @DriverProbe.items does not resolve: DriverProbe.items is "
            "a list: name an element, as DriverProbe.items[0]\n"
            "error: line 5: target @DriverProbe.count does not resolve: DriverProbe.count "
            "does not hold an object (read it with value)\n"
            "error: line 6: target #Nobody does not resolve: no active object is tagged "
            "Nobody\n"
            "error: line 7: target World/Nothing does not resolve: World has no child named "
            "Nothing\n"
            "error: line 8: target @Nobody does not resolve: unknown class Nobody\n",
            1},
        ScriptCase{"ValuesAndStatics",
                   "start\nvalue DriverProbe.count\nvalue DriverProbe.speed\nvalue DriverProbe.on\n"
                   "value DriverProbe.label\nvalue DriverProbe.panel\nstatic DriverProbe.total\n"
                   "static DriverProbe.note\nstatic DriverProbe.nope\n",
                   "value DriverProbe.count = 3\nvalue DriverProbe.speed = 0.5\n"
                   "value DriverProbe.on = true\nvalue DriverProbe.label = \"two words\"\n"
                   "error: line 6: DriverProbe.panel is not a plain value: name what it holds as "
                   "@DriverProbe.panel\n"
                   "static DriverProbe.total = 0\nstatic DriverProbe.note = \"start\"\n"
                   "error: line 9: DriverProbe has no class-wide field nope\n",
                   1},
        ScriptCase{"CallAndPress",
                   "start\ncall DriverProbe.Bump\ncall DriverProbe.Add 10\npress DriverProbe.Add\n"
                   "press DriverProbe.Add 5\nexpect static DriverProbe.total = 21\n"
                   "press DriverProbe.Add 100\npress DriverProbe.Bump\ncall DriverProbe.Add\n"
                   "call DriverProbe.Bump 1\ncall DriverProbe.Fail\ncall DriverProbe.Nope\n",
                   "error: line 7: no active interactable button is bound to DriverProbe.Add\n"
                   "error: line 8: no active interactable button is bound to DriverProbe.Bump\n"
                   "error: line 9: DriverProbe.Add takes an int\n"
                   "error: line 10: DriverProbe.Bump takes no int\n"
                   "error: line 11: DriverProbe.Fail failed: the probe broke\n"
                   "error: line 12: DriverProbe has no handler Nope\n",
                   1},
        ScriptCase{"StaticsResetWithEachRun",
                   "start\ncall DriverProbe.Add 7\nstart\nstatic DriverProbe.total\n",
                   "static DriverProbe.total = 0\n", 0},
        ScriptCase{"TriggersAndContacts",
                   "start\nlog\nenter #Player Zone\nexit #Player Zone\ncontact #Player Wall\n"
                   "contact Wall #Player\nlog\nenter #Player Wall\ncontact #Player Zone\n",
                   "log: Truck enter Zone\nlog: Zone enter Cab\nlog: Truck exit Zone\n"
                   "log: Zone exit Cab\nlog: Truck touch Wall\nlog: Wall touch Truck\n"
                   "log: Wall stay Truck\nlog: Truck stay Wall\n"
                   "error: line 8: neither Truck nor Wall has a trigger collider\n"
                   "error: line 9: a trigger collider has no contacts: use enter and exit\n",
                   1},
        ScriptCase{"Expectations",
                   "start\nexpect value DriverProbe.label = \"two words\"\n"
                   "expect get #Player position = 0 0.0 0\nexpect value DriverProbe.count = 4\n"
                   "expect frames 1 = 3\nexpect scene\n",
                   "error: line 4: expected 4, got 3\n"
                   "error: line 5: expect needs a query, and frames is not one\n"
                   "error: line 6: usage: expect COMMAND... = VALUE\n",
                   1},
        ScriptCase{
            "Teleport",
            "start\nteleport #Player 1 2.5 -3 90\nget #Player position\nget #Player rotation\n",
            "get #Player position = 1 2.5 -3\nget #Player rotation = 0 90 0\n", 0},
        ScriptCase{"Faults",
                   "scene\nstart\nbogus\nframes 1.5\nframes 2 fast\nframes\nuntil-scene Nowhere\n"
                   "network maybe\nprefs bogus\nget World nope\nget World material\n"
                   "screenshot out.png\nsay \"unclosed\n",
                   "error: line 1: the app is not running: begin a run with start\n"
                   "error: line 3: unknown command bogus\n"
                   "error: line 4: N must be a whole number, not 1.5\n"
                   "error: line 5: DT must be a number, not fast\n"
                   "error: line 6: usage: frames N [DT]\n"
                   "error: line 7: the build has no scene named Nowhere\n"
                   "error: line 8: expected on or off, not maybe\n"
                   "error: line 9: unknown prefs command bogus: expected clear, get, get-string, set "
                   "or set-string\n"
                   "error: line 10: unknown property nope (one of active, active-in-hierarchy, "
                   "position, rotation, material, enabled, text, interactable, sprite, volume, "
                   "kinematic)\n"
                   "error: line 11: material needs I: get TARGET material I\n"
                   "error: line 12: screenshot needs a window: run the script without --headless\n"
                   "error: line 13: a quoted word has no closing quote\n",
                   1},
        // Out-of-range counts and durations would overflow the frame count.
        ScriptCase{"Bounds",
                   "start\nframes 10000001\nframes 2 0\nframes 1 1.5\nseconds 1e308\n"
                   "seconds 1 1e-300\nseconds -1\nseconds 1000000 0.001\nuntil-scene Probe 1e9\n"
                   "frames 0 1\nseconds 0.5 0.0001\nexpect scene = Probe\n",
                   "error: line 2: N must be from 0 to 10000000, not 10000001\n"
                   "error: line 3: DT must be from 0.0001 to 1, not 0\n"
                   "error: line 4: DT must be from 0.0001 to 1, not 1.5\n"
                   "error: line 5: S must be from 0 to 1000000, not 1e308\n"
                   "error: line 6: DT must be from 0.0001 to 1, not 1e-300\n"
                   "error: line 7: S must be from 0 to 1000000, not -1\n"
                   "error: line 8: 1000000 seconds of 0.001 s frames is 1000000000 frames, more "
                   "than 10000000\n"
                   "error: line 9: MAX must be from 0 to 1000000, not 1e9\n",
                   1},
        ScriptCase{"KeysWithControlCharacters",
                   "prefs set \"Score\\n\" 5\nprefs set-string \"a\x1b\" x\nprefs get \"b\x7f\"\n"
                   "prefs get Score\n",
                   "error: line 1: the key \"Score\\x0a\" holds a control character\n"
                   "error: line 2: the key \"a\\x1b\" holds a control character\n"
                   "error: line 3: the key \"b\\x7f\" holds a control character\n"
                   "prefs Score = 0\n",
                   1}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(ScriptRunner, LiveComponentsComeFirstAndInactiveOnesServeOnlyLookups) {
  // The inactive spare comes first in scene order; the live probe still wins.
  EXPECT_EQ(Play("start\nvalue DriverProbe.count\n").out, "value DriverProbe.count = 3\n");
  // Here no active probe exists, so value, get and call fall back to the inactive one. Only enter
  // insists on active objects.
  const Played p = Play(
      "start\nvalue DriverProbe.count\nget @DriverProbe active\ncall DriverProbe.Bump\n"
      "static DriverProbe.total\nenter @DriverProbe Zone\nenter Spare Zone\n",
      BuildSpareOnly);
  // The total of 1 proves that the call reached the inactive probe. The two errors differ because
  // the class lookup finds no active candidate, while the plain name does find Spare and then
  // rejects it.
  EXPECT_EQ(p.out,
            "value DriverProbe.count = 99\nget @DriverProbe active = false\n"
            "static DriverProbe.total = 1\n"
            "error: line 6: target @DriverProbe does not resolve: no DriverProbe component is on "
            "an object active in the hierarchy\n"
            "error: line 7: Spare is not active in the hierarchy\n");
}

TEST(ScriptRunner, LogPrintsEachLineOnceAcrossRuns) {
  // The log is read only after the second start, so lines of the first run have to survive it; the
  // second log command then prints nothing. The failed call is reported once, as an error, and
  // must not turn up among the log lines too.
  const Played p = Play("start\ncall DriverProbe.Fail\nenter #Player Zone\nstart\nlog\nlog\n");
  EXPECT_EQ(p.out,
            "error: line 2: DriverProbe.Fail failed: the probe broke\n"
            "log: Truck enter Zone\nlog: Zone enter Cab\n");
}

TEST(ScriptRunner, UntilSceneWaitsForTheLoadAndFailsAfterItsLimit) {
  // Probe is already loaded, so a limit of 0 is enough. Next was requested by the handler and
  // arrives within its second. Nobody asks for Other, so the wait uses up its 0.5 seconds and the
  // error names the scene that is loaded instead.
  const Played p = Play(
      "start\nuntil-scene Probe 0\ncall DriverProbe.Next\nuntil-scene Next 1\nscene\n"
      "until-scene Other 0.5\n");
  EXPECT_EQ(p.out,
            "scene = Next\n"
            "error: line 6: scene Other was not loaded after 0.5 seconds (the loaded scene is "
            "Next)\n");
}

TEST(ScriptRunner, RefusesAKeyWithANulByte) {
  // The escape ends before the x, which is no octal digit, so the key is three characters long: K,
  // a zero byte and x.
  static constexpr char kScript[] = "prefs set K\0x 5\nprefs get K\n";
  // The explicit length keeps the zero byte in the script, and the 1 taken off leaves out only the
  // terminator of the literal. Without a length the script would end after K.
  const Played p = Play(std::string(kScript, sizeof kScript - 1));
  // Reading K gives 0, so the refused key was not cut at the zero byte and stored under its first
  // letter.
  EXPECT_EQ(p.out, "error: line 1: the key \"K\\x00x\" holds a control character\nprefs K = 0\n");
  EXPECT_EQ(p.status, 1);
}

TEST(ScriptRunner, AnErrorEchoesAtMostAShortPieceOfItsLine) {
  const std::string word(1 << 20, 'x');
  const Played p = Play("bogus" + word + "\n");
  EXPECT_LT(p.out.size(), 300u);
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix.
  EXPECT_EQ(p.out.rfind("error: line 1: unknown command bogusxxx", 0), 0u);
  EXPECT_NE(p.out.find("... (cut; 1048597 characters in all)\n"), std::string::npos) << p.out;
}

}  // namespace
}  // namespace driver
