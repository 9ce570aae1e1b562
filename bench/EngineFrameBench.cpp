// One frame of a busy scene: 2,000 objects, each with a per-frame step, a timed
// call waiting and a sequence waiting.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)
 public:
  void Update() override { angle += 1.0f; }
  float angle = 0;
};

// Due in 1e9 seconds, far beyond the frames stepped here, so the bench pays for a call that waits
// and not for one that rings.
class Alarm : public engine::Component {
  ENGINE_COMPONENT(Alarm)
 public:
  void Start() override { Invoke(&Alarm::Ring, 1e9); }
  void Ring() {}
};

// The sequence stays suspended in its one wait, for the same reason as the alarm's delay.
class Waiter : public engine::Component {
  ENGINE_COMPONENT(Waiter)
 public:
  void Start() override { StartSequence(Wait()); }
  engine::Sequence Wait() { co_await engine::Seconds{1e9}; }
};

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine e;
  e.AddScene(0, "Bench", [](engine::Engine& en) {
    for (int i = 0; i < 2000; ++i) {
      engine::GameObject* g = en.CreateObject("Object" + std::to_string(i));
      g->AddComponent<Spinner>();
      g->AddComponent<Alarm>();
      g->AddComponent<Waiter>();
    }
  });
  e.Begin();
  // One step goes before the timed loop, so that work done only in the first frame stays out of
  // the measurement.
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["objects"] = static_cast<double>(e.objectCount());
  state.counters["sequences"] = static_cast<double>(e.sequenceCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
