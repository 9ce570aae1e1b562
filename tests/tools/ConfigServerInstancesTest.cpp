// Two trelvane-config-server processes on one PostgreSQL database, 50 clients
// registering through both, and one instance killed in the middle of it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "tests/tools/ChildProgram.h"
#include "tests/tools/PostgresCluster.h"
#include "tools/config-server/PostgresRegistrationStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sends 50 * 40 = 2000 distinct tokens through two server processes that share one store, and
// kills one process once about a third are answered. A client thread records a token only after it
// has read a 200 for it, so the set holds just what a server has confirmed. When the threads are
// joined, the test opens the store directly and compares its rows with that set. The test is
// skipped when the cluster gives a reason.
TEST(ConfigServerInstancesTest, AKilledInstanceLosesNoAnsweredRegistrationAndStoresNoneTwice) {
  tools_testing::PostgresCluster cluster;
  if (!cluster.skipReason().empty()) GTEST_SKIP() << cluster.skipReason();
  const fs::path dir = fs::temp_directory_path() / ("trelvane-instances-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path appdata = dir / "appdata.json";
  std::ofstream(appdata) << R"({"status":200,"data":[]})";
  // Port 0 lets the system pick a free port, so the two processes cannot collide; each one's real
  // port comes from its first output line.
  const auto start = [&] {
    return std::make_unique<tools_testing::Program>(
        std::vector<std::string>{tools_testing::ServerProgram().string(), "--port", "0",
                                 "--appdata", appdata.string(), "--store", cluster.uri()});
  };
  auto doomed = start();
  auto survivor = start();
  ASSERT_TRUE(doomed->started() && survivor->started());
  const std::string lines[2] = {doomed->ReadLine(), survivor->ReadLine()};
  const int ports[2] = {tools_testing::ListeningPort(lines[0]),
                        tools_testing::ListeningPort(lines[1])};
  ASSERT_GT(ports[0], 0) << lines[0];
  ASSERT_GT(ports[1], 0) << lines[1];

  constexpr int kClients = 50, kEach = 40;
  std::atomic<int> answered{0};
  std::mutex mutex;
  // Guarded by the mutex while clients run; read without it once they are joined.
  std::set<std::string> acknowledged;
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      std::unique_ptr<httplib::Client> to[2];
      for (int i = 0; i < 2; ++i) {
        to[i] = std::make_unique<httplib::Client>("127.0.0.1", ports[i]);
        to[i]->set_connection_timeout(1, 0);
        to[i]->set_read_timeout(3, 0);
        to[i]->set_keep_alive(true);
      }
      for (int k = 0; k < kEach; ++k) {
        // Appended, not joined with +: g++ 12 at -O2 warns falsely (-Wrestrict) on "c" + string.
        std::string token = "c";
        token += std::to_string(c) + "-" + std::to_string(k);
        // Half go to each instance; what gets no 200 is sent again to the other,
        // as a balancer in front of them would.
        for (int attempt = 0; attempt < 4; ++attempt) {
          // Attempts alternate between the instances: k = 3 tries 1, 0, 1, 0. A form whose answer
          // was lost in the kill may already be stored when it is sent again, which is how a
          // duplicate row could arise.
          auto res = to[(k + attempt) % 2]->Post(
              "/game/adddetails", "name=n&package_name=p&token_no=" + token,
              "application/x-www-form-urlencoded");
          if (res && res->status == 200) {
            ++answered;
            std::lock_guard lock(mutex);
            acknowledged.insert(token);
            break;
          }
        }
      }
    });
  }
  while (answered < kClients * kEach / 3) std::this_thread::sleep_for(1ms);
  // Taken before the signal; the wait above ends at 2000 / 3 = 666 answers.
  const int beforeKill = answered;
  // SIGKILL cannot be caught, so the process gets no chance to finish its requests.
  kill(doomed->pid(), SIGKILL);
  for (auto& t : clients) t.join();
  EXPECT_LT(beforeKill, kClients * kEach) << "the kill came after the burst";

  configserver::PostgresRegistrationStore store(cluster.uri());
  const auto rows = store.All();
  std::set<std::string> stored;
  for (const auto& r : rows) stored.insert(r.tokenNo);
  // The set folds equal tokens together, so 2001 rows for 2000 tokens would show up as unequal
  // sizes.
  EXPECT_EQ(stored.size(), rows.size()) << "a registration stored twice";
  for (const std::string& token : acknowledged) EXPECT_EQ(stored.count(token), 1u) << token;
  EXPECT_EQ(acknowledged.size(), static_cast<std::size_t>(kClients * kEach))
      << "the surviving instance answered every form sent again";
  EXPECT_EQ(survivor->Stop(SIGTERM), 0);
  fs::remove_all(dir);
}

}  // namespace
