/*
 * Checks that the desktop app passes an address to xdg-open as a single unchanged argument,
 * explains a refusal or failure, leaves no child process behind, and reports whether the network
 * can be reached. A fixture puts a shell script named xdg-open first on PATH, and the script
 * records what it was given in a folder. Because the script runs as a separate process in its own
 * time, the tests wait with a deadline for its record and for its end before they compare. PATH
 * belongs to the whole test process, so it is saved before each fixture test and put back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "platform/engine/App.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
using Lines = std::vector<std::string>;

constexpr auto kPatience = std::chrono::seconds(2);

// Waits (bounded) until done() holds; returns whether it did.
template <class F>
bool PollUntil(F done) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  // The condition is asked before the deadline is looked at, so one that already holds costs no
  // sleep, and it is asked again after the last sleep.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Processes whose parent is this test, running or zombie.
std::vector<pid_t> ChildProcesses() {
  std::vector<pid_t> children;
  // Linux lists a child under the thread that started it, so the lists of the process's threads
  // are gathered; reading the main thread's alone could miss an opener started elsewhere.
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream in(task.path() / "children");
    for (pid_t pid; in >> pid;) children.push_back(pid);
  }
  return children;
}

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  // Empty lines are kept, and the newline at the end adds no extra entry: "1\nabc\n" gives {"1",
  // "abc"}.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A stand-in xdg-open first on PATH: each call writes its argument count and
// then its arguments, one per line, to a file of its own.
class DesktopAppOpenURL : public testing::Test {
 protected:
  void SetUp() override {
    // Stays empty when PATH was not set at all, so that TearDown can tell unset from empty and
    // remove the variable again.
    if (const char* path = std::getenv("PATH")) savedPath_ = path;
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "calls");
    const std::string calls = (dir / "calls").string();
    // $$ is the script's process id and gives each call its own file name. The text goes to a
    // .part file that is renamed when complete, so a test never reads a half-written record. The
    // quoted "$@" keeps spaces within an argument, and $# shows whether an address was split.
    WriteFile(dir / "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + calls +
                                        "/call.$$.part' && mv '" + calls + "/call.$$.part' '" +
                                        calls + "/call.$$'\n");
    // Without execute permission the search along PATH could not start the script.
    fs::permissions(dir / "bin/xdg-open", fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    // The old folders stay behind the new one because the script itself needs mv.
    setenv("PATH", ((dir / "bin").string() + ":" + savedPath_.value_or("/usr/bin:/bin")).c_str(),
           1);
  }
  void TearDown() override {
    if (savedPath_) {
      setenv("PATH", savedPath_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }

  // The finished calls' argument lists, once every opener has ended.
  std::vector<Lines> Calls(std::size_t expected) {
    // Counts the renamed files. A finished call.123 has the extension .123, while call.123.part
    // still has .part and adds 0.
    auto finished = [&] {
      std::size_t n = 0;
      for (const auto& f : fs::directory_iterator(dir / "calls"))
        n += f.path().extension() != ".part";
      return n;
    };
    // At least the expected number is awaited, and then the end of the children. The folder is
    // read after that, so a surplus call is in the result too and fails the caller's size check.
    EXPECT_TRUE(PollUntil([&] { return finished() >= expected; }))
        << "the opener never wrote its arguments";
    // Every opener must end and be reaped: no child may linger, not even as a zombie.
    EXPECT_TRUE(PollUntil([] { return ChildProcesses().empty(); }))
        << ChildProcesses().size() << " child processes are left";
    std::vector<Lines> calls;
    for (const auto& f : fs::directory_iterator(dir / "calls"))
      calls.push_back(SplitLines(ReadFile(f.path())));
    return calls;
  }

  TempFolder dir;
  DesktopApp app{AppSettings{}};

 private:
  std::optional<std::string> savedPath_;
};

TEST_F(DesktopAppOpenURL, HandsTheAddressOverAsOneUnchangedArgument) {
  // Two of the addresses contain touch commands for this path. The file can appear only if a shell
  // interprets an address instead of passing it on.
  const std::string marker = (dir / "INJECTED").string();
  const std::string urls[] = {
      "https://example.org/a b?q=\"x\"&y='z'",
      "https://example.org/?x=1; touch " + marker + " ;",
      "mailto:team@example.org?subject=Hi there&body=$(touch " + marker + ") `touch " + marker +
          "`",
      "https://example.org/$HOME/${PATH}/*?a=1&&b=2|c>d<e",
      " https://example.org/leading-space\\back\\slash",
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    // Empties the record of the row before, so that Calls(1) waits for this row's own call. No
    // earlier opener can still be writing, as the last Calls() waited for its end.
    fs::remove_all(dir / "calls");
    fs::create_directories(dir / "calls");
    ASSERT_TRUE(app.OpenURL(url)) << app.lastError();
    EXPECT_TRUE(app.lastError().empty());
    const std::vector<Lines> calls = Calls(1);
    ASSERT_EQ(calls.size(), 1u);
    // The leading "1" is the argument count: an address broken at its spaces would give a higher
    // number and more lines.
    EXPECT_EQ(calls[0], (Lines{"1", url}));
  }
  EXPECT_FALSE(fs::exists(marker)) << "part of an address ran as a command";
}

TEST_F(DesktopAppOpenURL, RefusesEmptyAddressesAndOnesThatReadAsOptions) {
  for (const std::string url : {"", "-", "--help", "-a https://example.org", "--version"}) {
    EXPECT_FALSE(app.OpenURL(url)) << url;
    EXPECT_FALSE(app.lastError().empty()) << url;
  }
  // A dash inside an address is fine. This call also gives Calls() something to wait for: were one
  // of the refused addresses handed on, there would be more than one record.
  ASSERT_TRUE(app.OpenURL("https://example.org/-dash-inside"));
  const std::vector<Lines> calls = Calls(1);
  ASSERT_EQ(calls.size(), 1u) << "a refused address reached the opener";
  EXPECT_EQ(calls[0], (Lines{"1", "https://example.org/-dash-inside"}));
}

TEST_F(DesktopAppOpenURL, SaysWhyWhenTheOpenerCannotStart) {
  fs::create_directories(dir / "empty");
  // PATH now names a single empty folder, so no xdg-open can be found. OpenURL must learn of that
  // before it returns, and it must have cleaned up any child by then, since the last check does
  // not poll.
  setenv("PATH", (dir / "empty").c_str(), 1);
  EXPECT_FALSE(app.OpenURL("https://example.org"));
  EXPECT_NE(app.lastError().find("cannot start xdg-open"), std::string::npos) << app.lastError();
  EXPECT_NE(app.lastError().find("https://example.org"), std::string::npos) << app.lastError();
  EXPECT_TRUE(ChildProcesses().empty());
}

TEST(DesktopAppReachability, FollowsTheOverrideElseTheMachine) {
  // The machine's real state is asked, not assumed, so the row without an override holds both on a
  // connected machine and on one with no network.
  const NetworkReachability machine = MachineHasNetwork()
                                          ? NetworkReachability::ReachableViaLocalAreaNetwork
                                          : NetworkReachability::NotReachable;
  const std::pair<std::optional<bool>, NetworkReachability> cases[] = {
      {true, NetworkReachability::ReachableViaLocalAreaNetwork},
      {false, NetworkReachability::NotReachable},
      {std::nullopt, machine},
  };
  for (const auto& [forced, expected] : cases) {
    AppSettings settings;
    settings.networkOverride = forced;
    EXPECT_EQ(DesktopApp(settings).InternetReachability(), expected)
        << (forced ? (*forced ? "on" : "off") : "unset");
  }
  DesktopApp app{AppSettings{}};
  // settings() gives access to the app's own settings, so the change counts from the next question
  // on.
  app.settings().networkOverride = false;  // switched while running
  EXPECT_EQ(app.InternetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(app.Identifier(), "org.trelvane.cargotruck");
}

}  // namespace
}  // namespace engine
