// Frame figures of the window on the test scene, with the frame cap off:
//   xvfb-run -s '-screen 0 1280x720x24' build/release/bench/window/bench_window
// Options: --frames N (measured frames, default 1200), --size WxH,
// --screenshot FILE (a PNG of the last frame), --overlay (with the F3 overlay).
#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowError.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kLaunch = Clock::now();  // as the program's statics start

double Since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * (v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 1200;
  window::WindowOptions options;
  options.title = "Trelvane window benchmark";
  options.fps = 0;
  std::string screenshot;
  bool overlay = false;  // shows the F3 overlay, with the lead truck selected
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--frames" && more) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--size" && more &&
               std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) == 2) {
    } else if (a == "--screenshot" && more) {
      screenshot = argv[++i];
    } else if (a == "--overlay") {
      overlay = true;
    } else {
      std::cerr
          << "usage: bench_window [--frames N] [--size WxH] [--screenshot FILE] [--overlay]\n";
      return 2;
    }
  }
  try {
    std::unique_ptr<engine::Engine> run;
    window::GameWindow w(options);
    const double opened = Since(kLaunch);
    run = std::make_unique<engine::Engine>();
    bench::BenchScene scene;
    run->AddScene(0, "Bench", [&](engine::Engine& e) { scene = bench::BenchScene::Build(e); });
    run->Begin();
    const double built = Since(kLaunch);
    w.Attach(*run);
    if (overlay) {
      w.drawer().overlay().Toggle();
      w.drawer().overlay().Select(scene.trucks.back());
    }
    constexpr double kDt = 1.0 / 60;
    auto frame = [&](int n) {
      w.PollEvents();
      scene.Animate(n * kDt);
      run->Step(kDt);
      w.Present();
    };
    // The first frame, in its parts: drawing it compiles the shaders it uses
    // and uploads the meshes and textures; presenting it shows it.
    w.PollEvents();
    scene.Animate(0);
    const double drawStart = Since(kLaunch);
    run->Step(kDt);
    const double drawn = Since(kLaunch);
    w.Present();
    const double first = Since(kLaunch);
    for (int n = 1; n <= 60; ++n) frame(n);  // warm up
    std::vector<double> times;
    rusage before{}, mainBefore{};
    getrusage(RUSAGE_SELF, &before);
    getrusage(RUSAGE_THREAD, &mainBefore);
    const Clock::time_point start = Clock::now();
    for (int n = 0; n < frames; ++n) {
      const Clock::time_point t = Clock::now();
      frame(61 + n);
      times.push_back(Since(t) * 1000.0);
    }
    const double total = Since(start);
    if (!screenshot.empty()) w.Screenshot(screenshot);
    rusage usage{}, mainUsage{};
    getrusage(RUSAGE_SELF, &usage);
    getrusage(RUSAGE_THREAD, &mainUsage);
    int width = 0, height = 0;
    w.DrawableSize(width, height);
    const double median = Percentile(times, 0.5), p95 = Percentile(times, 0.95);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    auto busy = [&](const rusage& a, const rusage& b) {
      return seconds(b.ru_utime) + seconds(b.ru_stime) - seconds(a.ru_utime) - seconds(a.ru_stime);
    };
    const double cpu = busy(before, usage), mainCpu = busy(mainBefore, mainUsage);
    std::printf("window benchmark: %dx%d on the %s video driver, %d frames uncapped\n", width,
                height, w.gl().driver(), frames);
    std::printf("  frames per second   %8.1f\n", frames / total);
    std::printf("  median frame        %8.3f ms\n", median);
    std::printf("  95th percentile     %8.3f ms  (%.2fx the median)\n", p95, p95 / median);
    std::printf("  processor time      %8.3f ms a frame, all threads (%.3f ms on the main one)\n",
                cpu * 1000.0 / frames, mainCpu * 1000.0 / frames);
    std::printf("  peak memory         %8.1f MB\n", usage.ru_maxrss / 1024.0);
    // Each part's own share of the time to the first frame, in seconds.
    std::printf(
        "  first frame         %8.3f s after launch: window %.3f, scene %.3f, first draw %.3f,"
        " first present %.3f\n",
        first, opened, built - opened, drawn - drawStart, first - drawn);
    std::printf("  draw calls %d, triangles %ld\n", w.drawer().scene().stats().drawCalls,
                w.drawer().scene().stats().triangles);
    w.Detach();
    return 0;
  } catch (const std::exception& ex) {
    std::cerr << "bench_window: " << ex.what() << "\n";
    return 1;
  }
}
