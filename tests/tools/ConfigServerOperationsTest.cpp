// What an operator and the caches in front of the server rely on: entity tags
// and 304s, the health check, the metrics, and a store that goes down.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/config-server/ConfigServer.h"

namespace {

using configserver::ConfigServer;

// Runs the server inside the test process, on a store whose availability the test flips, and
// checks its answers over loopback HTTP. The flag storeUp links the two sides: the fixture owns
// it, the store keeps a reference and reads it on its calls, so a flip counts from the next
// request on. The fixture sets the answer before it starts the server; tests then change the
// answer, its status or the flag while the server is running.
constexpr const char* kAnswer = R"({"status":200,"data":[]})";

// A store that can be switched off, as a database server that goes away.
class SwitchableStore : public configserver::RegistrationStore {
 public:
  // Keeps a reference, not a copy, so the flag must outlive the store.
  explicit SwitchableStore(std::atomic<bool>& up) : up_(up) {}
  bool Add(const std::string&, const std::string&, const std::string&,
           std::string& error) override {
    // The comma operator counts the row first and then returns true, whatever the new count is.
    if (up_) return ++rows_, true;
    error = "the test store is down";
    return false;
  }
  // -1 sets a store that is down apart from an empty one, which gives 0.
  int Count() override { return up_ ? rows_.load() : -1; }
  std::vector<configserver::Registration> All() override { return {}; }
  bool Reachable(std::string& error) override {
    if (!up_) error = "the test store is down";
    return up_;
  }
  std::string Describe() const override { return "test store"; }

 private:
  // Atomic because the test thread writes it while the server's own threads may read it.
  std::atomic<bool>& up_;
  std::atomic<int> rows_{0};
};

class ConfigServerOperationsTest : public ::testing::Test {
 protected:
  // The store gets a reference to storeUp and the log callback captures this, so both members have
  // to exist before the server does.
  ConfigServerOperationsTest() : server(std::make_unique<SwitchableStore>(storeUp)) {
    server.SetLog([this](const std::string& line) { log.push_back(line); });
    server.SetAppData(kAnswer);
    server.Start();
  }
  httplib::Result Get(const std::string& path, const std::string& ifNoneMatch = "") {
    httplib::Client c("127.0.0.1", server.port());
    httplib::Headers headers;
    // An empty argument sends no If-None-Match header at all, rather than one with an empty value.
    if (!ifNoneMatch.empty()) headers.emplace("If-None-Match", ifNoneMatch);
    return c.Get(path.c_str(), headers);
  }
  httplib::Result Register(const std::string& token) {
    httplib::Client c("127.0.0.1", server.port());
    return c.Post("/game/adddetails", "name=n&package_name=p&token_no=" + token,
                  "application/x-www-form-urlencoded");
  }

  // Declared before the server, as is the log: members are destroyed in reverse order, so both are
  // still there while the server shuts down.
  std::atomic<bool> storeUp{true};
  std::vector<std::string> log;
  ConfigServer server;
};

TEST_F(ConfigServerOperationsTest, TheAnswerCarriesAStrongTagAndMatchingRequestsGet304) {
  auto first = Get("/game/appdata");
  ASSERT_TRUE(first);
  const std::string tag = first->get_header_value("ETag");
  // Two quotes and at least one character between them; the unquoted case below relies on this for
  // a non-empty value.
  ASSERT_GE(tag.size(), 3u);
  EXPECT_EQ(tag.front(), '"') << "a strong tag is quoted, without W/";
  EXPECT_EQ(first->get_header_value("Cache-Control"), "max-age=60");
  EXPECT_EQ(first->body, kAnswer);

  struct Case {
    std::string ifNoneMatch;
    int status;
  };
  // If-None-Match compares weakly, so a W/ prefix still matches, as does one hit in a list or a
  // star. The last case strips the quotes: a tag "ab" of four characters becomes ab through
  // substr(1, 2), and that must not match.
  const Case cases[] = {
      {tag, 304},           {"W/" + tag, 304},           {"\"other\", " + tag, 304},
      {"*", 304},           {"\"other\"", 200},          {tag.substr(1, tag.size() - 2), 200},
  };
  for (const Case& c : cases) {
    auto res = Get("/game/appdata", c.ifNoneMatch);
    ASSERT_TRUE(res) << c.ifNoneMatch;
    EXPECT_EQ(res->status, c.status) << c.ifNoneMatch;
    // A 304 has no body but still carries the tag.
    EXPECT_EQ(res->get_header_value("ETag"), tag) << c.ifNoneMatch;
    EXPECT_EQ(res->body, c.status == 304 ? "" : kAnswer) << c.ifNoneMatch;
  }

  // Another answer is another tag; the same bytes give the same tag on any instance.
  server.SetAppData(R"({"status":200,"data":[{}]})");
  server.SetCacheMaxAge(300);
  // The old tag is sent on purpose: once the answer has changed, it must bring the full body and
  // not a 304.
  auto changed = Get("/game/appdata", tag);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_NE(changed->get_header_value("ETag"), tag);
  EXPECT_EQ(changed->get_header_value("Cache-Control"), "max-age=300");
  // A separate server with its own store, given the same bytes, shows that the tag does not depend
  // on the instance.
  ConfigServer other(":memory:");
  other.SetAppData(R"({"status":200,"data":[{}]})");
  other.Start();
  auto same = httplib::Client("127.0.0.1", other.port()).Get("/game/appdata");
  ASSERT_TRUE(same);
  EXPECT_EQ(same->get_header_value("ETag"), changed->get_header_value("ETag"));
}

TEST_F(ConfigServerOperationsTest, AnAnswerWithAnErrorStatusIsNeverCached) {
  // Fetched while the answer is still a 200, so the next request carries a tag that would
  // otherwise match. The error status must win over a 304.
  const std::string tag = Get("/game/appdata")->get_header_value("ETag");
  server.SetAppDataStatus(503);
  auto res = Get("/game/appdata", tag);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 503);
  EXPECT_EQ(res->body, kAnswer);
  EXPECT_FALSE(res->has_header("ETag"));
  EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
}

TEST_F(ConfigServerOperationsTest, AStoreThatIsDownMakesRegistrations503AndLeavesTheAnswer) {
  auto healthy = Get("/healthz");
  ASSERT_TRUE(healthy);
  EXPECT_EQ(healthy->status, 200);
  EXPECT_EQ(nlohmann::json::parse(healthy->body)["store"], "reachable");
  ASSERT_EQ(Register("a")->status, 200);

  storeUp = false;
  auto down = Get("/healthz");
  ASSERT_TRUE(down);
  EXPECT_EQ(down->status, 503);
  EXPECT_EQ(nlohmann::json::parse(down->body)["error"], "the registrations store is unreachable");
  // Two refused forms, so that a log line per request would show up in the count at the end.
  for (const char* token : {"b", "c"}) {
    auto res = Register(token);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503) << "never 200 while the store is down";
    EXPECT_EQ(nlohmann::json::parse(res->body)["error"],
              "the registrations store is unavailable; send the form again later");
  }
  auto answer = Get("/game/appdata");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, kAnswer);

  storeUp = true;
  // The token refused during the outage is accepted when it is sent again.
  EXPECT_EQ(Register("b")->status, 200);
  EXPECT_EQ(Get("/healthz")->status, 200);
  // Told once as it failed and once as it came back, not once per request.
  ASSERT_EQ(log.size(), 2u);
  // The first line opens with the error text the store supplied, the second names the store by its
  // Describe().
  EXPECT_EQ(log[0], "the test store is down; registrations answer 503 until it is back");
  EXPECT_EQ(log[1], "the registrations store test store answers again");
}

TEST_F(ConfigServerOperationsTest, MetricsCountRequestsLatenciesAndStoreErrors) {
  // Together with the next two calls this makes two 200s and one 304 for the path, three requests
  // in its histogram.
  const std::string tag = Get("/game/appdata")->get_header_value("ETag");
  Get("/game/appdata");
  Get("/game/appdata", tag);
  // Two different unknown paths are expected under the one label "other", so made-up paths do not
  // each add a series.
  Get("/no/such/path");
  Get("/another/made/up/path");
  storeUp = false;
  // The one failed Add is the single store error expected below.
  Register("x");
  auto res = Get("/metrics");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain; version=0.0.4; charset=utf-8");
  const std::string& text = res->body;
  // The closing newline pins the whole number: without it, a count of 2 would also match 20. The
  // sum line stops before its value, since the time taken varies.
  const char* lines[] = {
      "# TYPE trelvane_config_requests_total counter",
      "trelvane_config_requests_total{path=\"/game/appdata\",status=\"200\"} 2\n",
      "trelvane_config_requests_total{path=\"/game/appdata\",status=\"304\"} 1\n",
      "trelvane_config_requests_total{path=\"other\",status=\"404\"} 2\n",
      "trelvane_config_requests_total{path=\"/game/adddetails\",status=\"503\"} 1\n",
      "# TYPE trelvane_config_request_duration_seconds histogram",
      "trelvane_config_request_duration_seconds_bucket{path=\"/game/appdata\",le=\"+Inf\"} 3\n",
      "trelvane_config_request_duration_seconds_count{path=\"/game/appdata\"} 3\n",
      "trelvane_config_request_duration_seconds_sum{path=\"/game/appdata\"} ",
      "# TYPE trelvane_config_store_errors_total counter",
      "trelvane_config_store_errors_total 1\n",
  };
  for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << text;
  // Buckets are cumulative: each at least the one before it.
  long last = 0;
  // Stops short of the le label, so the search visits the path's buckets in the order they are
  // printed.
  const std::string prefix = "trelvane_config_request_duration_seconds_bucket{path=\"/game/appdata\"";
  for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    const long n = std::stol(text.substr(text.find("} ", at) + 2));
    EXPECT_GE(n, last);
    last = n;
  }
  // The last bucket, +Inf, holds all three requests. As last starts at 0, this also fails if the
  // loop found no bucket.
  EXPECT_EQ(last, 3);
}

TEST_F(ConfigServerOperationsTest, OperationPathsTakeGetOnly) {
  for (const char* path : {"/healthz", "/metrics"}) {
    // A 405 has to name the permitted methods in its Allow header.
    auto res = httplib::Client("127.0.0.1", server.port()).Post(path, "", "text/plain");
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 405) << path;
    EXPECT_EQ(res->get_header_value("Allow"), "GET") << path;
  }
}

}  // namespace
