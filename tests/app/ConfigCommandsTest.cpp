// The config commands: the driver's loopback configuration server, seen by the
// game's own start-up scene (the configuration client and holder) and by a
// probe that asks for the appdata the way the client does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/ScriptRunner.h"
#include "game/ads/APIManager.h"
#include "game/ads/AdSettings.h"
#include "platform/engine/Engine.h"
#include "platform/net/Request.h"

namespace driver {
namespace {

namespace fs = std::filesystem;

// The game's registration token, as the start-up scene's holder has it.
constexpr const char* kToken = "trv-cargotruck-5f3a9c";

// A loopback port where nothing listens.
constexpr const char* kNowhere = "http://127.0.0.1:1/game";

// Compact JSON, as the game prints an answer it has parsed.
std::string Answer(const std::string& name, const char* startAd) {
  return std::string("{\"status\":200,\"data\":[{\"token_no\":\"") + kToken + "\",\"name\":\"" +
         name + "\",\"start_ad\":" + startAd + ",\"web_link\":false}]}";
}

// Asks for the appdata at the game's base address, as the configuration client
// does, and logs everything the answer brought.
class ConfigProbe : public engine::Component {
  ENGINE_COMPONENT(ConfigProbe)
 public:
  void Ask() { StartSequence(Asking()); }
  ENGINE_HANDLERS(Ask)

 private:
  engine::Sequence Asking() {
    net::Request request = net::Request::Get(game::APIManager::Address("appdata"));
    co_await request;
    engine::Log::Info("status " + std::to_string(request.status()) + ", error \"" +
                      request.error() + "\", body " + request.text());
  }
};

void ProbeScene(engine::Engine& e) {
  e.CreateObject("Probe")->AddComponent<ConfigProbe>();
}

class ConfigCommands : public testing::Test {
 protected:
  ConfigCommands()
      : dir_(fs::temp_directory_path() /
             ("trelvane-config-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(dir_);
    // Before any config command the game asks where nothing listens, not at a
    // server this machine may be running.
    game::AdSettings::configBaseAddress = kNowhere;
  }
  ~ConfigCommands() override { fs::remove_all(dir_); }

  // Writes an answer file and returns its path, quoted for a script.
  std::string File(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return Quoted(dir_ / name);
  }
  static std::string Quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

  // Plays the script against the game's own scenes, or against the probe.
  std::string Play(const std::string& script) { return Run(game_, script); }
  std::string Probe(const std::string& script) { return Run(probe_, script); }

  bool Logged(const std::string& line) const {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
  }
  bool LoggedStarting(const std::string& start) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
  }

  fs::path dir_;
  int status_ = 0;
  std::vector<std::string> log_;

 private:
  static Session::Options ProbeOptions() {
    Session::Options o;
    o.scenes = [](engine::Engine& e) { e.AddScene(0, "Probe", ProbeScene); };
    return o;
  }
  std::string Run(Session& session, const std::string& script) {
    std::ostringstream out;
    std::istringstream in(script);
    status_ = ScriptRunner(session, out).Run(in);
    for (std::string& line : session.TakeLog()) log_.push_back(std::move(line));
    return out.str();
  }

  Session game_{Session::Options{}};
  Session probe_{ProbeOptions()};
};

// 3 seconds of play: the client's 2-second wait for the network, its query and
// the answer's handling.
constexpr const char* kAsked = "seconds 3\n";

TEST_F(ConfigCommands, TheFilesBytesAreTheGamesAnswer) {
  struct Case {
    const char* startAd;
    const char* isads;
    const char* line;
  };
  static constexpr Case kCases[] = {
      {"true", "1", "Ads Chalu 1111111111111"},
      {"false", "0", "Ads bandh 0000000000000"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.startAd);
    log_.clear();
    const std::string name = std::string("Probe Fleet ") + c.startAd;
    const std::string bytes = Answer(name, c.startAd);
    // Before the first start, or between two: the setting holds for later starts.
    EXPECT_EQ(Play("network on\nconfig " + File("answer.json", bytes) + "\nstart\n" + kAsked +
                   "prefs get isads\n"),
              std::string("prefs isads = ") + c.isads + "\n");
    EXPECT_EQ(status_, 0);
    EXPECT_TRUE(Logged(bytes));  // the parsed answer, printed as it came
    EXPECT_TRUE(Logged("name==>" + name));
    EXPECT_TRUE(Logged(c.line));
  }
}

TEST_F(ConfigCommands, AServerStartedDuringARunServesThatRun) {
  // The run's first frame has sent its registration to the address it had then.
  EXPECT_EQ(Play("network on\nstart\nframes 2\nconfig " + File("on.json", Answer("Late", "true")) +
                 "\n" + kAsked + "prefs get isads\n"),
            "prefs isads = 1\n");
  EXPECT_TRUE(Logged("name==>Late"));
}

TEST_F(ConfigCommands, RegistrationsAreCountedAsTheyArrive) {
  const std::string file = File("on.json", Answer("Counted", "true"));
  EXPECT_EQ(Play("network off\nconfig registrations\nconfig " + file +
                 "\nconfig registrations\nstart\nframes 3\nconfig registrations\n"
                 // Only the first run after installation registers.
                 "start\nframes 3\nconfig registrations\n"
                 "prefs set FirstTime 0\nstart\nframes 3\nconfig registrations\n"),
            "config registrations = 0\nconfig registrations = 0\nconfig registrations = 1\n"
            "config registrations = 1\nconfig registrations = 2\n");
  EXPECT_TRUE(Logged("Token Success!"));
}

TEST_F(ConfigCommands, OffRefusesConnectionsUntilTheNextConfig) {
  const std::string file = File("on.json", Answer("Back", "true"));
  EXPECT_EQ(Play("network on\nconfig " + file + "\nconfig off\nstart\n" + kAsked +
                 "prefs get isads\nconfig registrations\n"),
            "prefs isads = 0\nconfig registrations = 0\n");
  // The registration's failure is the transport's; the query's leaves adverts off.
  EXPECT_TRUE(Logged("Cannot connect to destination host"));
  EXPECT_FALSE(Logged("name==>Back"));
  const net::Request refused = net::Request::Get(game::AdSettings::configBaseAddress + "/appdata");
  refused.Wait();
  EXPECT_EQ(refused.result(), net::Result::ConnectionError);

  // Served again, at the same address.
  const std::string address = game::AdSettings::configBaseAddress;
  EXPECT_EQ(Play("config " + file + "\nstart\n" + kAsked + "prefs get isads\n"),
            "prefs isads = 1\n");
  EXPECT_EQ(game::AdSettings::configBaseAddress, address);
}

TEST_F(ConfigCommands, TheStatusGoesWithTheAnswerBeforeOrAfterTheFile) {
  const std::string file = File("answer.json", "{\"status\":200}");
  struct Case {
    const char* script;
    const char* line;
  };
  const Case kCases[] = {
      {"", "status 200, error \"\", body {\"status\":200}"},
      {"config-status 404\n",
       "status 404, error \"HTTP/1.1 404 Not Found\", body {\"status\":200}"},
      {"config-status 503\nconfig FILE\n",
       "status 503, error \"HTTP/1.1 503 Service Unavailable\", body {\"status\":200}"},
      {"config-status 200\n", "status 200, error \"\", body {\"status\":200}"},
  };
  EXPECT_EQ(Probe("config " + file + "\nstart\n"), "");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.script);
    log_.clear();
    std::string script = c.script;
    if (auto at = script.find("FILE"); at != std::string::npos) script.replace(at, 4, file);
    EXPECT_EQ(Probe(script + "call ConfigProbe.Ask\nframes 2\n"), "");
    EXPECT_TRUE(Logged(c.line));
  }
}

TEST_F(ConfigCommands, TheGameSeesAFailingStatusThroughItsBody) {
  struct Case {
    const char* body;
    const char* isads;
    const char* lineStart;
  };
  const std::string on = Answer("Still On", "true");
  const Case kCases[] = {
      // A server that is down answers with a page of its own: the game logs its
      // fault and leaves adverts off.
      {"<html>Service Unavailable</html>", "0", "The configuration answer is not JSON ("},
      // The client hands every body to its answer handler, whatever the status.
      {on.c_str(), "1", "Ads Chalu 1111111111111"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.body);
    log_.clear();
    EXPECT_EQ(Play("network on\nconfig-status 503\nconfig " + File("answer", c.body) + "\nstart\n" +
                   kAsked + "prefs get isads\n"),
              std::string("prefs isads = ") + c.isads + "\n");
    EXPECT_TRUE(LoggedStarting(c.lineStart));
  }
}

TEST_F(ConfigCommands, FaultsSayWhatIsWrongAndKeepTheLastAnswer) {
  const fs::path missing = dir_ / "missing.json";
  const std::string file = File("answer.json", "{\"kept\":1}");
  EXPECT_EQ(Probe("config " + file + "\nconfig " + Quoted(missing) + "\nconfig " + Quoted(dir_) +
                  "\nconfig\nconfig-status abc\nconfig-status 99\nconfig-status 600\n"
                  "config-status 1.5\nstart\ncall ConfigProbe.Ask\nframes 2\n"),
            "error: line 2: cannot read " + missing.string() + ": no such file\n" +
                "error: line 3: cannot read " + dir_.string() + ": it is a folder, not a file\n" +
                "error: line 4: usage: config FILE\n"
                "error: line 5: CODE must be a whole number, not abc\n"
                "error: line 6: CODE must be an HTTP status, 200 to 599, not 99\n"
                "error: line 7: CODE must be an HTTP status, 200 to 599, not 600\n"
                "error: line 8: CODE must be a whole number, not 1.5\n");
  EXPECT_EQ(status_, 1);
  EXPECT_TRUE(Logged("status 200, error \"\", body {\"kept\":1}"));
}

}  // namespace
}  // namespace driver
