// The game against the configuration server program itself, with the appdata
// file that scripts/play gives it: adverts come on for this game's token and the
// first run's registration is stored.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game/ads/APIManager.h"
#include "game/ads/Datamanager.h"
#include "game/ads/ServerDataManager.h"
#include "game/state/Keys.h"
#include "platform/net/Request.h"
#include "tests/support/Recorder.h"
#include "tests/tools/ChildProgram.h"

namespace {

namespace fs = std::filesystem;

// The token of every registration the server stored, read straight from its database.
std::vector<std::string> StoredTokens(const fs::path& db) {
  std::vector<std::string> tokens;
  sqlite3* handle = nullptr;
  // Read-only mode makes a missing database an error instead of creating an empty one. The list
  // then stays empty and the caller's comparison fails.
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT token_no FROM registrations ORDER BY id", -1, &s,
                           nullptr) == SQLITE_OK) {
      // The text belongs to the statement and is valid only until the next step, so each value is
      // copied into the vector at once.
      while (sqlite3_step(s) == SQLITE_ROW)
        tokens.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    }
    // The statement has to go before the connection, since sqlite3_close refuses to close while
    // one is open. Finalizing a null statement does nothing, so a failed prepare may come through
    // here too.
    sqlite3_finalize(s);
  }
  sqlite3_close(handle);
  return tokens;
}

TEST(ConfigServerProgramRunTest, TheDefaultAppDataSwitchesThisGamesAdvertsOn) {
  const fs::path program = tools_testing::ServerProgram();
  ASSERT_TRUE(fs::exists(program)) << program;
  // Built from the path of this source file, so the test doesn't depend on the working directory.
  const fs::path appdata =
      fs::path(__FILE__).parent_path() / "../../../tools/config-server/appdata.json";
  // The process id keeps runs at the same time on separate databases.
  const fs::path db =
      fs::temp_directory_path() / ("trelvane-run-" + std::to_string(getpid()) + ".db");
  tools_testing::Program server(
      {program.string(), "--port", "0", "--appdata", appdata.string(), "--db", db.string()});
  // Port 0 lets the system choose, so the number is known only from the first line the server
  // prints.
  const int port = tools_testing::ListeningPort(server.ReadLine());
  ASSERT_GT(port, 0);

  std::string token;
  {
    testing_support::EngineHarness h([&](engine::Engine& e) {
      game::APIManager::endPointUrl = "http://127.0.0.1:" + std::to_string(port) + "/game";
      e.CreateObject("Datamanager")->AddComponent<game::Datamanager>();
      // The component keeps its own TokenNum, so the switches come on only if appdata.json has an
      // entry for that default.
      token =
          e.CreateObject("ServerDataManager")->AddComponent<game::ServerDataManager>()->TokenNum;
      e.CreateObject("APIManager")->AddComponent<game::APIManager>();
    });
    h.GameSeconds(2.5, 0.1);
    for (int i = 0; i < 20000 && net::Request::RunningCount() > 0; ++i) {
      h.Frames(1, 0.01);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    h.Frames(2, 0.01);
    EXPECT_EQ(engine::Prefs::GetInt(game::keys::isads), 1);
    EXPECT_EQ(engine::Prefs::GetInt(game::keys::webads), 1);
    EXPECT_TRUE(h.engine.log().Contains("Token Success!"));
    EXPECT_TRUE(h.engine.log().Contains("Ads Chalu 1111111111111"));
  }
  // The server must have ended before its database is read, so that every registration is written.
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_EQ(StoredTokens(db), (std::vector<std::string>{token}));
  // The suffixes are SQLite's write-ahead companions; removing one that doesn't exist is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
}

}  // namespace
