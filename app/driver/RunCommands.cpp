// Running the app and its clock: start, frames, seconds, until-scene, scene,
// timescale, log, expect.
#include <cmath>

#include "app/driver/CommandError.h"
#include "app/driver/CommandTable.h"
#include "app/driver/Limits.h"
#include "app/driver/Numbers.h"
#include "app/driver/Session.h"

namespace driver {
namespace {

constexpr double kFrame = 1.0 / 60;
// How many seconds of frames until-scene waits when MAX is left out.
constexpr double kSceneWait = 30;

double FrameTime(const Args& a, std::size_t i) {
  // The last argument is the default: without a DT word a frame lasts 1/60 s.
  return a.NumberWithin(i, limits::kMinFrameTime, limits::kMaxFrameTime, kFrame);
}

std::optional<Query> Frames(Context& c, const Args& a) {
  const int n = a.Whole(0);
  if (n < 0 || n > limits::kMaxFrames) {
    throw CommandError("N must be from 0 to " + FormatBound(limits::kMaxFrames) + ", not " +
                       a.At(0).raw);
  }
  const double dt = FrameTime(a, 1);
  // Asked for before the loop, so that even "frames 0" fails when no run has begun.
  c.session.run();
  for (int i = 0; i < n; ++i) c.session.Step(dt);
  return std::nullopt;
}

std::optional<Query> RunSeconds(Context& c, const Args& a) {
  const double s = a.NumberWithin(0, 0, limits::kMaxSeconds);
  // A part of a frame counts as a whole one: 0.1 s of 0.04 s frames is 2.5, so 3 are run.
  const double dt = FrameTime(a, 1);
  // Whole frames that cover S; a hair of slack so that 1 s of 1/60 s frames is 60.
  const double frames = std::ceil(s / dt - 1e-9);
  // Compared while still a double, so a huge count is refused before the cast to long.
  if (frames > limits::kMaxFrames) {
    throw CommandError(a.At(0).raw + " seconds of " + FormatNumber(dt) + " s frames is " +
                       FormatBound(frames) + " frames, more than " +
                       FormatBound(limits::kMaxFrames));
  }
  c.session.run();
  const long n = static_cast<long>(frames);
  for (long i = 0; i < n; ++i) c.session.Step(dt);
  return std::nullopt;
}

std::optional<Query> UntilScene(Context& c, const Args& a) {
  const std::string& name = a.Text(0);
  const double max = a.NumberWithin(1, 0, limits::kMaxSeconds, kSceneWait);
  engine::Engine& e = c.session.run();
  bool known = false;
  // A name the build lacks fails at once, rather than after stepping through the whole wait.
  for (const engine::SceneInfo& s : e.scenes()) known = known || s.name == name;
  if (!known) throw CommandError("the build has no scene named " + name);
  double waited = 0;
  // A scene that is already active needs no frame. With MAX 0 any other scene fails without a
  // step.
  while (e.activeSceneName() != name) {
    // The sum of many 1/60 s steps can fall a hair short of max; without the slack that would cost
    // one more frame.
    if (waited >= max - 1e-9) {
      throw CommandError("scene " + name + " was not loaded after " + FormatNumber(max) +
                         " seconds (the loaded scene is " + e.activeSceneName() + ")");
    }
    c.session.Step(kFrame);
    // Counts the time asked for, not wall-clock time. It grows even when Step does nothing at the
    // session's frame limit, so the loop still ends.
    waited += kFrame;
  }
  return std::nullopt;
}

// Finds the "=" that parts the query from its value: the first one not in quotes.
std::size_t EqualsAt(const Args& a) {
  // The result counts arguments, so Expect adds a.first() to it before cutting a.words().
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a.At(i).quoted && a.Text(i) == "=") return i;
  }
  return std::string::npos;
}

std::optional<Query> Expect(Context& c, const Args& a) {
  const std::size_t eq = EqualsAt(a);
  // Both sides must be there: an "=" in front leaves no query, one at the end no value.
  if (eq == std::string::npos || eq == 0 || eq + 1 == a.size()) {
    throw CommandError("usage: expect COMMAND... = VALUE");
  }
  const auto& words = a.words();
  // For "expect scene = Menu" the "=" is argument 1, so the query is the single word scene and the
  // value is what follows.
  const std::vector<Word> query(words.begin() + a.first(), words.begin() + a.first() + eq);
  const std::string expected = WordSplitter::JoinRaw(words, a.first() + eq + 1);
  // Refused before it runs, so expect never changes the game through a command that is not a
  // query.
  if (!c.commands.IsQuery(query)) {
    throw CommandError("expect needs a query, and " + query.front().raw + " is not one");
  }
  // Runs the query through the same table as a script line, but its result is compared here
  // instead of printed.
  const std::optional<Query> got = c.commands.Run(c, query);
  if (!got || !ValuesMatch(got->value, expected)) {
    throw CommandError("expected " + expected + ", got " + (got ? got->value : std::string()));
  }
  return std::nullopt;
}

}  // namespace

void AddRunCommands(CommandTable& t) {
  t.Add("start", false, [](Context& c, const Args&) -> std::optional<Query> {
    c.session.Start();
    return std::nullopt;
  });
  t.Add("frames N [DT]", false, Frames);
  t.Add("seconds S [DT]", false, RunSeconds);
  t.Add("until-scene NAME [MAX]", false, UntilScene);
  t.Add("scene", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{a.Echo(), c.session.run().activeSceneName()};
  });
  t.Add("timescale", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{a.Echo(), FormatNumber(c.session.run().timeScale())};
  });
  t.Add("log", false, [](Context& c, const Args&) -> std::optional<Query> {
    // TakeLog hands each line over once, so a second log prints only what came since. The lines
    // are written directly because the command has no single value to return.
    for (const std::string& line : c.session.TakeLog()) c.out << "log: " << line << "\n";
    return std::nullopt;
  });
  t.Add("expect COMMAND... = VALUE", false, Expect);
}

}  // namespace driver
