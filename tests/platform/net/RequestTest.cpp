/*
 * Runs real HTTP exchanges against a loopback server and checks what a Request shows for each
 * outcome: a good answer, an error status, a redirect, a failed connection or an address it
 * refuses. A test registers its handlers, starts the server, creates a Request and calls Wait
 * before it reads the result. Handlers run on the server's threads, so the later tests use a Gate
 * to hold an answer back and look at a Request while it is certainly still in flight. Those tests
 * also count the running workers, to show that dropping or replacing a Request ends its thread.
 */
#include "platform/net/Request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "LoopbackServer.h"

namespace {

using net::Request;
using net::Result;
using net_testing::LoopbackServer;

// Waits for the worker threads of abandoned requests to wind up (they are shut
// down, not waited for, so this never hangs on the server).
void WaitForNoWorkers() {
  // Gives up after 5000 sleeps of at least 1 ms, roughly five seconds or more, without reporting
  // anything. That is why callers check RunningCount themselves afterwards.
  for (int i = 0; i < 5000 && Request::RunningCount() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A server handler that holds its answer until the test lets it go.
class Gate {
 public:
  // The wait releases the mutex while it blocks, which lets WaitEntered and Open take it. Because
  // the wait tests open_ and not just the notification, an Open that came before Hold is not lost.
  void Hold() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void WaitEntered() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  // Neither flag is ever reset, so a gate works once: after Open, later calls to Hold return at
  // once.
  bool entered_ = false;
  bool open_ = false;
};

class RequestTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so a handler still blocked in Hold
  // is let go before the server is torn down. Without it, a test that never opens the gate could
  // leave the server waiting for that handler forever.
  ~RequestTest() override { gate.Open(); }
  // Declared first, so the server (and its handler threads) go before it.
  Gate gate;
  LoopbackServer http;
};

TEST_F(RequestTest, GetDeliversStatusAndBody) {
  http.server.Get("/game/appdata", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"status":200})", "application/json");
  });
  http.Start();
  Request r = Request::Get(http.Url("/game/appdata"));
  r.Wait();
  ASSERT_TRUE(r.done());
  EXPECT_EQ(r.result(), Result::Success);
  EXPECT_EQ(r.status(), 200);
  EXPECT_EQ(r.text(), R"({"status":200})");
  EXPECT_EQ(r.error(), "");
}

TEST_F(RequestTest, GetSendsItsHeadersAndShowsTheAnswers) {
  // The handler fills this on a server thread. It is read only after Wait, when the answer that
  // followed the write has arrived.
  std::string sent;
  http.server.Get("/game/appdata", [&](const httplib::Request& req, httplib::Response& res) {
    sent = req.get_header_value("If-None-Match");
    res.set_header("ETag", "\"v1\"");
    res.status = 304;
  });
  http.Start();
  Request r = Request::Get(http.Url("/game/appdata"), {{"If-None-Match", "\"v1\""}});
  EXPECT_EQ(r.header("ETag"), "") << "nothing before done";
  r.Wait();
  EXPECT_EQ(sent, "\"v1\"");
  // A 304 counts as a success although it has no body, so a caller has to look at status() to tell
  // "not changed" from a fresh answer.
  EXPECT_EQ(r.result(), Result::Success);
  EXPECT_EQ(r.status(), 304);
  EXPECT_EQ(r.text(), "");
  EXPECT_EQ(r.header("ETag"), "\"v1\"");
  EXPECT_EQ(r.header("etag"), "\"v1\"") << "header names have no case";
  EXPECT_EQ(r.header("Last-Modified"), "");
}

TEST_F(RequestTest, PostSendsTheFormEncodedInOrder) {
  std::string body, type;
  http.server.Post("/game/adddetails", [&](const httplib::Request& req, httplib::Response& res) {
    body = req.body;
    type = req.get_header_value("Content-Type");
    res.set_content("ok", "text/plain");
  });
  http.Start();
  net::Form form;
  form.AddField("name", "Cargo Truck");
  form.AddField("package_name", "org.trelvane.cargotruck");
  form.AddField("token_no", "a=b");
  Request r = Request::Post(http.Url("/game/adddetails"), form);
  r.Wait();
  EXPECT_EQ(r.result(), Result::Success);
  // The spaces become plus signs and the equals sign inside a value becomes %3D, so it can't be
  // taken for the one between name and value. Dots and underscores pass unchanged.
  EXPECT_EQ(body, "name=Cargo+Truck&package_name=org.trelvane.cargotruck&token_no=a%3Db");
  EXPECT_EQ(type, "application/x-www-form-urlencoded");
}

TEST_F(RequestTest, ErrorStatusesAreProtocolErrorsThatKeepTheBody) {
  struct Case {
    int status;
    Result result;
    const char* error;
  };
  // The rows test both ends of the ranges: 200 and 299 succeed, 400 and 599 are protocol errors.
  // The error text is a status line, which for 599 ends after the number because that code has no
  // standard reason phrase.
  const Case cases[] = {
      {200, Result::Success, ""},
      {204, Result::Success, ""},
      {299, Result::Success, ""},
      {400, Result::ProtocolError, "HTTP/1.1 400 Bad Request"},
      {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
      {413, Result::ProtocolError, "HTTP/1.1 413 Payload Too Large"},
      {500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
      {599, Result::ProtocolError, "HTTP/1.1 599"},
  };
  http.server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    // matches[1] is the digits captured by the route, so /status/404 answers with status 404 and
    // the text "body 404".
    res.status = std::stoi(req.matches[1]);
    res.set_content("body " + std::string(req.matches[1]), "text/plain");
  });
  http.Start();
  for (const Case& c : cases) {
    Request r = Request::Get(http.Url("/status/" + std::to_string(c.status)));
    r.Wait();
    EXPECT_EQ(r.result(), c.result) << c.status;
    EXPECT_EQ(r.status(), c.status);
    EXPECT_EQ(r.error(), c.error);
    // HTTP allows no body with a 204, so the text set by the handler can't be expected to arrive.
    if (c.status != 204) {
      EXPECT_EQ(r.text(), "body " + std::to_string(c.status));
    }
  }
}

TEST_F(RequestTest, FollowsRedirects) {
  http.server.Get(
      "/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/new"); });
  http.server.Get("/new", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("moved here", "text/plain");
  });
  http.Start();
  Request r = Request::Get(http.Url("/old"));
  r.Wait();
  EXPECT_EQ(r.result(), Result::Success);
  EXPECT_EQ(r.text(), "moved here");
}

TEST_F(RequestTest, ASeeOtherIsFetchedWithGetAndARedirectLoopFails) {
  // This path is registered for POST only and /thanks for GET only. Receiving "thanks" therefore
  // shows that the method changed on the way.
  http.server.Post("/form", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/thanks", 303);
  });
  http.server.Get("/thanks", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("thanks", "text/plain");
  });
  http.server.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/loop");
  });
  http.Start();
  net::Form form;
  form.AddField("a", "1");
  Request post = Request::Post(http.Url("/form"), form);
  post.Wait();
  EXPECT_EQ(post.result(), Result::Success);
  EXPECT_EQ(post.text(), "thanks");
  // The handler would redirect without end, so the request has to stop by itself. It then reports
  // status 0, not the redirect status it last saw.
  Request loop = Request::Get(http.Url("/loop"));
  loop.Wait();
  EXPECT_EQ(loop.result(), Result::ConnectionError);
  EXPECT_EQ(loop.status(), 0);
}

TEST(RequestFailureTest, NoServerIsAConnectionError) {
  Request r = Request::Get("http://127.0.0.1:" + std::to_string(net_testing::ClosedPort()) +
                           "/game/appdata");
  r.Wait();
  EXPECT_EQ(r.result(), Result::ConnectionError);
  EXPECT_EQ(r.error(), "Cannot connect to destination host");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.text(), "");
}

TEST(RequestFailureTest, AnAddressThatIsNotHttpIsRefused) {
  // The four cases are an empty address, one without a scheme, one with another scheme and one
  // without a host. Wait must return for these too, though there is no server to talk to.
  for (const char* bad : {"", "/game/appdata", "ftp://127.0.0.1/x", "http://"}) {
    Request r = Request::Get(bad);
    r.Wait();
    EXPECT_EQ(r.result(), Result::ConnectionError) << bad;
    EXPECT_EQ(r.error(), "Malformed URL") << bad;
  }
}

TEST_F(RequestTest, NothingIsSeenBeforeDone) {
  http.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    gate.Hold();
    res.set_content("late", "text/plain");
  });
  http.Start();
  Request r = Request::Get(http.Url("/slow"));
  // From here on the request has reached the server and its answer is held, so the checks below
  // can't race with completion.
  gate.WaitEntered();
  EXPECT_FALSE(r.done());
  EXPECT_EQ(r.result(), Result::InProgress);
  EXPECT_EQ(r.text(), "");
  EXPECT_EQ(r.status(), 0);
  gate.Open();
  r.Wait();
  EXPECT_EQ(r.text(), "late");
}

TEST_F(RequestTest, AnAbandonedRequestLeavesNoThreadBehind) {
  http.server.Get("/never", [&](const httplib::Request&, httplib::Response& res) {
    gate.Hold();
    res.set_content("too late", "text/plain");
  });
  http.Start();
  {
    Request r = Request::Get(http.Url("/never"));
    gate.WaitEntered();
    EXPECT_EQ(Request::RunningCount(), 1);
  }  // dropped while the server still holds its answer
  // The gate stays shut until the fixture is destroyed, so the count can reach zero only if the
  // worker stops without its answer.
  WaitForNoWorkers();
  EXPECT_EQ(Request::RunningCount(), 0);
}

TEST_F(RequestTest, MovingAssignsAbandonTheOldRequest) {
  http.server.Get("/never", [&](const httplib::Request&, httplib::Response&) { gate.Hold(); });
  http.server.Get("/now", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("now", "text/plain");
  });
  http.Start();
  Request r = Request::Get(http.Url("/never"));
  gate.WaitEntered();
  // The handler for /never is still blocked at this point, so the server must serve /now on
  // another thread. The assignment drops the held request, whose worker has to end as well before
  // the count is zero.
  r = Request::Get(http.Url("/now"));
  r.Wait();
  EXPECT_EQ(r.text(), "now");
  WaitForNoWorkers();
  EXPECT_EQ(Request::RunningCount(), 0);
}

}  // namespace
