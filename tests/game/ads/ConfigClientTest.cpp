// The configuration client against a real HTTP server on loopback: the answer
// decides the two switches for the run, and the first run registers once.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "game/ads/APIManager.h"
#include "game/ads/Datamanager.h"
#include "game/ads/ServerDataManager.h"
#include "game/state/Keys.h"
#include "platform/net/Request.h"
#include "tests/support/Recorder.h"

namespace {

// ConfigRun gives this to ServerDataManager::TokenNum, and an entry of "data" counts only when its
// token_no equals it. The JSON bodies and the expected form below spell the token out, so a change
// here has to be made in them as well.
constexpr const char* kToken = "tok-42";

// The configuration server as the game meets it: an answer for the query and a
// note of every registration form.
class FakeConfigServer {
 public:
  // The handlers run on the server's threads while the test calls the accessors, so whatever both
  // sides touch is under mutex_ or atomic. The port is bound before the thread starts, which makes
  // base() right as soon as the constructor returns. The wait for is_running() keeps a request, or
  // the stop() of the destructor, from coming before the server listens.
  FakeConfigServer() {
    server_.Get("/game/appdata", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++queries_;
      ifNoneMatch_.push_back(req.get_header_value("If-None-Match"));
      if (!etag_.empty()) res.set_header("ETag", etag_);
      // The check for an empty tag matters: a query without the header also reads as "", which
      // would equal an unset etag_ and get a 304 instead of the body.
      if (!etag_.empty() && req.get_header_value("If-None-Match") == etag_) {
        res.status = 304;
        return;
      }
      res.status = status_;
      res.set_content(body_, "application/json");
    });
    server_.Post("/game/adddetails", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      forms_.push_back(req.body);
      // Only the HTTP status varies. The body says 200 even when the test asks for a 500, so a
      // client that logs an error then has gone by the HTTP status.
      res.status = registrationStatus_;
      res.set_content(R"({"status":200})", "application/json");
    });
    // The system picks a free port, so test programs that run side by side don't collide on a
    // fixed one.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeConfigServer() {
    // stop() makes listen_after_bind() return, and only then can the join finish. The join must
    // come before the members go, because the handlers use them and a std::thread destroyed while
    // joinable ends the program.
    server_.stop();
    thread_.join();
  }
  // The status here is the HTTP one and is independent of the "status" field inside the JSON body.
  // It may be called while the server runs; the next query gets the new pair, never half of it,
  // because both change under one lock.
  void Answer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }
  void RegistrationStatus(int status) { registrationStatus_ = status; }
  // The entity tag of the answer; with one, a query naming it gets 304.
  void Tag(std::string etag) {
    std::lock_guard lock(mutex_);
    etag_ = std::move(etag);
  }
  // The If-None-Match of every query ("" when it had none).
  std::vector<std::string> ifNoneMatch() {
    // A copy made under the lock, so the caller can compare it while handlers go on appending.
    std::lock_guard lock(mutex_);
    return ifNoneMatch_;
  }
  int queries() {
    std::lock_guard lock(mutex_);
    return queries_;
  }
  std::vector<std::string> forms() {
    std::lock_guard lock(mutex_);
    return forms_;
  }
  // Ends in /game because both routes start with it; the client adds only /appdata or /adddetails.
  // The returned string stays usable after the server is gone, which the tests for a dead server
  // depend on.
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/game"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Guards the answer, the tag and the records of queries and forms. registrationStatus_ is
  // outside it.
  std::mutex mutex_;
  std::string body_ = "{}";
  int status_ = 200;
  // Atomic because RegistrationStatus() writes it without the lock while a handler may read it on
  // a server thread.
  std::atomic<int> registrationStatus_{200};
  int queries_ = 0;
  std::vector<std::string> forms_;
  std::string etag_;
  std::vector<std::string> ifNoneMatch_;
};

// A run with the configuration objects of the start-up scene.
class ConfigRun {
 public:
  // saved: the tag and answer a run before this one kept.
  ConfigRun(const std::string& base, bool firstRun, bool network = true,
            std::pair<std::string, std::string> saved = {}) {
    harness_ = std::make_unique<testing_support::EngineHarness>([&](engine::Engine& e) {
      // Written even when saved is empty, so a run without a kept answer starts with an empty tag
      // and answer whatever was stored before.
      engine::Prefs::SetString(game::keys::ConfigETag, saved.first);
      engine::Prefs::SetString(game::keys::ConfigAnswer, saved.second);
      game::APIManager::endPointUrl = base;
      // 0 means that the game has never registered, 1 that it has. The client itself turns 0 into
      // 1 as the upload starts.
      engine::Prefs::SetInt(game::keys::FirstTime, firstRun ? 0 : 1);
      engine::Prefs::SetInt(game::keys::isads, 1);  // last run's answer; this run starts at 0
      // Starts at 1 so that the rows expecting 0 without a matching entry, such as the one with
      // empty data, pass only if the run itself clears the switch.
      engine::Prefs::SetInt(game::keys::webads, 1);
      e.CreateObject("Datamanager")->AddComponent<game::Datamanager>();
      // The identifiers are filled in before the client is created, so it can't see the
      // component's own defaults.
      auto* ids = e.CreateObject("ServerDataManager")->AddComponent<game::ServerDataManager>();
      ids->TokenNum = kToken;
      ids->GameName = "Cargo Truck";
      ids->PkgName = "org.trelvane.cargotruck";
      e.CreateObject("APIManager")->AddComponent<game::APIManager>();
    });
    // Set once the harness exists, since the app belongs to its engine, and before any frame that
    // a test asks for.
    app().networkUp = network;
  }
  // A cast to a reference throws std::bad_cast if the harness ever uses another app class, so a
  // mismatch shows at once.
  engine::TestApp& app() { return dynamic_cast<engine::TestApp&>(harness_->engine.app()); }
  engine::Engine& engine() { return harness_->engine; }
  const std::vector<std::string>& log() { return harness_->engine.log().lines(); }
  // Frames of 0.1 s until the client has nothing in flight and the handler ran.
  void RunPastTheQuery() {
    // The query goes out two seconds after the network is seen. 25 frames of 0.1 s pass that point
    // with half a second to spare, and Settle() then waits for the reply.
    harness_->GameSeconds(2.5, 0.1);
    Settle();
  }
  // Runs frames until no request is in flight, then two more for the sequence.
  void Settle() {
    // Replies come over a real socket in real time, while game time moves only with frames, hence
    // the short sleep between them. The limit of 20000 rounds, at least 2 s of real time and up to
    // 200 s of game time, lets a request that never ends fail the test instead of hanging it. With
    // nothing in flight the loop runs no frame at all.
    for (int i = 0; i < 20000 && net::Request::RunningCount() > 0; ++i) {
      harness_->Frames(1, 0.01);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    harness_->Frames(2, 0.01);
  }
  void Frames(int n, double dt) { harness_->Frames(n, dt); }
  int isads() { return engine::Prefs::GetInt(game::keys::isads); }
  std::pair<std::string, std::string> saved() {
    return {engine::Prefs::GetString(game::keys::ConfigETag),
            engine::Prefs::GetString(game::keys::ConfigAnswer)};
  }
  int webads() { return engine::Prefs::GetInt(game::keys::webads); }

 private:
  std::unique_ptr<testing_support::EngineHarness> harness_;
};

// One row: the body and HTTP status the server gives, then the switches and the whole log
// expected. The HTTP status doesn't decide the result: the 503 row still expects isads 1, while a
// body whose "status" is the string "200" expects 0.
struct AnswerCase {
  const char* name;
  std::string body;
  int httpStatus;
  int isads, webads;
  std::vector<std::string> lines;  // exactly, in order
};

// A usable answer logs itself without optional spaces, the number of entries in "data", the name
// of the first entry with the token, and a line per switch. In the row with three entries that is
// "3", then First, whose false and true give isads 0 and webads 1. Tokens are compared whole, so
// tok-4 doesn't match tok-42. The string "false" switches on, unlike the boolean. A missing
// web_link leaves webads at 0 but keeps the isads already set.
const AnswerCase kAnswers[] = {
    {"adverts on",
     R"({"status": 200, "data": [{"token_no": "tok-42", "name": "Cargo Truck", "start_ad": true, "web_link": true}]})",
     200,
     1,
     1,
     {R"({"status":200,"data":[{"token_no":"tok-42","name":"Cargo Truck","start_ad":true,"web_link":true}]})",
      "1", "name==>Cargo Truck", "Ads Chalu 1111111111111", "web_link chalu 1111111111111"}},
    {"adverts off",
     R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":false,"web_link":false}]})",
     200,
     0,
     0,
     {R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":false,"web_link":false}]})",
      "1", "name==>G", "Ads bandh 0000000000000", "web_link bandh 0000000000000"}},
    {"status as a string",
     R"({"status":"200","data":[{"token_no":"tok-42","name":"G","start_ad":true,"web_link":true}]})",
     200,
     0,
     0,
     {R"({"status":"200","data":[{"token_no":"tok-42","name":"G","start_ad":true,"web_link":true}]})"}},
    {"status not 200", R"({"status":500,"data":[]})", 200, 0, 0, {R"({"status":500,"data":[]})"}},
    {"start_ad the string false",
     R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":"false","web_link":"false"}]})",
     200,
     1,
     1,
     {R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":"false","web_link":"false"}]})",
      "1", "name==>G", "Ads Chalu 1111111111111", "web_link chalu 1111111111111"}},
    {"two entries with the token: the first counts",
     R"({"status":200,"data":[{"token_no":"other","name":"X","start_ad":true,"web_link":true},)"
     R"({"token_no":"tok-42","name":"First","start_ad":false,"web_link":true},)"
     R"({"token_no":"tok-42","name":"Second","start_ad":true,"web_link":false}]})",
     200,
     0,
     1,
     {R"({"status":200,"data":[{"token_no":"other","name":"X","start_ad":true,"web_link":true},)"
      R"({"token_no":"tok-42","name":"First","start_ad":false,"web_link":true},)"
      R"({"token_no":"tok-42","name":"Second","start_ad":true,"web_link":false}]})",
      "3", "name==>First", "Ads bandh 0000000000000", "web_link chalu 1111111111111"}},
    {"no entry with the token",
     R"({"status":200,"data":[{"token_no":"tok-4","name":"X","start_ad":true,"web_link":true}]})",
     200,
     0,
     0,
     {R"({"status":200,"data":[{"token_no":"tok-4","name":"X","start_ad":true,"web_link":true}]})",
      "1"}},
    {"empty data", R"({"status":200,"data":[]})", 200, 0, 0, {R"({"status":200,"data":[]})", "0"}},
    {"not JSON", "<html>gateway</html>", 200, 0, 0, {"The configuration answer is not JSON (*"}},
    {"a matching entry without web_link",
     R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":true}]})",
     200,
     1,
     0,
     {R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":true}]})", "1",
      "name==>G", "Ads Chalu 1111111111111",
      "The configuration answer has no \"web_link\" in entry 0 of \"data\"; the rest of it is "
      "ignored"}},
    {"an HTTP error status with a good body",
     R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":true,"web_link":false}]})",
     503,
     1,
     0,
     {R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":true,"web_link":false}]})",
      "1", "name==>G", "Ads Chalu 1111111111111", "web_link bandh 0000000000000"}},
};

class ConfigAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// The server is declared before the run and so outlives it; no frame of the run can find the port
// closed. The answer is set before the run exists, so the query can't get the default "{}".
TEST_P(ConfigAnswerTest, TheAnswerSetsTheSwitchesForTheRun) {
  const AnswerCase& c = GetParam();
  FakeConfigServer server;
  server.Answer(c.body, c.httpStatus);
  ConfigRun run(server.base(), /*firstRun=*/false);
  // ConfigRun stored 1, so a 0 here was written by the start of the run, before any answer.
  EXPECT_EQ(run.isads(), 0) << "every run starts with adverts off";
  run.RunPastTheQuery();
  // Exactly one query in every row, which also shows that a 503 or a body that isn't JSON causes
  // no second one.
  EXPECT_EQ(server.queries(), 1);
  EXPECT_EQ(run.isads(), c.isads);
  EXPECT_EQ(run.webads(), c.webads);
  // A line ending in '*' stands for any line that begins with the rest.
  ASSERT_EQ(run.log().size(), c.lines.size()) << ::testing::PrintToString(run.log());
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    const std::string& want = c.lines[i];
    if (!want.empty() && want.back() == '*') {
      // rfind with position 0 can match only at the start of the line, so it gives 0 when the line
      // begins with the text and npos otherwise.
      EXPECT_EQ(run.log()[i].rfind(want.substr(0, want.size() - 1), 0), 0u) << run.log()[i];
    } else {
      EXPECT_EQ(run.log()[i], want);
    }
  }
}

// The row names contain spaces, which GoogleTest doesn't accept in a test name, so the index is
// used: the row with two matching entries runs as Case5. A row inserted above it shifts that
// number.
INSTANTIATE_TEST_SUITE_P(Answers, ConfigAnswerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// What the first run saved is handed to the second, as the stored preferences would be. The equal
// logs show that a 304 takes the saved answer through the same steps as a received one, giving
// isads 1 and webads 0 again.
TEST(ConfigCacheTest, TheSavedTagIsSentAndA304IsTheSameAnswerAsLastTime) {
  const std::string answer =
      R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":true,"web_link":false}]})";
  FakeConfigServer server;
  server.Answer(answer);
  server.Tag("\"v1\"");
  std::pair<std::string, std::string> saved;
  std::vector<std::string> firstLog;
  {
    ConfigRun run(server.base(), false);
    run.RunPastTheQuery();
    EXPECT_EQ(run.isads(), 1);
    saved = run.saved();
    // Copied, because log() refers into the harness, which is gone after the closing brace.
    firstLog = run.log();
  }
  EXPECT_EQ(saved, std::make_pair(std::string("\"v1\""), answer));
  // The next start asks with the tag; the 304 is handled as that answer again.
  server.Answer("{}");  // never sent: the tag still matches
  ConfigRun next(server.base(), false, true, saved);
  next.RunPastTheQuery();
  EXPECT_EQ(server.ifNoneMatch(), (std::vector<std::string>{"", "\"v1\""}));
  EXPECT_EQ(next.isads(), 1);
  EXPECT_EQ(next.webads(), 0);
  EXPECT_EQ(next.log(), firstLog);
  EXPECT_EQ(next.saved(), saved);
}

// In the first part a saved "v1" meets a server at "v2", so a full answer comes and replaces both
// stored strings. In the second the answer has no tag, and tag and answer are dropped together, so
// neither is ever kept without the other.
TEST(ConfigCacheTest, ANewAnswerReplacesTheSavedOneAndAnUntaggedOneForgetsIt) {
  const std::string on =
      R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":true,"web_link":true}]})";
  const std::string off =
      R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":false,"web_link":false}]})";
  FakeConfigServer server;
  server.Answer(off);
  server.Tag("\"v2\"");
  {
    ConfigRun run(server.base(), false, true, {"\"v1\"", on});
    run.RunPastTheQuery();
    EXPECT_EQ(run.isads(), 0) << "the new answer, not the saved one";
    EXPECT_EQ(run.saved(), std::make_pair(std::string("\"v2\""), off));
  }
  // With an empty tag the server sends no ETag and never a 304, even though this query names "v2".
  server.Tag("");
  ConfigRun run(server.base(), false, true, {"\"v2\"", off});
  run.RunPastTheQuery();
  EXPECT_EQ(run.isads(), 0);
  EXPECT_EQ(run.saved(), std::make_pair(std::string(), std::string()));
}

TEST(ConfigTokenTest, ANumericTokenMatchesItsDigits) {
  FakeConfigServer server;
  server.Answer(
      R"({"status":200,"data":[{"token_no":12345,"name":"G","start_ad":true,"web_link":true}]})");
  ConfigRun run(server.base(), false);
  // Replaces the token from ConfigRun before the frames that send the query. The JSON holds the
  // number 12345 and the identifier is text, so the match has to be made on the digits.
  game::ServerDataManager::Instance->TokenNum = "12345";
  run.RunPastTheQuery();
  EXPECT_EQ(run.isads(), 1);
}

TEST(ConfigQueryTest, ATransportFailureLeavesAdvertsOffWithoutARetry) {
  std::string base;
  {
    // Built only to get a port that was valid a moment ago; after the block nothing listens there
    // and the connection is refused.
    FakeConfigServer gone;
    base = gone.base();
  }
  ConfigRun run(base, false);
  run.RunPastTheQuery();
  // Another 60 s of game time gives a late retry room to show itself, as a logged line or a
  // request still in flight. The empty log also fixes that a failed query is silent, unlike a
  // failed registration.
  run.Frames(600, 0.1);
  EXPECT_EQ(run.isads(), 0);
  EXPECT_TRUE(run.log().empty());
  EXPECT_EQ(net::Request::RunningCount(), 0);
}

TEST(ConfigQueryTest, ANetworkSeenLateSendsTheQueryTwoSecondsAfter) {
  FakeConfigServer server;
  server.Answer(
      R"({"status":200,"data":[{"token_no":"tok-42","name":"G","start_ad":true,"web_link":true}]})");
  ConfigRun run(server.base(), false, /*network=*/false);
  run.Frames(600, 0.1);  // a minute without a network
  EXPECT_EQ(server.queries(), 0);
  run.app().networkUp = true;
  run.Frames(1, 0.1);  // the wait sees the network in this frame
  // 19 frames make 1.9 s, and Settle() adds its two frames of 0.01 s: 1.92 s, just short of the
  // wait. The two frames after the check bring it to 2.12 s, past it.
  run.Frames(19, 0.1);
  run.Settle();
  EXPECT_EQ(server.queries(), 0) << "sent before 2 seconds had passed";
  run.Frames(2, 0.1);
  run.Settle();
  EXPECT_EQ(server.queries(), 1);
  EXPECT_EQ(run.isads(), 1);
}

TEST(ConfigQueryTest, TheClientMakesItselfPersistentAndIsFoundBySingleton) {
  FakeConfigServer server;
  ConfigRun run(server.base(), false);
  run.Frames(1, 0.1);
  auto* found = engine::FindObjectOfType<game::APIManager>();
  ASSERT_NE(found, nullptr);
  // The set-up never marks the object, so a mark found after one frame was made by the client.
  EXPECT_TRUE(found->gameObject().persistent());
  EXPECT_EQ(&game::APIManager::Instance(), found);
}

TEST(RegistrationTest, TheFirstRunRegistersOnceInOrder) {
  FakeConfigServer server;
  ConfigRun run(server.base(), /*firstRun=*/true);
  run.Frames(1, 0.1);
  // Checked before the reply is awaited: the flag is stored when the upload starts, so a run that
  // ends or fails during the upload doesn't register again next time.
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::FirstTime), 1) << "stored as the upload starts";
  run.Settle();
  // The order of the fields and the + for the space in the name are part of the expectation. One
  // element in the list means one upload.
  EXPECT_EQ(server.forms(),
            (std::vector<std::string>{
                "name=Cargo+Truck&package_name=org.trelvane.cargotruck&token_no=tok-42"}));
  // The run stops short of the two seconds before the query, so the registration's line stands
  // alone.
  EXPECT_EQ(run.log(), (std::vector<std::string>{"Token Success!"}));
}

TEST(RegistrationTest, LaterRunsDoNotRegister) {
  FakeConfigServer server;
  ConfigRun run(server.base(), /*firstRun=*/false);
  // Going past the query gives a wrongly started registration time to reach the server before the
  // forms are checked.
  run.RunPastTheQuery();
  EXPECT_TRUE(server.forms().empty());
}

// The two ways to fail log different texts: a reply with an error status logs its status line, and
// a refused connection logs that no host was reached. FirstTime is 1 after both. The status of a
// case has no effect when its server is down.
TEST(RegistrationTest, AFailedRegistrationLogsTheErrorAndIsNotRepeated) {
  struct Case {
    bool serverUp;
    int status;
    const char* line;
  };
  for (const Case& c : {Case{true, 500, "HTTP/1.1 500 Internal Server Error"},
                        Case{false, 200, "Cannot connect to destination host"}}) {
    auto server = std::make_unique<FakeConfigServer>();
    server->RegistrationStatus(c.status);
    const std::string base = server->base();
    // The address was copied first, because this destroys the server and frees its port before the
    // run starts.
    if (!c.serverUp) server.reset();
    ConfigRun run(base, true);
    run.Frames(1, 0.1);
    run.Settle();
    EXPECT_EQ(run.log(), (std::vector<std::string>{c.line}));
    EXPECT_EQ(engine::Prefs::GetInt(game::keys::FirstTime), 1);
  }
}

}  // namespace
