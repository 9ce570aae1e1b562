// A session recorded as a driver script: the file's own form, and a recorded
// run replayed in a fresh session ending where the recorded one ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/driver/ScriptRunner.h"
#include "app/record/EventText.h"
#include "app/record/Recorder.h"
#include "app/record/ScriptRecording.h"
#include "app/record/ScriptWriter.h"
#include "platform/net/Answers.h"

namespace record {
namespace {

// Opens the file afresh, so while a writer is still at work it sees only what has been flushed. A
// file that cannot be opened gives an empty string.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Only makes the name and removes the file at the end; the process id keeps test programs running
// side by side apart. Declare it before the writer or recorder that uses it, so that it is
// destroyed after them.
struct TempFile {
  std::filesystem::path path;
  explicit TempFile(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             (name + "-" + std::to_string(::getpid()) + ".script")) {}
  ~TempFile() { std::filesystem::remove(path); }
};

TEST(ScriptWriter, FoldsEqualFramesAndWritesOnlyWholeFlushes) {
  TempFile f("writer");
  ScriptWriter w(f.path);
  w.Line("start");
  // Only neighbouring equal frames fold: 0.017 ends the run of three, and the 0.016 after it
  // starts a new line.
  for (double dt : {0.016, 0.016, 0.016, 0.017, 0.016}) w.Frame(dt);
  // A command ends the run as well. Folding the 0.016 frames on either side of it would move the
  // key press to another frame.
  w.Line("key Up down");
  w.Frame(0.016);
  // The flush must also write the run still being counted, here the single frame after the key
  // press.
  ASSERT_TRUE(w.Flush());
  w.Line("key Up up");
  w.Frame(0.02);
  // What a run killed now leaves: the lines up to the last flush, whole.
  EXPECT_EQ(Slurp(f.path),
            "start\nframes 3 0.016\nframes 1 0.017\nframes 1 0.016\nkey Up down\nframes 1 0.016\n");
  // Close writes what came after the last flush, including the unfinished run.
  w.Close();
  EXPECT_TRUE(Slurp(f.path).ends_with("\nkey Up up\nframes 1 0.02\n")) << Slurp(f.path);
}

// The comparison is exact on purpose: 1/60 has no finite decimal form, and an error in each frame
// would add up in the replay's clock.
TEST(ScriptWriter, FrameTimesReadBackExactly) {
  for (double dt : {1.0 / 60, 0.016667, 0.25, 1e-6, 0.0333333333333333})
    EXPECT_EQ(std::stod(ScriptWriter::FormatDt(dt)), dt) << ScriptWriter::FormatDt(dt);
}

TEST(ScriptWriter, AFolderThatCannotBeWrittenIsNamed) {
  try {
    // No folder can be made under /proc, not even by root, so opening fails whoever runs the test.
    ScriptWriter w("/proc/no-such-place/run.script");
    FAIL() << "opened";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/proc/no-such-place/run.script"), std::string::npos);
  }
}

// Like the builders after it, this zeroes the whole SDL_Event union and then sets only the fields
// its kind of event needs.
SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives a finger's place as fractions of the window, 0 to 1, and not in pixels as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// `which` is an axis for axis motion and a button otherwise; the plug and unplug cases pass 0.
SDL_Event Pad(Uint32 type, int which) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_CONTROLLERAXISMOTION) {
    e.caxis.axis = static_cast<Uint8>(which);
    // Divided by 32767 this gives the -0.500015 expected in the table.
    e.caxis.value = -16384;
  } else {
    e.cbutton.button = static_cast<Uint8>(which);
  }
  return e;
}

TEST(EventText, DeviceEventsBecomeTheRawDeviceCommands) {
  // One translator takes all the rows in order, and later rows rest on earlier ones. A mouse move
  // counts only between press and release. Finger 9001 gets number 1 and 42 gets 2; once 9001
  // lifts, finger 5 takes the free 1. Places are scaled to 1280x720, so (0.5, 0.25) becomes 640
  // 180.
  EventText text;
  const struct {
    SDL_Event event;
    const char* line;  // nullptr: not recorded
  } cases[] = {
      {Key(SDL_KEYDOWN, SDL_SCANCODE_UP), "key Up down"},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_UP, true), nullptr},  // the game ignores repeats
      {Key(SDL_KEYUP, SDL_SCANCODE_UP), "key Up up"},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), "key \"Left Shift\" down"},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), "key Return down"},
      {Motion(5, 6), nullptr},  // a move with no button down changes nothing the game reads
      {Button(SDL_MOUSEBUTTONDOWN, 640, 360), "mouse 640 360 down"},
      {Motion(650, 370), "mouse 650 370 move"},
      {Button(SDL_MOUSEBUTTONUP, 650, 370), "mouse 650 370 up"},
      {Button(SDL_MOUSEBUTTONDOWN, 1, 2, SDL_BUTTON_RIGHT), nullptr},
      {Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), "pad a down"},
      {Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START), "pad start up"},
      {Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX), "pad-axis leftx -0.500015"},
      {Pad(SDL_CONTROLLERDEVICEADDED, 0), "pad plug"},
      {Pad(SDL_CONTROLLERDEVICEREMOVED, 0), "pad unplug"},
      // Fingers by the small numbers the translator gives them; places in the screen's pixels.
      {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), nullptr},  // never seen to go down
      {Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), "touch 1 down 640 180"},
      {Finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f), "touch 2 down 320 360"},
      {Finger(SDL_FINGERMOTION, 9001, 0.75f, 0.25f), "touch 1 move 960 180"},
      {Finger(SDL_FINGERUP, 9001, 0.75f, 0.25f), "touch 1 up 960 180"},
      {Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f), "touch 1 down 128.00000190734863 360"},
      {Finger(SDL_FINGERUP, 42, 0.25f, 0.5f), "touch 2 up 320 360"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> got = text.Of(c.event);
    if (c.line) {
      EXPECT_EQ(got.value_or("(nothing)"), c.line);
    } else {
      EXPECT_FALSE(got) << *got;
    }
  }
}

// Loads "Done" after 0.5 s of game time; there it marks level 3 and pays.
class Timeline : public engine::Component {
  ENGINE_COMPONENT(Timeline)
 public:
  void Update() override {
    // The change of scene depends on summed frame times, so a replay reaches it on the same frame
    // only if each dt is kept.
    if (engine::Time::time() >= 0.5) engine::Scenes::Load("Done");
  }
};

class Payer : public engine::Component {
  ENGINE_COMPONENT(Payer)
 public:
  void Start() override {
    engine::Prefs::SetInt("Level3", 1);
    // Adds to the saved score instead of setting it, so the 20 set by the script must have been
    // replayed for the total to be 500.
    engine::Prefs::SetInt("Score", engine::Prefs::GetInt("Score") + 480);
  }
};

void Scenes(engine::Engine& e) {
  e.AddScene(0, "Road", [](engine::Engine& r) { r.CreateObject("Clock")->AddComponent<Timeline>(); });
  e.AddScene(1, "Done", [](engine::Engine& r) {
    engine::GameObject* truck = r.CreateObject("Truck");
    truck->tag = "Player";
    // Two decimals on purpose: the recording writes 12.3 and -7.1, each within the 0.1 that its
    // expect-near line allows.
    truck->transform().SetPosition({12.34f, 0.5f, -7.06f});
    truck->AddComponent<Payer>();
  });
}

struct Played {
  std::string out;
  int status;
};

// Runs a script in a new session with the two scenes above. With a recorder the session is
// observed and written down; without one the observer is null. An `untilFrame` of 0 sets no limit.
Played Play(const std::string& script, long untilFrame = 0, Recorder* recorder = nullptr) {
  // Declared outside the session's block because the session holds only a plain pointer to it, so
  // it must live longer.
  std::unique_ptr<ScriptRecording> recording;
  if (recorder) recording = std::make_unique<ScriptRecording>(*recorder);
  driver::Session::Options options;
  options.scenes = Scenes;
  options.untilFrame = untilFrame;
  options.observer = recording.get();
  std::ostringstream out;
  int status = 0;
  {
    driver::Session session(std::move(options));
    driver::ScriptRunner runner(session, out);
    std::istringstream in(script);
    status = runner.Run(in);
  }
  // The hold on network answers is a static setting that outlives the session, so it is lifted
  // here for the next run.
  net::Answers::SetHeld(false);
  return {out.str(), status};
}

TEST(Recording, ARecordedRunReplaysToTheSameEndAndChecksItself) {
  TempFile f("session");
  {
    // The block ends the recorder before the file is read, so that the recording is complete by
    // then.
    Recorder recorder(f.path, SessionInfo{});
    // Varied frame times, across a scene change.
    const Played played =
        Play("prefs set Score 20\nprefs set-string Name \"a b\"\nstart\nframes 7 0.013\n"
             "frames 5 0.029\nframes 20 0.017\n",
             0, &recorder);
    ASSERT_EQ(played.status, 0) << played.out;
  }
  const std::string file = Slurp(f.path);
  for (const char* line :
       {"prefs set Score 20\n", "prefs set-string Name \"a b\"\n", "start\n",
        "frames 6 0.013\n", "expect scene = Done\n", "expect prefs get Score = 500\n",
        "expect prefs get Level3 = 1\n", "expect-near 0.1 get #Player position = 12.3 0.5 -7.1\n",
        "expect clock = "})
    EXPECT_NE(file.find(line), std::string::npos) << line << " is not in\n" << file;
  // The file brings its own prefs and expect lines, so it needs no set-up. Status 0 and no output
  // mean that every expectation held.
  const Played replayed = Play(file);
  EXPECT_EQ(replayed.status, 0) << replayed.out;
  EXPECT_EQ(replayed.out, "");

  // A different dt is caught by the clock.
  std::string changed = file;
  // One millisecond more on six frames moves the clock by 0.006 s, enough to fail the `expect
  // clock` line.
  changed.replace(changed.find("frames 6 0.013"), 14, "frames 6 0.014");
  EXPECT_EQ(Play(changed).status, 1);
}

TEST(Recording, UntilFrameStopsTheFramesAndLeavesTheQueries) {
  const Played p =
      Play("start\nframes 10 0.125\nframes 10 0.125\nframe\nclock\nexpect frame = 99\n", 12);
  EXPECT_EQ(p.status, 0) << p.out;
  EXPECT_EQ(p.out, "frame = 12\nclock = 1.5\n");
}

TEST(Recording, AFingerOnTheScreenIsReadAsTheWindowReadsOneAndReplays) {
  // Read by the same translator: the game's touch takes the translator's finger number and the
  // screen's bottom-left origin.
  {
    driver::Session::Options options;
    options.scenes = Scenes;
    driver::Session session(std::move(options));
    driver::ScriptRunner runner(session, std::cout);
    // The script's finger 3 becomes number 1, the first free one. Its y counts from the top, so
    // 540 of 720 becomes 180 from the bottom.
    std::istringstream in("start\ntouch 3 down 320 540\n");
    ASSERT_EQ(runner.Run(in), 0);
    const std::vector<engine::Touch>& touches = session.run().input().touches;
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 1);
    EXPECT_EQ(touches[0].phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(touches[0].position.x, 320.0f);
    EXPECT_FLOAT_EQ(touches[0].position.y, 180.0f);
  }
  TempFile f("fingers");
  {
    // As above, the block closes the recording before it is read.
    Recorder recorder(f.path, SessionInfo{});
    const Played played = Play(
        "start\ntouch 4 down 640 180\nframes 1 0.02\ntouch 4 move 960 360\nframes 1 0.02\n"
        "touch 4 up 960 360\nframes 30 0.02\n",
        0, &recorder);
    ASSERT_EQ(played.status, 0) << played.out;
  }
  const std::string file = Slurp(f.path);
  // A quarter and a half of the screen: places SDL holds exactly. In order, a frame apart.
  std::size_t at = 0;
  for (const char* line : {"touch 1 down 640 180\nframes 1 0.02\n", "touch 1 move 960 360\nframes 1 0.02\n",
                           "touch 1 up 960 360\n"}) {
    // Searching on from the last match makes the order count. The script's finger 4 appears as 1,
    // the number the translator gave it.
    at = file.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << " is not next in\n" << file;
  }
  const Played replayed = Play(file);
  EXPECT_EQ(replayed.status, 0) << replayed.out;
  // The coordinates alone are valid; the two extra numbers make the command fail.
  EXPECT_EQ(Play("start\ntouch 1 down 1 2 3 4\n").status, 1) << "a finger takes no deltas";
}

}  // namespace
}  // namespace record
