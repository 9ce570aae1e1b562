// bench_level [LEVELS...]: for each level (all thirty by default), the time from the request of
// the level scene to its first frame of play, and how many times faster than real time the
// autopilot delivers the level headless. Prints one line per level and the medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/LevelRoutes.h"
#include "app/driver/ScriptRunner.h"
#include "app/driver/Session.h"
#include "game/menus/LevelSelection.h"
#include "platform/engine/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Figures {
  double loadMs = 0;
  double speedUp = 0;
  bool delivered = false;
};

Figures Measure(int level) {
  const int truck = (level - 1) % 4 + 1;
  driver::Session::Options options;
  options.fresh = true;
  options.network = false;
  options.routes = LevelRoutes();
  driver::Session session(std::move(options));
  std::ostringstream out;
  driver::ScriptRunner runner(session, out);
  int line = 0;
  const auto run = [&](const std::string& text) { return runner.RunLine(++line, text); };
  run("network off");
  run("prefs set Level " + std::to_string(level));
  run("prefs set Car " + std::to_string(truck));
  run("start");
  run("until-scene LevelScene 10");

  Figures f;
  engine::Engine& e = session.run();
  // The scene request to the end of the first frame that runs the level's own start-up.
  const auto asked = Clock::now();
  e.LoadScene("Testing");
  e.Step(1.0 / 60);  // the load is applied at the end of this frame
  e.Step(1.0 / 60);  // the level's first frame of play
  f.loadMs = Seconds(Clock::now() - asked) * 1000;

  const char* items[] = {"ClickGasCylinder", "ClickDumperGasCylinder", "ClickScaniaGasCylinder",
                         "ClickOil"};
  run(std::string("call gamemanag.") + items[truck - 1]);
  run("call gamemanag.ClickNext");
  const double gameStart = e.time();
  const auto wallStart = Clock::now();
  f.delivered = run("autopilot 600");
  const double wall = Seconds(Clock::now() - wallStart);
  f.speedUp = wall > 0 ? (session.run().time() - gameStart) / wall : 0;
  if (!f.delivered) std::fprintf(stderr, "level %d: %s", level, out.str().c_str());
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
  if (levels.empty())
    for (int l = 1; l <= 30; ++l) levels.push_back(l);
  std::vector<double> loads, speeds;
  int failed = 0;
  for (int level : levels) {
    const Figures f = Measure(level);
    std::printf("level %2d  load %6.1f ms  autopilot %6.0fx real time%s\n", level, f.loadMs,
                f.speedUp, f.delivered ? "" : "  NOT DELIVERED");
    loads.push_back(f.loadMs);
    speeds.push_back(f.speedUp);
    failed += f.delivered ? 0 : 1;
  }
  std::printf("median: load %.1f ms (worst %.1f), autopilot %.0fx real time (slowest %.0fx)\n",
              Median(loads), *std::max_element(loads.begin(), loads.end()), Median(speeds),
              *std::min_element(speeds.begin(), speeds.end()));
  return failed ? 1 : 0;
}
