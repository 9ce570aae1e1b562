// What the saved settings' store says goes to the data folder's log file in
// scripted play, as it does in the game, and to the script's log.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/ScriptRunner.h"
#include "app/driver/Session.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TempFolder.h"

namespace driver {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

std::string Play(const std::filesystem::path& dataDir, const std::string& script) {
  Session::Options options;
  options.dataDir = dataDir;
  options.scenes = [](engine::Engine& e) {
    e.AddScene(0, "Empty", [](engine::Engine& run) { run.CreateObject("Nothing"); });
  };
  Session session(std::move(options));
  std::ostringstream out;
  ScriptRunner runner(session, out);
  std::istringstream in(script);
  runner.Run(in);
  return out.str();
}

TEST(SessionLog, TheStoresMessagesReachTheLogFileAndTheScript) {
  TempFolder tmp;
  WriteFile(tmp / "prefs.db", "not a database at all");
  const std::string out = Play(tmp.path(), "start\nprefs set Score 1\nlog\n");
  const std::string moved = "is not a readable database";
  EXPECT_NE(out.find("log: Prefs: " + (tmp / "prefs.db").string() + " " + moved),
            std::string::npos)
      << out;
  EXPECT_NE(ReadFile(tmp / "trelvane.log").find(moved), std::string::npos);
}

TEST(SessionLog, AWriteTheStoreRefusesLaterIsLoggedToo) {
  TempFolder tmp;
  // The store outlives the moment it was opened: what it says later still lands.
  Session::Options options;
  options.dataDir = tmp.path();
  Session session(std::move(options));
  session.prefs().SetInt(std::string("K\0", 2), 1);
  const std::vector<std::string> lines = session.TakeLog();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Prefs: refused the key", 0), 0u);
  EXPECT_NE(ReadFile(tmp / "trelvane.log").find("Prefs: refused the key"), std::string::npos);
}

}  // namespace
}  // namespace driver
