// Frame figures of the level scene as a player sees it: the real scene "Testing" for one level,
// the cargo picked, and the truck driven along the level's road, drawn with the frame cap off:
//   xvfb-run -s '-screen 0 1280x720x24' build/release/bench/level-render/bench_level_render
// Options: --level N (1 to 30, default 3), --car N (1 to 4, default 1), --seconds S of driving
// measured (default 15), --size WxH, --screenshot FILE (a PNG of the last frame), --no-hud (the
// canvases hidden, to look at the map alone), --view X,Y,Z,YAW,PITCH (the camera held there
// instead of following the truck, to look at a place of the map), --hide NAME,NAME (objects of
// those names switched off once the level has started, to see what each costs), --quality
// low|medium|high|both (the graphics preset of the settings screen; default both, low then high,
// each in a run of its own, with the ratio of their frame rates).
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "content/RouteCatalog.h"
#include "content/SceneRegistry.h"
#include "game/level/gamemanag.h"
#include "game/settings/Settings.h"
#include "game/state/Keys.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQuality.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowError.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60;
constexpr int kWarmUpFrames = 90;

double Since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// Resident megabytes: now, and the most so far.
double ResidentMb(bool peak) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  const char* key = peak ? "VmHWM:" : "VmRSS:";
  while (std::fgets(line, sizeof line, f))
    if (std::string(line).rfind(key, 0) == 0) kb = std::atof(line + std::string(key).size());
  std::fclose(f);
  return kb / 1024.0;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * (v.size() - 1) + 0.5)];
}

// The first item of each truck's cargo screen, by "Car".
constexpr const char* kFirstItem[] = {"ClickGasCylinder", "ClickDumperGasCylinder",
                                      "ClickScaniaGasCylinder", "ClickOil"};

bool Call(engine::Component& c, const std::string& handler) {
  const engine::HandlerInfo* h = c.Type().FindHandler(handler);
  if (!h) return false;
  h->invoke(c, 0);
  return true;
}

// Steers for a point some way ahead on the centre line, at a steady cruise.
class Driver {
 public:
  explicit Driver(std::vector<engine::Vec3> line) : line_(std::move(line)) {}
  void Drive(vehicle::VehicleController& truck) {
    const engine::Vec3 at = truck.transform().position(), ahead = truck.transform().forward();
    while (next_ + 1 < line_.size() && glm::distance(line_[next_], at) < 12.0f) ++next_;
    engine::Vec3 to = line_[next_] - at;
    to.y = 0;
    const float side = ahead.z * to.x - ahead.x * to.z;  // > 0: the point lies to the right
    const float angle =
        std::atan2(side, glm::dot(glm::vec2(ahead.x, ahead.z), glm::vec2(to.x, to.z)));
    const float steer = std::clamp(angle / 0.5f, -1.0f, 1.0f);
    const bool done = next_ + 1 >= line_.size();
    const float throttle = done ? 0.0f : (truck.speed < 35 ? 0.7f : 0.25f);
    truck.SetScriptedInput(throttle, steer, done ? 1.0f : 0.0f, 1.0);
  }

 private:
  std::vector<engine::Vec3> line_;
  std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int level = 3, car = 1;
  double seconds = 15;
  bool hud = true;
  std::string screenshot;
  std::optional<std::array<float, 5>> view;
  std::vector<std::string> hidden;
  std::vector<int> qualities = {game::settings::Low, game::settings::High};
  constexpr const char* kQualityNames[] = {"low", "medium", "high"};
  window::WindowOptions options;
  options.title = "Trelvane level benchmark";
  options.fps = 0;
  options.mute = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--level" && more) {
      level = std::atoi(argv[++i]);
    } else if (a == "--car" && more) {
      car = std::clamp(std::atoi(argv[++i]), 1, 4);
    } else if (a == "--seconds" && more) {
      seconds = std::max(1.0, std::atof(argv[++i]));
    } else if (a == "--size" && more &&
               std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) == 2) {
    } else if (a == "--screenshot" && more) {
      screenshot = argv[++i];
    } else if (a == "--quality" && more) {
      const std::string q = argv[++i];
      qualities.clear();
      for (int n = 0; n < 3; ++n)
        if (q == kQualityNames[n]) qualities.push_back(n);
      if (q == "both") qualities = {game::settings::Low, game::settings::High};
      if (qualities.empty()) {
        std::cerr << "bench_level_render: --quality wants low, medium, high or both, not " << q
                  << "\n";
        return 2;
      }
    } else if (a == "--no-hud") {
      hud = false;
    } else if (a == "--hide" && more) {
      std::string names = argv[++i];
      for (std::size_t at = 0; at <= names.size();) {
        const std::size_t comma = std::min(names.find(',', at), names.size());
        hidden.push_back(names.substr(at, comma - at));
        at = comma + 1;
      }
    } else if (a == "--view" && more) {
      std::array<float, 5> v{};
      if (std::sscanf(argv[++i], "%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4]) != 5) {
        std::cerr << "bench_level_render: --view wants X,Y,Z,YAW,PITCH\n";
        return 2;
      }
      view = v;
    } else {
      std::cerr << "usage: bench_level_render [--level N] [--car N] [--seconds S] [--size WxH] "
                   "[--screenshot FILE] [--no-hud] [--view X,Y,Z,YAW,PITCH] "
                   "[--hide NAME,NAME] [--quality low|medium|high|both]\n";
      return 2;
    }
  }
  const std::optional<std::vector<engine::Vec3>> line = content::RouteCatalog::CentreLine(level);
  if (!line || line->size() < 2) {
    std::cerr << "bench_level_render: level " << level << " has no road to drive\n";
    return 2;
  }
  try {
    window::GameWindow w(options);
    const double windowMb = ResidentMb(false);
    std::vector<double> fps;
    for (int quality : qualities) {
      engine::Engine run;
      // The preset as the settings screen sets it, saved before the run starts.
      game::settings::ApplyPreset(quality);
      // Offline and not a first run: the start-up scene's adverts and upload stay quiet.
      static_cast<engine::TestApp&>(run.app()).networkUp = false;
      run.prefs().SetInt(game::keys::FirstTime, 1);
      run.prefs().SetInt(game::keys::Level, level);
      run.prefs().SetInt(game::keys::Car, car);
      content::RegisterScenes(run);
      run.Begin();
      w.Attach(run);
      auto frame = [&] {
        w.PollEvents();
        run.Step(kDt);
        w.Present();
      };
      // The start-up scene first, as a player comes to a level from the menus: the build timed
      // below is the level's own, not the menus' backdrop.
      frame();
      const Clock::time_point load = Clock::now();
      run.LoadScene("Testing");
      frame();
      frame();
      const double built = Since(load), builtMb = ResidentMb(false);
      auto* manager = run.FindObjectOfType<game::gamemanag>();
      if (!manager || !manager->Car)
        throw std::runtime_error("the level scene has no active truck");
      // Past the cargo screen, as a player would: the first item, then next.
      Call(*manager, kFirstItem[car - 1]);
      Call(*manager, "ClickNext");
      if (!hud)
        for (ui::Canvas* c : run.FindObjectsOfType<ui::Canvas>()) c->SetEnabled(false);
      run.ForEachObject([&](engine::GameObject& g) {
        if (std::find(hidden.begin(), hidden.end(), g.name) != hidden.end()) g.SetActive(false);
      });
      Driver driver(*line);
      auto hold = [&] {
        if (!view) return;
        for (auto* f : run.FindObjectsOfType<vehicle::FollowCamera>()) f->SetEnabled(false);
        if (render::Camera* cam = render::Camera::Active(run))
          cam->transform().SetPositionAndRotation(
              {(*view)[0], (*view)[1], (*view)[2]},
              engine::QuatFromEuler({(*view)[4], (*view)[3], 0}));
      };
      auto drive = [&] {
        hold();
        if (auto* truck = manager->Car->GetComponent<vehicle::VehicleController>())
          driver.Drive(*truck);
        frame();
      };
      for (int n = 0; n < kWarmUpFrames; ++n) drive();

      const int frames = static_cast<int>(seconds / kDt);
      std::vector<double> times;
      rusage before{}, mainBefore{};
      getrusage(RUSAGE_SELF, &before);
      getrusage(RUSAGE_THREAD, &mainBefore);
      const Clock::time_point start = Clock::now();
      for (int n = 0; n < frames; ++n) {
        const Clock::time_point t = Clock::now();
        drive();
        times.push_back(Since(t) * 1000.0);
      }
      const double total = Since(start);
      hold();
      if (!screenshot.empty()) w.Screenshot(screenshot);
      rusage usage{}, mainUsage{};
      getrusage(RUSAGE_SELF, &usage);
      getrusage(RUSAGE_THREAD, &mainUsage);
      int width = 0, height = 0;
      w.DrawableSize(width, height);
      const double median = Percentile(times, 0.5), p95 = Percentile(times, 0.95);
      const engine::Vec3 at = manager->Car->transform().position();
      std::printf(
          "level render benchmark: level %d, truck %d, %dx%d on the %s video driver, %s quality\n",
          level, car, width, height, w.gl().driver(), kQualityNames[quality]);
      std::printf(
          "  driven              %8.1f s of game time, %d frames uncapped, to (%.0f, %.0f)\n",
          frames * kDt, frames, at.x, at.z);
      const render::RenderQuality& q = render::RenderQuality::Current();
      std::printf(
          "  render scale %.0f %%, shadows %s, fog %s, draw distance %.0f m, weather %.0f %%\n",
          q.renderScale * 100, q.shadows ? "on" : "off", q.fog ? "on" : "off", q.drawDistance,
          q.weatherDensity * 100);
      std::printf("  frames per second   %8.1f\n", frames / total);
      fps.push_back(frames / total);
      std::printf("  median frame        %8.3f ms\n", median);
      std::printf("  95th percentile     %8.3f ms\n", p95);
      auto cpu = [](const rusage& r) {
        return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec +
               r.ru_stime.tv_usec / 1e6;
      };
      std::printf("  processor time      %8.3f ms a frame, all threads (%.3f ms on the main one)\n",
                  (cpu(usage) - cpu(before)) * 1000.0 / frames,
                  (cpu(mainUsage) - cpu(mainBefore)) * 1000.0 / frames);
      std::printf(
          "  peak memory         %8.1f MB resident (%.1f with the window open, %.1f with the "
          "scene built, %.1f at the end)\n",
          usage.ru_maxrss / 1024.0, windowMb, builtMb, ResidentMb(false));
      std::printf("  scene built in      %8.3f s\n", built);
      std::printf("  draw calls %d, triangles %ld\n", w.drawer().scene().stats().drawCalls,
                  w.drawer().scene().stats().triangles);
      w.Detach();
    }
    if (fps.size() == 2 && fps[1] > 0)
      std::printf("%s quality holds %.2fx the frames per second of %s\n",
                  kQualityNames[qualities[0]], fps[0] / fps[1], kQualityNames[qualities[1]]);
    return 0;
  } catch (const std::exception& ex) {
    std::cerr << "bench_level_render: " << ex.what() << "\n";
    return 1;
  }
}
