// One suite that every registrations store passes: SQLite, and PostgreSQL on a
// throwaway cluster of this test program.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>
#include <unistd.h>

#include "tests/tools/PostgresCluster.h"
#include "tools/config-server/PostgresRegistrationStore.h"
#include "tools/config-server/SqliteRegistrationStore.h"

namespace {

namespace fs = std::filesystem;
using configserver::RegistrationStore;

// The parameter names the store to build. The tests use it through the RegistrationStore interface
// alone, so a new store joins the suite with a branch in SetUp and a name in the instantiation
// below.
class RegistrationStoreContractTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (std::string(GetParam()) == "sqlite") {
      // The process id keeps test programs running at the same time apart. Tests within one
      // process share this path, so each relies on the TearDown before it for an empty database.
      dir_ = fs::temp_directory_path() / ("trelvane-store-" + std::to_string(getpid()));
      fs::create_directories(dir_);
      store_ = std::make_unique<configserver::SqliteRegistrationStore>((dir_ / "r.db").string());
      return;
    }
    // Each PostgreSQL test gets a cluster of its own, which is slow but starts with no rows. Where
    // none can be made the test is skipped, and store_ stays null.
    cluster_ = std::make_unique<tools_testing::PostgresCluster>();
    if (!cluster_->skipReason().empty()) GTEST_SKIP() << cluster_->skipReason();
    store_ = std::make_unique<configserver::PostgresRegistrationStore>(cluster_->uri());
  }
  void TearDown() override {
    // The store goes first, so that its database file or its connections are closed before the
    // folder is removed or the cluster stops. After a skipped SetUp both steps do nothing.
    store_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  // Adds a form under a fixed package name and reports the store's own error text if it fails. A
  // token sent again must count as success here.
  bool Add(const std::string& name, const std::string& token) {
    std::string error;
    const bool ok = store_->Add(name, "org.trelvane.cargotruck", token, error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }

  fs::path dir_;
  // Declared before store_, so it is destroyed after it and the server outlives its clients.
  std::unique_ptr<tools_testing::PostgresCluster> cluster_;
  std::unique_ptr<RegistrationStore> store_;
};

TEST_P(RegistrationStoreContractTest, StoresEachTokenOnceKeepingTheFirstForm) {
  std::string error;
  EXPECT_TRUE(store_->Reachable(error)) << error;
  EXPECT_EQ(store_->Count(), 0);
  Add("Cargo Truck", "t1");
  Add("Dumper", "t2");
  Add("Sent again", "t1");  // a client whose answer was lost sends the form again
  // Empty strings are ordinary values, and the empty token is a token like the others.
  Add("", "");
  // Four adds leave three rows, as t1 came twice.
  ASSERT_EQ(store_->Count(), 3);
  const auto rows = store_->All();
  ASSERT_EQ(rows.size(), 3u);
  // Rows come back in the order they were added, and the first form sent for t1 is the one kept.
  EXPECT_EQ(rows[0].name, "Cargo Truck");
  EXPECT_EQ(rows[0].tokenNo, "t1");
  EXPECT_EQ(rows[0].packageName, "org.trelvane.cargotruck");
  EXPECT_EQ(rows[1].tokenNo, "t2");
  EXPECT_EQ(rows[2].tokenNo, "");
  // "2024-05-01T12:34:56Z"
  for (const auto& r : rows) {
    // Stops the test before the indexes 10 and 19 could run past a shorter text.
    ASSERT_EQ(r.receivedAt.size(), 20u) << r.receivedAt;
    EXPECT_EQ(r.receivedAt[10], 'T');
    EXPECT_EQ(r.receivedAt[19], 'Z');
  }
}

TEST_P(RegistrationStoreContractTest, KeepsTextsByteForByte) {
  // Multi-byte UTF-8, SQL quoting, percent and backslash signs, and a long text: each would come
  // back changed if a store pasted, escaped or cut its values.
  const std::string texts[] = {"Caf\xC3\xA9 \xE2\x9B\x9F", "'; DROP TABLE registrations; --",
                               "100% \"quoted\" \\back", std::string(4000, 'x')};
  // The index is added to the token, so the last token is 4001 bytes long and the long-text case
  // covers that column too.
  for (std::size_t i = 0; i < std::size(texts); ++i) Add(texts[i], texts[i] + std::to_string(i));
  const auto rows = store_->All();
  ASSERT_EQ(rows.size(), std::size(texts));
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(rows[i].name, texts[i]);
    EXPECT_EQ(rows[i].tokenNo, texts[i] + std::to_string(i));
  }
}

TEST_P(RegistrationStoreContractTest, FiftyWritersAtOnceLoseNothingAndDuplicateNothing) {
  constexpr int kWriters = 50, kEach = 20;
  std::atomic<int> failed{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    // All writers call the same store object, so Add itself must be safe to call from several
    // threads.
    writers.emplace_back([&, w] {
      for (int i = 0; i < kEach; ++i) {
        std::string error;
        // Every writer also sends one token that all of them share.
        const std::string token = i == 0 ? "shared" : std::to_string(w) + "-" + std::to_string(i);
        // A repeated token has to return true; otherwise the shared one would count as a failure
        // for the writers that come second.
        if (!store_->Add("n", "p", token, error)) ++failed;
      }
    });
  }
  for (auto& t : writers) t.join();
  EXPECT_EQ(failed, 0);
  const auto rows = store_->All();
  std::set<std::string> tokens;
  for (const auto& r : rows) tokens.insert(r.tokenNo);
  // Each writer has 19 tokens of its own and one shared: 50 * 19 + 1 = 951 rows from 1000 adds.
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kWriters * (kEach - 1) + 1));
  EXPECT_EQ(tokens.size(), rows.size());
}

// Runs each test of the suite once per store. The lambda puts the store's name in the test's name,
// which must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, RegistrationStoreContractTest,
                         ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });

TEST(PostgresRegistrationStoreTest, AStoreThatGoesAwayFailsAndComesBack) {
  tools_testing::PostgresCluster cluster;
  if (!cluster.skipReason().empty()) GTEST_SKIP() << cluster.skipReason();
  // Declared after the cluster, so the store lets go of its connections before the cluster is torn
  // down.
  configserver::PostgresRegistrationStore store(cluster.uri());
  std::string error;
  ASSERT_TRUE(store.Add("a", "p", "before", error)) << error;
  // An immediate stop skips the clean shutdown, so the next start has to recover the row from the
  // server's log.
  ASSERT_TRUE(cluster.Stop());
  EXPECT_FALSE(store.Add("a", "p", "while-down", error));
  EXPECT_NE(error.find("cannot"), std::string::npos) << error;
  EXPECT_FALSE(store.Reachable(error));
  // -1 sets a store that cannot be asked apart from an empty one, which counts 0.
  EXPECT_EQ(store.Count(), -1);
  ASSERT_TRUE(cluster.Start());
  // The pooled connections died with the server; fresh ones are made.
  EXPECT_TRUE(store.Add("a", "p", "after", error)) << error;
  EXPECT_TRUE(store.Reachable(error)) << error;
  // The rows are "before" and "after"; the add that failed while the server was down is not made
  // up later.
  EXPECT_EQ(store.Count(), 2);
}

TEST(PostgresRegistrationStoreTest, AStoreNotUpAtStartIsMadeWhenItAnswers) {
  tools_testing::PostgresCluster cluster;
  if (!cluster.skipReason().empty()) GTEST_SKIP() << cluster.skipReason();
  ASSERT_TRUE(cluster.Stop());
  // Building the store must succeed with the server down; its table has to be made later, once a
  // connection works.
  configserver::PostgresRegistrationStore store(cluster.uri());
  std::string error;
  EXPECT_FALSE(store.Reachable(error));
  ASSERT_TRUE(cluster.Start());
  EXPECT_TRUE(store.Add("a", "p", "t", error)) << error;
  EXPECT_EQ(store.Count(), 1);
  // rfind from position 0 is a test for a prefix.
  EXPECT_EQ(store.Describe().rfind("postgresql:///postgres?host=", 0), 0u);
}

TEST(SqliteRegistrationStoreTest, AnOldDatabaseKeepsItsRowsAndEachTokenOnce) {
  const fs::path dir = fs::temp_directory_path() / ("trelvane-migrate-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string db = (dir / "r.db").string();
  sqlite3* old = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &old), SQLITE_OK);
  // The old table has no unique rule on token_no, so t1 can stand in it twice.
  ASSERT_EQ(sqlite3_exec(old,
                         "CREATE TABLE registrations (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                         " package_name TEXT NOT NULL, token_no TEXT NOT NULL,"
                         " received_at TEXT NOT NULL);"
                         "INSERT INTO registrations VALUES (1, 'first', 'p', 't1', "
                         "'2024-01-01T00:00:00Z'), (2, 'again', 'p', 't1', '2024-01-02T00:00:00Z'),"
                         " (3, 'other', 'p', 't2', '2024-01-03T00:00:00Z');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(old);
  {
    // Opening the store converts the old table. The block closes it again before the file is read
    // directly.
    configserver::SqliteRegistrationStore store(db);
    const auto rows = store.All();
    // Ids 1 and 3 remain; id 2 repeats t1 and is left out.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "first");
    // The old time is carried over, not replaced by the time of the conversion.
    EXPECT_EQ(rows[0].receivedAt, "2024-01-01T00:00:00Z");
    EXPECT_EQ(rows[1].tokenNo, "t2");
    std::string error;
    EXPECT_TRUE(store.Add("later", "p", "t1", error)) << error;
    EXPECT_EQ(store.Count(), 2);
  }
  // Every old row is still there, as it was.
  sqlite3* check = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &check), SQLITE_OK);
  // If the query fails the callback does not run, and the 0 left here fails the check below.
  int oldRows = 0;
  sqlite3_exec(
      check, "SELECT COUNT(*) FROM registrations_v0",
      [](void* out, int, char** v, char**) {
        *static_cast<int*>(out) = std::atoi(v[0]);
        // Anything but 0 would make sqlite3_exec abort.
        return 0;
      },
      &oldRows, nullptr);
  sqlite3_close(check);
  EXPECT_EQ(oldRows, 3);
  { configserver::SqliteRegistrationStore reopened(db); EXPECT_EQ(reopened.Count(), 2); }
  fs::remove_all(dir);
}

}  // namespace
