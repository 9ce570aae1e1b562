// The trelvane-config-server program itself, started as a child process.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/ChildProgram.h"
#include "tests/tools/RawSocket.h"
#include "tools/config-server/SqliteRegistrationStore.h"

namespace {

namespace fs = std::filesystem;

// Runs the built server binary as a child process and judges it by its output lines, HTTP answers,
// exit status and the database file it leaves. The fixture gives each test a scratch folder
// holding an answer file. Output has to be read in order, as each ReadLine takes the next line
// from the pipe; lines written before the exit can still be read after it.
class ConfigServerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = tools_testing::ServerProgram();
    // A fatal failure in SetUp keeps the test body from running, so no test tries to start a
    // missing program.
    ASSERT_TRUE(fs::exists(program_)) << program_;
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, so TearDown has to clear the folder between them.
    dir_ = fs::temp_directory_path() / ("trelvane-config-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    appdata_ = dir_ / "appdata.json";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // child reads it.
    std::ofstream(appdata_) << R"({"status":200,"data":[{"token_no":"t1","start_ad":true}]})";
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path program_, dir_, appdata_;
};

TEST_F(ConfigServerProgramTest, ServesAndStoresUntilTerminated) {
  const fs::path db = dir_ / "registrations.db";
  tools_testing::Program p(
      {program_.string(), "--port", "0", "--appdata", appdata_.string(), "--db", db.string()});
  ASSERT_TRUE(p.started());
  const std::string line = p.ReadLine();
  const std::string prefix = "trelvane-config-server listening on http://127.0.0.1:";
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  // stoi stops at the first character that is not a digit, so text after the port does no harm.
  const int port = std::stoi(line.substr(prefix.size()));

  httplib::Client client("127.0.0.1", port);
  auto appdata = client.Get("/game/appdata");
  ASSERT_TRUE(appdata);
  EXPECT_EQ(appdata->status, 200);
  EXPECT_EQ(appdata->body, R"({"status":200,"data":[{"token_no":"t1","start_ad":true}]})");
  auto added = client.Post("/game/adddetails", "name=Game&package_name=org.x&token_no=t1",
                           "application/x-www-form-urlencoded");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->body, R"({"status":200})");

  EXPECT_EQ(p.Stop(SIGTERM), 0);
  EXPECT_EQ(p.ReadLine(), "trelvane-config-server stopped (1 registrations stored)");
  // Opened only after Stop has waited for the exit, so the row is read from what the program left
  // in the file.
  configserver::SqliteRegistrationStore store(db.string());
  auto rows = store.All();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].tokenNo, "t1");
}

TEST_F(ConfigServerProgramTest, SigtermFinishesTheRequestUnderWayAndExitsZero) {
  using namespace std::chrono_literals;
  const fs::path db = dir_ / "registrations.db";
  tools_testing::Program p(
      {program_.string(), "--port", "0", "--appdata", appdata_.string(), "--db", db.string()});
  ASSERT_TRUE(p.started());
  const int port = tools_testing::ListeningPort(p.ReadLine());
  ASSERT_GT(port, 0);
  const std::string body = "name=Game&package_name=org.x&token_no=in-flight";
  tools_testing::RawSocket busy(port);
  // The header announces the whole body, but only its first 10 bytes, "name=Game&", are sent,
  // which leaves the server waiting inside a request.
  ASSERT_TRUE(busy.Send(
      "POST /game/adddetails HTTP/1.1\r\nHost: x\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, 10)));
  tools_testing::RawSocket idle(port);
  ASSERT_TRUE(idle.valid());
  // Gives the server time to accept both connections before the signal.
  std::this_thread::sleep_for(100ms);

  const auto signalled = std::chrono::steady_clock::now();
  // Not Stop(), which would also wait for the exit while this thread still has to send the rest of
  // the body.
  kill(p.pid(), SIGTERM);
  // The idle connection is closed, and nobody new gets in...
  idle.ReadUntilClosed(2s);
  // Seeing this close first means the shutdown has begun by the time the new connection is tried.
  EXPECT_TRUE(idle.closedByPeer());
  EXPECT_FALSE(tools_testing::RawSocket(port).valid());
  // ...while the request under way is answered, and it is the last on its connection.
  ASSERT_TRUE(busy.Send(body.substr(10)));
  const std::string answer = busy.ReadUntilClosed(4s);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
  EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
  EXPECT_EQ(p.Wait(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - signalled, 5s);
  // The one registration counted is the form completed after the signal.
  EXPECT_EQ(p.ReadLine(), "trelvane-config-server stopped (1 registrations stored)");
}

TEST_F(ConfigServerProgramTest, RefusesABadCommandLineWithUsage) {
  tools_testing::Program p({program_.string(), "--port", "0", "--db", (dir_ / "r.db").string()});
  ASSERT_TRUE(p.started());
  EXPECT_EQ(p.ReadLine(), "trelvane-config-server: --appdata is required");
  EXPECT_EQ(p.ReadLine().rfind("usage: trelvane-config-server --port N", 0), 0u);
  // A bad command line exits with 2, while the unreadable file in the next test exits with 1, so a
  // caller can tell them apart.
  EXPECT_EQ(p.Wait(), 2);
}

TEST_F(ConfigServerProgramTest, AMissingAppDataFileIsNamed) {
  const fs::path missing = dir_ / "missing.json";
  tools_testing::Program p({program_.string(), "--port", "0", "--appdata", missing.string(), "--db",
                            (dir_ / "r.db").string()});
  ASSERT_TRUE(p.started());
  EXPECT_EQ(p.ReadLine(),
            "trelvane-config-server: cannot read the appdata file " + missing.string());
  EXPECT_EQ(p.Wait(), 1);
}

}  // namespace
