/*
 * Drives a ConfigServer over real HTTP on loopback and checks each answer together with what the
 * server says it holds. The fixture starts a server on an in-memory store, and Client() and
 * Register() send requests to whatever port it has at that moment. The tests then read
 * Registrations(), RegistrationCount() or RegistrationsReceived() to see what reached the store.
 * Some tests stop or restart the listener, which leaves the store and the appdata of the
 * ConfigServer in place.
 */
#include "tools/config-server/ConfigServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace {

using configserver::ConfigServer;

// GoogleTest builds a new fixture for each test, so rows and settings of one test do not reach the
// next.
class ConfigServerTest : public ::testing::Test {
 protected:
  ConfigServerTest() : server(":memory:") {
    server.SetAppData(R"({"status":200,"data":[]})");
    server.Start();
  }
  // The port is read on every call, so a client made after a restart reaches the new listener.
  httplib::Client Client() const { return httplib::Client("127.0.0.1", server.port()); }
  // The body goes out as given; the caller does the percent-encoding.
  httplib::Result Register(const std::string& body) {
    return Client().Post("/game/adddetails", body, "application/x-www-form-urlencoded");
  }

  ConfigServer server;
};

TEST_F(ConfigServerTest, AnswersTheAppDataBytesAsJson) {
  server.SetAppData("not json at all, served as it stands");
  auto res = Client().Get("/game/appdata");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "not json at all, served as it stands");
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
}

TEST_F(ConfigServerTest, TheAppDataStatusIsSettable) {
  // Any status but 200 takes the uncached branch of AppData, which still sends the stored bytes.
  server.SetAppDataStatus(503);
  auto res = Client().Get("/game/appdata");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 503);
  EXPECT_EQ(res->body, R"({"status":200,"data":[]})");
}

TEST_F(ConfigServerTest, StoresARegistrationWithItsTime) {
  // Both escapes are covered: each plus becomes a space, and t%261 is %26 followed by a literal 1,
  // so it decodes to t&1.
  auto res =
      Register("name=Cargo+Truck+Driver&package_name=org.trelvane.cargotruck&token_no=t%261");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(nlohmann::json::parse(res->body), nlohmann::json({{"status", 200}}));
  auto rows = server.Registrations();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Cargo Truck Driver");
  EXPECT_EQ(rows[0].packageName, "org.trelvane.cargotruck");
  EXPECT_EQ(rows[0].tokenNo, "t&1");
  // "2024-05-01T12:34:56Z"
  const std::string& t = rows[0].receivedAt;
  // The size must hold before the loop, since each index also reads the 20-character shape below.
  ASSERT_EQ(t.size(), 20u) << t;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char shape = "dddd-dd-ddTdd:dd:ddZ"[i];
    // std::isdigit is undefined for negative values, hence the cast.
    EXPECT_TRUE(shape == 'd' ? std::isdigit(static_cast<unsigned char>(t[i])) != 0 : t[i] == shape)
        << t;
  }
}

TEST_F(ConfigServerTest, KeepsTheFirstOfRepeatedFieldsAndTakesEmptyValues) {
  auto res = Register("token_no=&name=first&name=second&package_name=p&extra=1");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  auto rows = server.Registrations();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "first");
  EXPECT_EQ(rows[0].tokenNo, "");
}

TEST_F(ConfigServerTest, ATokenSentAgainIsStoredOnceAndCountedAsReceived) {
  // Both sends get 200, so a client that repeats a form cannot tell, and need not care, that its
  // token was known.
  for (const char* name : {"first", "again"}) {
    auto res = Register(std::string("name=") + name + "&package_name=p&token_no=t1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
  }
  EXPECT_EQ(server.RegistrationCount(), 1);
  EXPECT_EQ(server.Registrations()[0].name, "first");
  // The received count rises with every accepted form, the row count with new tokens only.
  EXPECT_EQ(server.RegistrationsReceived(), 2);
}

TEST_F(ConfigServerTest, BadInputGetsAClearAnswerAndIsNeverStored) {
  // One bad request and the answer it must get; what labels the case in a failure message.
  struct Case {
    const char* what;
    const char* method;
    const char* path;
    std::string body;
    const char* type;
    int status;
    const char* error;
  };
  // The first body is 31 bytes of form text plus 16384 of token, 16415 in all. Handle has no size
  // check, so that 413 comes from the listener. The empty body is told about "name" because
  // Register looks the fields up in a fixed order and stops at the first one missing.
  const Case cases[] = {
      {"body over 16 KiB", "POST", "/game/adddetails",
       "name=a&package_name=b&token_no=" + std::string(16 * 1024, 'x'),
       "application/x-www-form-urlencoded", 413, "the body is larger than 16384 bytes"},
      {"no name", "POST", "/game/adddetails", "package_name=b&token_no=c",
       "application/x-www-form-urlencoded", 400, "the form has no field \"name\""},
      {"no package_name", "POST", "/game/adddetails", "name=a&token_no=c",
       "application/x-www-form-urlencoded", 400, "the form has no field \"package_name\""},
      {"no token_no", "POST", "/game/adddetails", "name=a&package_name=b",
       "application/x-www-form-urlencoded", 400, "the form has no field \"token_no\""},
      {"empty body", "POST", "/game/adddetails", "", "application/x-www-form-urlencoded", 400,
       "the form has no field \"name\""},
      {"broken escape", "POST", "/game/adddetails", "name=%4&package_name=b&token_no=c",
       "application/x-www-form-urlencoded", 400,
       "the form has a %-escape that is not two hex digits"},
      {"another body type", "POST", "/game/adddetails", R"({"name":"a"})", "application/json", 415,
       "the body must be application/x-www-form-urlencoded"},
      {"unknown path", "POST", "/game/register", "name=a&package_name=b&token_no=c",
       "application/x-www-form-urlencoded", 404,
       "no such path; the paths are /game/appdata and /game/adddetails"},
      {"unknown GET path", "GET", "/appdata", "", "", 404,
       "no such path; the paths are /game/appdata and /game/adddetails"},
      {"GET of the registration path", "GET", "/game/adddetails", "", "", 405,
       "this path takes POST only"},
      {"POST to the appdata path", "POST", "/game/appdata", "name=a&package_name=b&token_no=c",
       "application/x-www-form-urlencoded", 405, "this path takes GET only"},
  };
  for (const Case& c : cases) {
    // A new client per case keeps a connection closed by one refusal from affecting the next case.
    httplib::Client client = Client();
    auto res =
        std::string(c.method) == "GET" ? client.Get(c.path) : client.Post(c.path, c.body, c.type);
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what;
    auto body = nlohmann::json::parse(res->body, nullptr, false);
    // The status is repeated in the JSON body and must agree with the HTTP one.
    EXPECT_EQ(body.value("status", 0), c.status) << c.what;
    EXPECT_EQ(body.value("error", ""), c.error) << c.what;
  }
  // Some cases carry a complete form to a wrong path, so this also shows that such forms are not
  // stored.
  EXPECT_EQ(server.RegistrationCount(), 0);
}

TEST_F(ConfigServerTest, AnswersPagesOfTheOneOriginItIsGiven) {
  // None by default: a page of any site is refused by its browser.
  auto res = Client().Get("/game/appdata");
  ASSERT_TRUE(res);
  EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin"));

  server.SetCorsOrigin("http://127.0.0.1:8080");
  // Start copies the origin for its listener, so the new setting shows in the headers after a
  // restart.
  server.Start();
  // A read, a stored form and a 404: refusals need the header too, or a page could not read why it
  // was refused.
  const httplib::Result answers[] = {Client().Get("/game/appdata"),
                                     Register("name=a&package_name=b&token_no=c"),
                                     Client().Get("/game/nothing-here")};
  for (const httplib::Result& answer : answers) {
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), "http://127.0.0.1:8080");
  }
  auto preflight = Client().Options("/game/adddetails");
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), "GET, POST");
  // The one row comes from Register above; the store belongs to the ConfigServer and outlives the
  // listener.
  EXPECT_EQ(server.RegistrationCount(), 1) << "the preflight stores nothing";
}

TEST_F(ConfigServerTest, AStoppedServerRefusesAndCanStartAgain) {
  // Kept so that the restart can ask for the same port and the base URL can be checked against it.
  const int port = server.port();
  server.Stop();
  EXPECT_FALSE(server.running());
  // A refused connection gives an empty Result, which converts to false.
  EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get("/game/appdata"));
  server.Start("127.0.0.1", port);
  auto res = Client().Get("/game/appdata");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(port) + "/game");
}

TEST_F(ConfigServerTest, ABusyPortIsAClearFault) {
  ConfigServer other(":memory:");
  try {
    // The fixture's own server holds this port, so the bind has to fail.
    other.Start("127.0.0.1", server.port());
    FAIL() << "bound a port that is taken";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(
        std::string(e.what()).find("cannot listen on 127.0.0.1:" + std::to_string(server.port())),
        std::string::npos)
        << e.what();
  }
}

TEST_F(ConfigServerTest, ConcurrentRegistrationsAreAllKept) {
  // 50 clients with 4 forms each make 200 registrations.
  constexpr int kClients = 50, kEach = 4;
  std::vector<std::thread> clients;
  std::atomic<int> ok{0};
  for (int c = 0; c < kClients; ++c) {
    // c is copied because the loop goes on changing it; the rest is shared by reference, which
    // holds as the threads are joined before the test ends.
    clients.emplace_back([&, c] {
      httplib::Client client = Client();
      for (int i = 0; i < kEach; ++i) {
        const std::string token = std::to_string(c) + "-" + std::to_string(i);
        auto res = client.Post("/game/adddetails", "name=n&package_name=p&token_no=" + token,
                               "application/x-www-form-urlencoded");
        // Threads count successes in an atomic and leave the checks to the main thread.
        if (res && res->status == 200) ++ok;
      }
    });
  }
  for (auto& t : clients) t.join();
  EXPECT_EQ(ok, kClients * kEach);
  auto rows = server.Registrations();
  ASSERT_EQ(rows.size(), static_cast<size_t>(kClients * kEach));
  std::set<std::string> tokens;
  for (auto& r : rows) tokens.insert(r.tokenNo);
  // As many distinct tokens as rows means that no token was stored twice.
  EXPECT_EQ(tokens.size(), rows.size());
}

}  // namespace
