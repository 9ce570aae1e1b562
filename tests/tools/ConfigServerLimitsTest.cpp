// The configuration server against clients that send too much, send it slowly,
// or send bytes that must never be stored.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/RawSocket.h"
#include "tools/config-server/ConfigServer.h"

namespace {

using configserver::ConfigServer;
using tools_testing::RawSocket;
using namespace std::chrono_literals;

constexpr const char* kForm = "application/x-www-form-urlencoded";

class ConfigServerLimitsTest : public ::testing::Test {
 protected:
  void Start(const configserver::HttpLimits& limits = {}) {
    server.SetLimits(limits);
    server.SetAppData(R"({"status":200,"data":[]})");
    server.Start();
  }
  httplib::Client Client() const {
    httplib::Client c("127.0.0.1", server.port());
    c.set_read_timeout(3, 0);
    return c;
  }
  // A complete registration form of exactly `size` bytes, its token made of `fill`.
  static std::string FormOfSize(std::size_t size, char fill) {
    std::string body = "name=a&package_name=b&token_no=";
    body += std::string(size - body.size(), fill);
    return body;
  }

  ConfigServer server{":memory:"};
};

TEST_F(ConfigServerLimitsTest, OneBodyLimitHoldsForEveryContentType) {
  Start();
  struct Case {
    const char* type;  // nullptr: no Content-Type header at all
    std::size_t size;
    int status;
  };
  const std::size_t limit = ConfigServer::kMaxBody;
  const Case cases[] = {
      {kForm, limit, 200},     {kForm, limit + 1, 413},         {nullptr, limit, 200},
      {nullptr, limit + 1, 413}, {"text/plain", limit + 1, 413},
  };
  int accepted = 0;
  char fill = 'a';
  for (const Case& c : cases) {
    const std::string what =
        std::string("type \"") + (c.type ? c.type : "none") + "\", " + std::to_string(c.size);
    const std::string body = FormOfSize(c.size, fill++);
    RawSocket s(server.port());
    ASSERT_TRUE(s.Send("POST /game/adddetails HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
                       (c.type ? "Content-Type: " + std::string(c.type) + "\r\n" : "") +
                       "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body))
        << what;
    const std::string answer = s.ReadUntilClosed(3s);
    ASSERT_EQ(answer.rfind("HTTP/1.1 " + std::to_string(c.status), 0), 0u) << what << "\n"
                                                                            << answer;
    if (c.status == 413) {
      const std::string json = answer.substr(answer.find("\r\n\r\n") + 4);
      EXPECT_EQ(nlohmann::json::parse(json).value("error", ""),
                "the body is larger than " + std::to_string(limit) + " bytes")
          << what;
    } else {
      ++accepted;
    }
  }
  EXPECT_EQ(server.RegistrationCount(), accepted);
}

TEST_F(ConfigServerLimitsTest, FieldsWithControlCharactersAreRefusedAndNothingIsStored) {
  Start();
  struct Case {
    std::string body;
    const char* field;
  };
  const Case cases[] = {
      {"name=a%00b&package_name=p&token_no=t", "name"},
      {"name=a&package_name=p%0A&token_no=t", "package_name"},
      {"name=a&package_name=p&token_no=%1Ft", "token_no"},
      {"name=%7F&package_name=p&token_no=t", "name"},
      {"name=a\tb&package_name=p&token_no=t", "name"},
      {"name=a&package_name=p&token_no=t%0D", "token_no"},
  };
  for (const Case& c : cases) {
    auto res = Client().Post("/game/adddetails", c.body, kForm);
    ASSERT_TRUE(res) << c.body;
    EXPECT_EQ(res->status, 400) << c.body;
    EXPECT_EQ(nlohmann::json::parse(res->body).value("error", ""),
              "the field \"" + std::string(c.field) + "\" holds a control character")
        << c.body;
  }
  EXPECT_EQ(server.RegistrationCount(), 0);
  // Letters beyond ASCII and spaces are text, not control characters.
  auto res = Client().Post("/game/adddetails", "name=Caf%C3%A9+Truck&package_name=p&token_no=t",
                           kForm);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  ASSERT_EQ(server.RegistrationCount(), 1);
  EXPECT_EQ(server.Registrations()[0].name, "Caf\xC3\xA9 Truck");
}

TEST_F(ConfigServerLimitsTest, AThousandSlowClientsLeaveItAnswerable) {
  constexpr int kSlow = 1000;
  ASSERT_TRUE(tools_testing::RoomForDescriptors(3 * kSlow + 256));
  Start();
  // Each slow client has an address of its own, so no per-address cap saves the server.
  std::vector<RawSocket> slow;
  for (int i = 0; i < kSlow; ++i) {
    const std::string from = "127.1." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1);
    slow.emplace_back(server.port(), from);
    ASSERT_TRUE(slow.back().valid()) << from;
    ASSERT_TRUE(slow.back().Send("GET /game/appdata HTTP/1.1\r\nHo"));
  }
  for (int round = 0; round < 3; ++round) {
    for (RawSocket& s : slow) s.Send("s");
    const auto start = std::chrono::steady_clock::now();
    auto res = Client().Get("/game/appdata");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(res) << "no answer with " << kSlow << " slow clients connected";
    EXPECT_EQ(res->status, 200);
    // The latency figure itself is measured by bench_config_server; this only
    // tells an answer from a stall.
    EXPECT_LT(took, 1s);
  }
}

TEST_F(ConfigServerLimitsTest, HeadersThatTakeTooLongEndTheConnection) {
  configserver::HttpLimits limits;
  limits.headerDeadline = 300ms;
  Start(limits);
  RawSocket s(server.port());
  ASSERT_TRUE(s.Send("GET /game/appdata HTTP/1.1\r\n"));
  const auto start = std::chrono::steady_clock::now();
  // One header byte every 50 ms keeps any read time-out from firing; only a
  // deadline for the whole header ends it.
  while (!s.closedByPeer() && std::chrono::steady_clock::now() - start < 3s) {
    s.Send("X");
    s.ReadUntilClosed(50ms);
  }
  EXPECT_TRUE(s.closedByPeer());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // A client that sends its request in time is served.
  auto res = Client().Get("/game/appdata");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

TEST_F(ConfigServerLimitsTest, ConnectionsFromOneAddressAreCapped) {
  configserver::HttpLimits limits;
  limits.connectionsPerAddress = 8;
  Start(limits);
  std::vector<RawSocket> held;
  for (int i = 0; i < 8; ++i) {
    held.emplace_back(server.port(), "127.0.0.9");
    ASSERT_TRUE(held.back().valid());
  }
  std::this_thread::sleep_for(50ms);  // the server has taken all eight
  RawSocket extra(server.port(), "127.0.0.9");
  ASSERT_TRUE(extra.valid());
  const std::string refused = extra.ReadUntilClosed(2s);
  EXPECT_TRUE(extra.closedByPeer());
  EXPECT_EQ(refused.rfind("HTTP/1.1 503", 0), 0u) << refused;
  EXPECT_NE(refused.find("too many connections from 127.0.0.9 (at most 8)"), std::string::npos)
      << refused;
  // Other addresses are served meanwhile, and a connection given back is a place free.
  auto res = Client().Get("/game/appdata");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  held.pop_back();
  std::this_thread::sleep_for(50ms);
  RawSocket again(server.port(), "127.0.0.9");
  ASSERT_TRUE(again.Send("GET /game/appdata HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
  const std::string answer = again.ReadUntilClosed(2s);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
}

}  // namespace
