// What the game sees of its web answers: from the start of a frame, in the
// order the requests started, and in a replay only what it is handed.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "platform/net/Answers.h"
#include "platform/net/Request.h"
#include "tests/support/Recorder.h"

namespace {

using net::Answers;
using net::Request;
using net::Result;

// Polls for about five seconds at least and then returns even if a worker is still running, so a
// stuck request fails a later check instead of hanging the test.
void WaitForWorkers() {
  for (int i = 0; i < 5000 && Request::RunningCount() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class AnswersTest : public ::testing::Test {
 protected:
  // The held flag and the observer are static and would carry over into the next test. The
  // observer also captures this, so it has to be removed before seen is destroyed, which happens
  // right after this body.
  ~AnswersTest() override {
    Answers::SetHeld(false);
    Answers::SetObserver(nullptr);
  }
  std::vector<Answers::Seen> seen;
  void Listen() {
    Answers::SetObserver([this](const Answers::Seen& s) { seen.push_back(s); });
  }
};

TEST_F(AnswersTest, AFinishedAnswerShowsOnlyAtTheNextFrameStart) {
  net_testing::LoopbackServer http;
  http.server.Get("/a", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("ETag", "\"v7\"");
    res.set_content("one", "text/plain");
  });
  http.Start();
  testing_support::EngineHarness h;
  Listen();
  Request r = Request::Get(http.Url("/a"));
  // The worker is finished after this, so a request that is still not done can only be waiting for
  // the frame to begin.
  WaitForWorkers();
  EXPECT_FALSE(r.done()) << "the worker's finishing showed before a frame began";
  h.Frames(1);
  ASSERT_TRUE(r.done());
  EXPECT_EQ(r.text(), "one");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].number, 1);
  EXPECT_EQ(seen[0].status, 200);
  EXPECT_EQ(seen[0].text, "one");
  EXPECT_EQ(seen[0].etag, "\"v7\"") << "the tag the game keeps to ask with is part of what it saw";
  EXPECT_FALSE(seen[0].post);
}

TEST_F(AnswersTest, HeldRequestsAreNotSentAndShowWhatTheyAreHanded) {
  struct Case {
    Result result;
    int status;
    std::string error, text, etag;
  };
  const Case cases[] = {{Result::Success, 200, "", R"({"ads":1})", "\"t1\""},
                        {Result::Success, 200, "", "untagged", ""},
                        {Result::ProtocolError, 503, "HTTP/1.1 503 Service Unavailable", "busy", ""},
                        {Result::ConnectionError, 0, "Connection refused", "", ""}};
  for (const Case& c : cases) {
    testing_support::EngineHarness h;
    // Set before the requests are made, since an unheld request is sent as soon as it is created.
    Answers::SetHeld(true);
    Listen();
    seen.clear();
    // Nothing listens at this address: a sent request would fail to connect.
    Request first = Request::Get("http://127.0.0.1:9/first");
    Request second = Request::Get("http://127.0.0.1:9/second");
    EXPECT_EQ(Request::RunningCount(), 0) << "a held request was sent";
    h.Frames(3);
    EXPECT_FALSE(first.done());
    // Requests are numbered from 1 in the order they were made, so 2 is the second one. Answering
    // it while the first stays open shows that an answer need not wait for earlier requests.
    Answers::Answer(2, c.result, c.status, c.error, c.text, c.etag);
    EXPECT_FALSE(second.done()) << "shown before the frame";
    h.Frames(1);
    ASSERT_TRUE(second.done());
    EXPECT_FALSE(first.done());
    EXPECT_EQ(second.result(), c.result);
    EXPECT_EQ(second.status(), c.status);
    EXPECT_EQ(second.error(), c.error);
    EXPECT_EQ(second.text(), c.text);
    // The name is asked for in lower case, and a request that was handed no tag gives an empty
    // string.
    EXPECT_EQ(second.header("etag"), c.etag);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].number, 2);
    EXPECT_EQ(seen[0].etag, c.etag);
    // Number 2 has used up its one answer, and 7 was never given out because only two requests
    // exist; both are refused with an exception.
    EXPECT_THROW(Answers::Answer(2, c.result, c.status, c.error, c.text), std::invalid_argument)
        << "answered twice";
    EXPECT_THROW(Answers::Answer(7, c.result, c.status, c.error, c.text), std::invalid_argument);
  }
}

TEST_F(AnswersTest, RequestsAreNumberedAfreshInEveryRun) {
  Answers::SetHeld(true);
  // Each pass builds a new harness. If the numbers ran on, the second pass would hold request 2
  // and answering 1 would throw.
  for (int run = 0; run < 2; ++run) {
    testing_support::EngineHarness h;
    Request r = Request::Get("http://127.0.0.1:9/x");
    EXPECT_NO_THROW(Answers::Answer(1, Result::Success, 200, "", "ok"));
    h.Frames(1);
    EXPECT_TRUE(r.done());
  }
}

}  // namespace
