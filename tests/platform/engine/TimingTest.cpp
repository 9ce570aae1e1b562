// Timed calls and timed sequences on the game clock.
#include <gtest/gtest.h>

#include "support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using testing_support::EngineHarness;
using testing_support::Events;

namespace {

// Each callback writes its name into the shared Events() list, two of them with the game time, so
// a test can check both order and moment.
class Timer : public engine::Component {
  ENGINE_COMPONENT(Timer)
 public:
  // The later call is registered first on purpose: with a < b, a result of First before Second
  // shows that due time decides, not the order of the Invoke calls.
  void Schedule(double a, double b) {
    Invoke(&Timer::Second, b);
    Invoke(&Timer::First, a);
  }
  void First() { Events().push_back("First@" + Now()); }
  void Second() { Events().push_back("Second@" + Now()); }
  void Again() {
    Events().push_back("Again");
    Invoke(&Timer::Again, 0);  // a zero delay waits for the next frame, never loops
  }
  // Two decimals hide the small rounding error that builds up when steps of 0.1 are added, so the
  // tests can compare exact strings.
  static std::string Now() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", engine::Time::time());
    return buf;
  }
};

struct Fixture {
  Timer* timer = nullptr;
  // The lambda stores into timer, so timer must stay declared above h. Members are initialised in
  // declaration order, and a later nullptr initialiser would wipe a pointer stored while h was
  // being built.
  EngineHarness h{[this](Engine& e) { timer = e.CreateObject("T")->AddComponent<Timer>(); }};
};

TEST(TimedCalls, RunInTimeOrderOnTheGameClock) {
  Fixture f;
  f.timer->Schedule(0.5, 1.0);
  EXPECT_TRUE(f.timer->IsInvoking());
  // Ten steps of 0.1 bring the clock to 1.00, just far enough for the second call. Each call runs
  // once, so nothing is pending afterwards.
  f.h.Frames(10, 0.1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"First@0.50", "Second@1.00"}));
  EXPECT_FALSE(f.timer->IsInvoking());
}

TEST(TimedCalls, StandStillWhileTheClockIsStopped) {
  Fixture f;
  f.timer->Schedule(0.5, 1.0);
  f.h.Frames(3, 0.1);
  f.h.engine.SetTimeScale(0);
  // The clock stands at 0.3 here and fifty frames at scale 0 add nothing, so two more steps of 0.1
  // reach 0.5 and release only First.
  f.h.Frames(50, 0.1);
  EXPECT_TRUE(Events().empty());
  f.h.engine.SetTimeScale(1);
  f.h.Frames(2, 0.1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"First@0.50"}));
}

TEST(TimedCalls, RunWhileDisabledOrInactiveButNeverAfterDestroy) {
  {
    // The inner scope ends this engine before the next one is built. The last check expects a
    // single entry, so the list has to start empty again for the second fixture.
    Fixture f;
    f.timer->Schedule(0.1, 0.2);
    f.timer->SetEnabled(false);
    f.h.Frames(1, 0.1);
    f.timer->gameObject().SetActive(false);
    f.h.Frames(1, 0.1);
    EXPECT_EQ(Events().size(), 2u);
  }

  Fixture g;
  g.timer->Schedule(0.1, 0.2);
  engine::Destroy(&g.timer->gameObject());
  g.h.Frames(5, 0.1);
  // The destroy takes effect at the end of the frame: the call due within it still runs.
  EXPECT_EQ(Events(), std::vector<std::string>{"First@0.10"});
}

TEST(TimedCalls, CancelDropsPendingCalls) {
  Fixture f;
  f.timer->Schedule(0.1, 0.2);
  f.timer->CancelInvoke();
  f.h.Frames(5, 0.1);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(f.timer->IsInvoking());
}

TEST(TimedCalls, ZeroDelayFromACallWaitsForTheNextFrame) {
  Fixture f;
  f.timer->Invoke(&Timer::Again, 0);
  // Each run of Again books the next one, so three frames give exactly three entries; running a
  // zero delay at once would never return.
  f.h.Frames(3);
  EXPECT_EQ(Events().size(), 3u);
}

class Stepper : public engine::Component {
  ENGINE_COMPONENT(Stepper)
 public:
  bool gate = false;
  // The body runs up to its first co_await inside StartSequence, which is why "begin" is logged at
  // 0.00 before any frame.
  engine::Sequence Run() {
    Events().push_back("begin@" + Timer::Now());
    co_await engine::Seconds{2};
    Events().push_back("after 2@" + Timer::Now());
    co_await engine::Until{[this] { return gate; }};
    Events().push_back("gate@" + Timer::Now());
    co_await engine::NextFrame{};
    Events().push_back("next frame@" + Timer::Now());
  }
  // This loop has no end of its own, so resumes stops growing only when the engine drops the
  // sequence.
  engine::Sequence Counting() {
    for (;;) {
      ++resumes;
      co_await engine::Seconds{0};
    }
  }
  int resumes = 0;
};

struct SeqFixture {
  Stepper* s = nullptr;
  EngineHarness h{[this](Engine& e) { s = e.CreateObject("S")->AddComponent<Stepper>(); }};
};

TEST(Sequences, WaitOnSecondsConditionsAndFrames) {
  SeqFixture f;
  f.s->StartSequence(f.s->Run());
  EXPECT_EQ(Events(), std::vector<std::string>{"begin@0.00"});
  // Nineteen steps make 1.9 seconds, one short of the wait; the twentieth reaches 2.00.
  f.h.Frames(19, 0.1);
  EXPECT_EQ(Events().size(), 1u);
  f.h.Frames(1, 0.1);
  EXPECT_EQ(Events().back(), "after 2@2.00");
  f.h.Frames(3, 0.1);
  // The clock is at 2.3 when the gate opens. The condition is looked at again in the next frame,
  // hence 2.40, and NextFrame adds one more step.
  f.s->gate = true;
  f.h.Frames(1, 0.1);
  EXPECT_EQ(Events().back(), "gate@2.40");
  f.h.Frames(1, 0.1);
  EXPECT_EQ(Events().back(), "next frame@2.50");
  EXPECT_EQ(f.h.engine.sequenceCount(), 0u);
}

TEST(Sequences, SecondsCountTheGameClock) {
  SeqFixture f;
  f.s->StartSequence(f.s->Run());
  // Ten steps before the stop and nine after it make 1.9 seconds of game time, so the hundred
  // frames between must count for nothing.
  f.h.Frames(10, 0.1);
  f.h.engine.SetTimeScale(0);
  f.h.Frames(100, 0.1);
  f.h.engine.SetTimeScale(1);
  f.h.Frames(9, 0.1);
  EXPECT_EQ(Events().size(), 1u);
  f.h.Frames(1, 0.1);
  EXPECT_EQ(Events().back(), "after 2@2.00");
}

TEST(Sequences, ResumeAtMostOnceAFrame) {
  SeqFixture f;
  f.s->StartSequence(f.s->Counting());
  f.h.Frames(5);
  EXPECT_EQ(f.s->resumes, 6);  // the start, then one per frame
}

TEST(Sequences, StopForGoodWhenTheObjectIsDeactivatedOrDestroyed) {
  SeqFixture f;
  f.s->StartSequence(f.s->Counting());
  // The start has already resumed the sequence once. Activating the object again does not revive
  // it, so the count stays at 1.
  f.s->gameObject().SetActive(false);
  f.s->gameObject().SetActive(true);
  f.h.Frames(5);
  EXPECT_EQ(f.s->resumes, 1);
  EXPECT_EQ(f.h.engine.sequenceCount(), 0u);

  // Goes on from a count of 1: the start makes it 2 and the two frames make it 4.
  f.s->StartSequence(f.s->Counting());
  f.s->SetEnabled(false);  // disabling the component alone does not stop it
  f.h.Frames(2);
  EXPECT_EQ(f.s->resumes, 4);
  engine::Destroy(&f.s->gameObject());
  f.h.Frames(3);
  EXPECT_EQ(f.h.engine.sequenceCount(), 0u);
}

TEST(Sequences, CannotStartOnAnInactiveObject) {
  SeqFixture f;
  f.s->gameObject().SetActive(false);
  // Not even the part before the first co_await runs, so resumes stays 0, and the refusal is
  // logged rather than thrown.
  f.s->StartSequence(f.s->Counting());
  EXPECT_EQ(f.s->resumes, 0);
  EXPECT_NE(f.h.log().back().find("cannot start a sequence while its object is inactive"),
            std::string::npos);
}

class Deactivator : public engine::Component {
  ENGINE_COMPONENT(Deactivator)
 public:
  engine::Sequence Run() {
    co_await engine::NextFrame{};
    gameObject().SetActive(false);  // stops this very sequence
    Events().push_back("ran on to the next wait");
    co_await engine::NextFrame{};
    Events().push_back("never");
  }
};

TEST(Sequences, ASequenceThatDeactivatesItsObjectEndsAtItsNextWait) {
  Deactivator* d = nullptr;
  EngineHarness h([&](Engine& e) { d = e.CreateObject("D")->AddComponent<Deactivator>(); });
  d->StartSequence(d->Run());
  h.Frames(4);
  EXPECT_EQ(Events(), std::vector<std::string>{"ran on to the next wait"});
  EXPECT_EQ(h.engine.sequenceCount(), 0u);
}

}  // namespace
