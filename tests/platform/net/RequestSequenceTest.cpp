// A timed sequence waits for a request with co_await, and a request whose
// sequence goes away with its object is abandoned.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "LoopbackServer.h"
#include "platform/net/Request.h"
#include "tests/support/Recorder.h"

namespace {

class Fetcher : public engine::Component {
  ENGINE_COMPONENT(Fetcher)
 public:
  std::string url;
  std::string seen;
  // Stays -1 until the sequence gets past its co_await, so a test can tell "not yet resumed" from
  // any frame number.
  long resumedFrame = -1;
  void Start() override { StartSequence(Fetch()); }
  engine::Sequence Fetch() {
    // The request is a local of the coroutine, so it is destroyed along with the sequence when the
    // owner goes away.
    net::Request request = net::Request::Get(url);
    co_await request;
    seen = request.text();
    resumedFrame = engine::Time::frameCount();
  }
};

// Holds the server's handler at a known point until the test lets it go on. Both flags change
// under the mutex and are checked as wait conditions, so a notification sent before the other side
// waits is not lost.
struct Latch {
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false, open = false;
  void Hold() {
    std::unique_lock lock(mutex);
    entered = true;
    changed.notify_all();
    changed.wait(lock, [this] { return open; });
  }
  void WaitEntered() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return entered; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

class RequestSequenceTest : public ::testing::Test {
 protected:
  RequestSequenceTest() {
    http.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      latch.Hold();
      res.set_content("answer", "text/plain");
    });
    http.Start();
  }
  // Runs before the members are destroyed: the server's destructor joins its thread, which could
  // wait for ever on a handler still held by the latch.
  ~RequestSequenceTest() override { latch.Open(); }

  Fetcher* MakeFetcher(engine::Engine& e) {
    auto* f = e.CreateObject("Fetcher")->AddComponent<Fetcher>();
    f->url = http.Url("/slow");
    return f;
  }

  // Must stay above http: members are destroyed in reverse order, and the handler uses the latch
  // until the server has stopped.
  Latch latch;
  net_testing::LoopbackServer http;
};

TEST_F(RequestSequenceTest, TheSequenceResumesInTheFrameAfterTheAnswer) {
  testing_support::EngineHarness h;
  Fetcher* f = MakeFetcher(h.engine);
  // The first frame runs Start, which sends the request; without it WaitEntered would never
  // return.
  h.Frames(1);
  latch.WaitEntered();
  h.Frames(5);
  EXPECT_EQ(f->resumedFrame, -1) << "resumed before the answer came";
  latch.Open();
  while (net::Request::RunningCount() > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The answer has arrived but no frame has run since, so the sequence must resume in exactly the
  // next one.
  const long answered = h.engine.frameCount();
  h.Frames(1);
  EXPECT_EQ(f->seen, "answer");
  EXPECT_EQ(f->resumedFrame, answered + 1);
}

TEST_F(RequestSequenceTest, DestroyingTheOwnerAbandonsItsRequest) {
  testing_support::EngineHarness h;
  Fetcher* f = MakeFetcher(h.engine);
  h.Frames(1);
  latch.WaitEntered();
  // The latch is still closed, so the running count can reach 0 only if the request is given up
  // without waiting for the server's answer.
  engine::Destroy(&f->gameObject());
  h.Frames(1);
  for (int i = 0; i < 5000 && net::Request::RunningCount() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(net::Request::RunningCount(), 0);
  h.Frames(2);  // nothing is left to resume
}

}  // namespace
