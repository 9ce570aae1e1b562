/*
 * Exercises a key-value settings store in two forms, a SQLite file and plain memory, first through
 * one set of tests run on both and then through tests of the file alone. The file tests read
 * committed rows over a second connection, kill forked writers and reopen what they left, and hand
 * the store damaged files and folders it cannot use. The log is part of what is checked: a healthy
 * open is silent, while a refused key, a file moved aside or a fall back to memory leaves a line.
 * Closing a store before its file is damaged or reopened matters throughout.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Keys and values that would break a store that pastes text into its SQL.
const std::string kAwkwardKeys[] = {
    "it's", "\"quoted\"", "Robert'); DROP TABLE prefs;--", "a;b", "%_*?", "key with spaces",
    "",     "ключ",       "?1",  "$x",   "@y"};

// Keys that a store refuses: a control character would cut or garble the key
// in every tool that reads the file.
const std::string kControlKeys[] = {std::string("nul\0inside", 10), "line\nbreak", "tab\there",
                                    "esc\x1b", "del\x7f"};

// The same behaviour from the file store and the memory store.
struct StoreKind {
  // Becomes the end of the test's name, where GoogleTest accepts just letters, digits and
  // underscores.
  const char* name;
  std::function<std::unique_ptr<PrefsStore>(const fs::path& dir, LogSink& log)> open;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const StoreKind& c, std::ostream* os) {
  *os << c.name;
}

class PrefsBehaviour : public testing::TestWithParam<StoreKind> {
 protected:
  // The data folder does not exist yet, so the file store has to create it.
  void SetUp() override { store = GetParam().open(dir.path() / "data", log); }
  // Members are destroyed in reverse order, so the store goes first, while its log and its folder
  // still exist.
  TempFolder dir;
  LogSink log;
  std::unique_ptr<PrefsStore> store;
};

TEST_P(PrefsBehaviour, NeverWrittenKeysReadAsDefaults) {
  EXPECT_EQ(store->GetInt("Score", 0), 0);
  // A second fallback shows that the result comes from the caller and that the first read stored
  // nothing.
  EXPECT_EQ(store->GetInt("Score", -5), -5);
  EXPECT_EQ(store->GetString("Name", ""), "");
  EXPECT_EQ(store->GetString("Name", "fallback"), "fallback");
  EXPECT_FALSE(store->HasKey("Score"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_P(PrefsBehaviour, RoundTripsIntsAtTheirExtremesAndTexts) {
  for (int value : {0, 1, -1, 305, INT_MAX, INT_MIN}) {
    store->SetInt("Score", value);
    // 42 is not among the values written, so a lost write cannot pass as a good one.
    EXPECT_EQ(store->GetInt("Score", 42), value);
  }
  for (std::string value :
       {"", "x", "two words", "line\nbreak", "ünïcödé", "'; DELETE FROM prefs;"}) {
    // A line break is allowed in a value; the ban on control characters holds for keys.
    store->SetString("Name", value);
    EXPECT_EQ(store->GetString("Name", "fallback"), value);
  }
  EXPECT_TRUE(store->HasKey("Score"));
  EXPECT_TRUE(store->HasKey("Name"));
}

TEST_P(PrefsBehaviour, KeysAreCaseSensitive) {
  store->SetInt("Level", 3);
  EXPECT_EQ(store->GetInt("level", -1), -1);
  EXPECT_EQ(store->GetInt("LEVEL", -1), -1);
  EXPECT_FALSE(store->HasKey("level"));
  store->SetInt("level", 9);
  EXPECT_EQ(store->GetInt("Level", -1), 3);
  EXPECT_EQ(store->GetInt("level", -1), 9);
}

TEST_P(PrefsBehaviour, ReadingTheOtherKindGivesTheFallback) {
  store->SetString("Token", "123");
  store->SetInt("Coins", 50);
  // The text 123 would convert to a number, but the kind decides: an int read of a text gives the
  // fallback, here -7.
  EXPECT_EQ(store->GetInt("Token", -7), -7);
  EXPECT_EQ(store->GetString("Coins", "none"), "none");
  // Writing the other kind replaces the value and its kind.
  store->SetInt("Token", 8);
  EXPECT_EQ(store->GetInt("Token", -7), 8);
  EXPECT_EQ(store->GetString("Token", "none"), "none");
}

TEST_P(PrefsBehaviour, StoresAwkwardKeysLiterally) {
  int n = 0;
  // Each key gets its own number, 1 to 11, so a key that landed on another's row would show up as
  // a wrong number in the second loop.
  for (const std::string& key : kAwkwardKeys) store->SetInt(key, ++n);
  store->SetString("plain", "still here");
  n = 0;
  for (const std::string& key : kAwkwardKeys) EXPECT_EQ(store->GetInt(key, 0), ++n) << key;
  // What would be left of "it's" if the key were cut at its quote.
  EXPECT_FALSE(store->HasKey("it"));
  EXPECT_EQ(store->GetString("plain", ""), "still here");
}

TEST_P(PrefsBehaviour, RefusesKeysWithControlCharacters) {
  for (const std::string& key : kControlKeys) {
    store->SetInt(key, 7);
    // With an s appended the key is a different one but still holds the control character, so the
    // text setter has to refuse it as well.
    store->SetString(key + "s", "x");
    EXPECT_FALSE(store->HasKey(key)) << PrefsStore::Printable(key);
    EXPECT_EQ(store->GetInt(key, -1), -1);
  }
  // A store that handed the key on as a C string would have cut it at the NUL and saved it under
  // this name.
  EXPECT_FALSE(store->HasKey("nul"));
  EXPECT_EQ(PrefsStore::Printable(kControlKeys[0]), "nul\\x00inside");
}

TEST_P(PrefsBehaviour, DeleteAllForgetsEveryKey) {
  store->SetInt("a", 1);
  store->SetString("b", "2");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  // Deleting everything must leave a store that still takes writes.
  store->SetInt("a", 3);
  EXPECT_EQ(store->GetInt("a", 0), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsBehaviour,
    testing::Values(StoreKind{"File", [](const fs::path& dir,
                                         LogSink& log) { return OpenPrefsFile(dir, log); }},
                    StoreKind{"Memory", [](const fs::path&, LogSink&) { return MemoryPrefs(); }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// A reader beside the store, on its own connection: sees only what is committed.
class RawDatabase {
 public:
  // Opened read-only, so the reader cannot change what it checks. It uses EXPECT because
  // GoogleTest's ASSERT macros return from the function, which a constructor does not allow.
  explicit RawDatabase(const fs::path& file) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  }
  ~RawDatabase() { sqlite3_close_v2(db_); }
  // The row of the key as "kind|int|text", or "" when there is none.
  std::string Row(std::string_view key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1", -1,
                       &stmt, nullptr);
    // The explicit length lets a key hold quotes or other odd bytes, and SQLITE_TRANSIENT makes
    // SQLite take its own copy of them.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string row;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < 3; ++c) {
        // SQLite gives a null pointer for an SQL NULL, written here as NULL, and turns an integer
        // into decimal text, so an int of 305 reads "int|305|NULL".
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        row += (c ? "|" : "") + std::string(text ? text : "NULL");
      }
    }
    // Finalizing also ends the read transaction, so the next call sees rows committed since.
    sqlite3_finalize(stmt);
    return row;
  }
  // Returns the first column of the first row, or an empty string when the statement yields no
  // row.
  std::string Pragma(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    std::string value;
    if (sqlite3_step(stmt) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

class PrefsFile : public testing::Test {
 protected:
  fs::path data() const { return dir.path() / "data"; }
  fs::path file() const { return data() / "prefs.db"; }
  // Every store opened here writes to the same log, so lines add up over several opens until Clear
  // is called.
  std::unique_ptr<PrefsStore> Open() { return OpenPrefsFile(data(), log); }
  TempFolder dir;
  LogSink log;
};

TEST_F(PrefsFile, CreatesTheFolderAndSaysWhereItLives) {
  auto store = Open();
  EXPECT_TRUE(fs::is_regular_file(file()));
  EXPECT_EQ(store->Location(), file().string());
  EXPECT_EQ(MemoryPrefs()->Location(), "memory");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsFile, EachWriteIsCommittedBeforeItReturns) {
  auto store = Open();
  RawDatabase raw(file());
  // WAL mode is recorded in the database file itself, so a separate connection can see it.
  EXPECT_EQ(raw.Pragma("PRAGMA journal_mode"), "wal");
  store->SetInt("Score", 305);
  // The store is still open, so the row can be visible here only if SetInt had committed it.
  EXPECT_EQ(raw.Row("Score"), "int|305|NULL");
  store->SetString("Score", "text now");
  // Writing the other kind replaces the whole row: the number from before is gone, not kept beside
  // the text.
  EXPECT_EQ(raw.Row("Score"), "text|NULL|text now");
  store->SetInt("Robert'); DROP TABLE prefs;--", INT_MIN);
  EXPECT_EQ(raw.Row("Robert'); DROP TABLE prefs;--"), "int|-2147483648|NULL");
  store->DeleteAll();
  EXPECT_EQ(raw.Row("Score"), "");
}

TEST_F(PrefsFile, ValuesSurviveReopening) {
  {
    // The block closes this store, so the reads further down come from the file and not from
    // anything held in memory.
    auto store = Open();
    int n = 0;
    for (const std::string& key : kAwkwardKeys) store->SetInt(key, ++n);
    store->SetInt("max", INT_MAX);
    store->SetInt("min", INT_MIN);
    store->SetString("name", "Ana 'the driver'");
    store->SetString("empty", "");
    store->SetInt("replaced", 1);
    store->SetString("replaced", "by text");
  }
  auto store = Open();
  int n = 0;
  for (const std::string& key : kAwkwardKeys) EXPECT_EQ(store->GetInt(key, 0), ++n) << key;
  EXPECT_EQ(store->GetInt("max", 0), INT_MAX);
  EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
  EXPECT_EQ(store->GetString("name", ""), "Ana 'the driver'");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "x"), "");
  EXPECT_EQ(store->GetString("replaced", ""), "by text");
  EXPECT_EQ(store->GetInt("replaced", -1), -1);
  store->DeleteAll();
  // Closed before the next open, so that the check shows the deletion reached the file.
  store.reset();
  EXPECT_FALSE(Open()->HasKey("max"));
  EXPECT_TRUE(log.lines().empty());
}

// --- Killed in the middle of writing -------------------------------------------------

constexpr int kKeys = 50;
constexpr int kRounds = 8;
// Ends a writer that nobody kills. It stays below the 1000000 between rounds, so numbers never
// overlap: round 0 uses at most 1000000 to 1099999, and round 1 starts at 2000000.
constexpr int kMaxChildWrites = 100000;

// Numbers share the keys in turn, so 1000003 and 1000053 both go to k3 and old rows keep being
// overwritten.
std::string IntKey(int i) {
  return "k" + std::to_string(i % kKeys);
}
std::string TextKey(int i) {
  return "s" + std::to_string(i % kKeys);
}

// Runs in the forked child: only the store, write(2) and _exit.
[[noreturn]] void WriteUntilKilled(const fs::path& data, int first, int reportFd) {
  LogSink log;
  auto store = OpenPrefsFile(data, log);
  // A store that fell back to memory or logged something would make the run meaningless. The
  // status, 3 here and 4 for a failed report, shows up in the parent's failure message.
  if (store->Location() == "memory" || !log.lines().empty()) _exit(3);
  for (int i = first; i < first + kMaxChildWrites; ++i) {
    store->SetInt(IntKey(i), i);
    store->SetString(TextKey(i), std::to_string(i));
    // Sent after both setters have returned, so a reported number vouches for its int and its
    // text. A pipe write this small is atomic, so a kill cannot leave half a number.
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
  }
  _exit(0);
}

// Forks a writer, kills it after it reported its first write plus the delay,
// and returns every write it reported as done.
std::vector<int> WriteAndKill(const fs::path& data, int first, std::chrono::milliseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) ADD_FAILURE() << "pipe: " << std::strerror(errno);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Does not return, so the child never runs on into the parent's checks.
    WriteUntilKilled(data, first, fds[1]);
  }
  // The parent must drop its own write end, or the read loop below would never see the end of the
  // pipe.
  close(fds[1]);
  pollfd ready{fds[0], POLLIN, 0};
  // Waits up to five seconds for the first report without reading it, so the delay counts from a
  // moment when writing is under way.
  EXPECT_EQ(poll(&ready, 1, 5000), 1) << "the writer never reported a write";
  std::this_thread::sleep_for(delay);
  // SIGKILL cannot be caught, so no destructor runs and the database is not closed.
  kill(pid, SIGKILL);
  int status = 0;
  // Waiting for the child makes sure that it is gone, and its file locks with it, before the
  // caller reopens the file.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer ended by itself with status " << status;
  std::string bytes;
  char buffer[4096];
  // What the child sent stays in the pipe after its death. Should the pipe have filled up earlier,
  // the child simply blocked until the kill.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  std::vector<int> reported(bytes.size() / sizeof(int));
  std::memcpy(reported.data(), bytes.data(), reported.size() * sizeof(int));
  return reported;
}

TEST_F(PrefsFile, SurvivesBeingKilledMidWriteWithEveryReportedWrite) {
  std::random_device seed;
  std::mt19937 rng(seed());
  // Varies the moment of the kill from round to round; the trace below names the delay when a
  // check fails.
  std::uniform_int_distribution<int> delayMs(2, 80);
  // What each key must read now: the last write reported for it (none yet).
  std::array<std::optional<int>, kKeys> ints, texts;

  for (int round = 0; round < kRounds; ++round) {
    const int first = (round + 1) * 1000000;
    const auto delay = std::chrono::milliseconds(delayMs(rng));
    SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(delay.count()) +
                 " ms after the first write");
    const std::vector<int> reported = WriteAndKill(data(), first, delay);
    ASSERT_FALSE(reported.empty());
    // Reports come in order, so the last one for a key wins: after 1000003 and 1000053, key 3 must
    // hold 1000053.
    for (int i : reported) ints[i % kKeys] = texts[i % kKeys] = i;
    // The write after the last reported one may or may not have landed.
    const int inFlight = reported.back() + 1;

    LogSink reopenLog;
    auto store = OpenPrefsFile(data(), reopenLog);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(reopenLog.lines().empty()) << reopenLog.lines().front();
    ASSERT_EQ(store->Location(), file().string());
    for (int k = 0; k < kKeys; ++k) {
      std::optional<int> gotInt, gotText;
      // A key without a row stays an empty optional, which equals the entry of a key that no round
      // has reported yet.
      if (store->HasKey(IntKey(k))) gotInt = store->GetInt(IntKey(k), -1);
      if (store->HasKey(TextKey(k))) gotText = std::stoi(store->GetString(TextKey(k), "-1"));
      // After a last report of 1000007, just k8 and s8 may already hold 1000008. The two are
      // judged separately, because the kill can fall between the int and the text.
      const bool mayBeInFlight = inFlight % kKeys == k;
      EXPECT_TRUE(gotInt == ints[k] || (mayBeInFlight && gotInt == inFlight))
          << IntKey(k) << " reads " << gotInt.value_or(-1) << ", written " << ints[k].value_or(-1);
      EXPECT_TRUE(gotText == texts[k] || (mayBeInFlight && gotText == inFlight))
          << TextKey(k) << " reads " << gotText.value_or(-1) << ", written "
          << texts[k].value_or(-1);
      // What was found becomes the baseline, so an unreported write that did land has to survive
      // the later rounds too.
      ints[k] = gotInt;
      texts[k] = gotText;
    }
    // Later rounds would build on a wrong baseline and repeat the same failure.
    if (HasFailure()) return;
  }
}

// --- Damaged files and unusable folders ----------------------------------------------

std::string UtcNow() {
  // Has the same layout as the stamp in the name of a moved file, from the year down to the
  // second, so comparing the strings compares the times.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// The bytes of a real store with enough rows to fill several pages.
std::string RealDatabaseBytes() {
  TempFolder scratch;
  LogSink log;
  {
    auto store = OpenPrefsFile(scratch.path(), log);
    // 400 values of 60 bytes make 24000 bytes of text alone, so there is plenty of file behind the
    // first 4096 bytes for the damage cases to hit.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(60, 'v'));
  }
  // Read after the block has closed the store: on the last close SQLite moves the WAL into the
  // main file, so the rows are in these bytes.
  return ReadFile(scratch / "prefs.db");
}

// The "20261223T061500Z" form: date, T, time, Z, all in UTC.
bool IsUtcStamp(const std::string& text) {
  // A d stands for any digit and the other characters for themselves. The length check comes first
  // because the loop indexes both strings by the same position.
  const std::string shape = "ddddddddTddddddZ";
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
    const bool ok = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                    : text[i] == shape[i];
    if (!ok) return false;
  }
  return true;
}

std::vector<fs::path> CorruptCopies(const fs::path& folder, const std::string& base) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // rfind from position 0 tests for a prefix. A moved journal is named prefs.db-wal.corrupt-...,
    // so it does not match and is not counted.
    if (entry.path().filename().string().rfind(base + ".corrupt-", 0) == 0)
      found.push_back(entry.path());
  }
  // A directory is listed in no fixed order, so the result is sorted.
  std::sort(found.begin(), found.end());
  return found;
}

// One way to ruin a database: bytes receives the content of a real one and returns what is written
// in its place.
struct Damage {
  const char* name;
  std::function<std::string(const std::string& real)> bytes;
};
void PrintTo(const Damage& c, std::ostream* os) {
  *os << c.name;
}

// PrefsFile is a plain fixture, so the parameter has to come from WithParamInterface.
class PrefsDamagedFile : public PrefsFile, public testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamagedFile, IsMovedAsideIntactAndAFreshStoreStarts) {
  const std::string damaged = GetParam().bytes(RealDatabaseBytes());
  fs::create_directories(data());
  WriteFile(file(), damaged);

  // The times taken on both sides of the open enclose the stamp. It counts whole seconds, so
  // equality with either one is allowed.
  const std::string before = UtcNow();
  auto store = Open();
  const std::string after = UtcNow();

  const std::vector<fs::path> copies = CorruptCopies(data(), "prefs.db");
  ASSERT_EQ(copies.size(), 1u);
  const fs::path moved = copies[0];
  const std::string stamp =
      moved.filename().string().substr(std::string("prefs.db.corrupt-").size());
  ASSERT_TRUE(IsUtcStamp(stamp)) << moved;
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
  EXPECT_EQ(ReadFile(moved), damaged) << "the damaged file must keep its bytes";

  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0];
  // Checked up to the opening bracket only, because the reason inside it is left open for each
  // kind of damage.
  EXPECT_EQ(line.rfind("Prefs: " + file().string() + " is not a readable database (", 0), 0u)
      << line;
  EXPECT_NE(line.find("moved it to " + moved.string() + " and started a new one"),
            std::string::npos)
      << line;

  EXPECT_EQ(store->Location(), file().string());
  // The new store starts empty; nothing is carried over from the damaged file.
  EXPECT_FALSE(store->HasKey("key0"));
  store->SetInt("after", 7);
  // A second open must find a healthy file: it reads the value back, logs nothing and moves no
  // further copy aside.
  store.reset();
  log.Clear();
  EXPECT_EQ(Open()->GetInt("after", 0), 7);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(CorruptCopies(data(), "prefs.db").size(), 1u);
}

// The cases range from bytes that were never a database to a real one with ruined pages. The cut
// at 40 bytes falls inside SQLite's 100-byte header.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsDamagedFile,
    testing::Values(Damage{"Garbage",
                           [](const std::string&) {
                             return "this is no database\n" + std::string(5000, '\x9c');
                           }},
                    Damage{"TruncatedHeader",
                           [](const std::string& real) { return real.substr(0, 40); }},
                    Damage{"CutInHalf",
                           [](const std::string& real) { return real.substr(0, real.size() / 2); }},
                    Damage{"PagesOverwritten",
                           [](const std::string& real) {
                             std::string bytes = real;
                             // The first 4096 bytes, header included, stay as they were, so the
                             // file still begins like a database and the damage lies further in.
                             for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\xa5';
                             return bytes;
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(PrefsFile, MovesTheJournalFilesAsideWithTheSameSuffix) {
  fs::create_directories(data());
  WriteFile(file(), "garbage, not a database");
  WriteFile(data() / "prefs.db-wal", "wal bytes");
  WriteFile(data() / "prefs.db-shm", "shm bytes");
  auto store = Open();
  const std::vector<fs::path> copies = CorruptCopies(data(), "prefs.db");
  ASSERT_EQ(copies.size(), 1u);
  // What follows the prefs.db path in the copy's name, .corrupt- and the stamp; the journal files
  // must carry exactly the same ending.
  const std::string suffix = copies[0].string().substr(file().string().size());
  EXPECT_EQ(ReadFile(file().string() + "-wal" + suffix), "wal bytes");
  // The -shm is only an index that SQLite rebuilds from the WAL on every open,
  // so its bytes are SQLite's by then; it must still go with the others.
  EXPECT_TRUE(fs::exists(file().string() + "-shm" + suffix));
  store->SetInt("fresh", 1);
  EXPECT_EQ(store->GetInt("fresh", 0), 1);
}

TEST_F(PrefsFile, ASecondDamagedFileNeverReplacesTheFirstCopy) {
  fs::create_directories(data());
  for (const char* bytes : {"first garbage", "second garbage"}) {
    Open().reset();            // leaves a healthy file...
    WriteFile(file(), bytes);  // ...that is then damaged
    // This open moves the garbage aside and leaves a new file, so the first open of the next round
    // has nothing to report and the log ends with two lines.
    Open().reset();
  }
  const std::vector<fs::path> copies = CorruptCopies(data(), "prefs.db");
  ASSERT_EQ(copies.size(), 2u);
  // Both rounds can fall within one second, so the names need not tell which copy came first; the
  // contents are compared in sorted order.
  std::vector<std::string> contents{ReadFile(copies[0]), ReadFile(copies[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(PrefsFile, SaysWhyItRefusesAKey) {
  auto store = Open();
  // The explicit length of 2 keeps the NUL in the key; built from the bare literal, the string
  // would end after K.
  store->SetInt(std::string("K\0", 2), 5);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0],
            "Prefs: refused the key \"K\\x00\", which holds a control character; nothing was "
            "saved");
}

// In a forked child that cannot write the folder (root gives up its rights for
// it): opens the store and reports through its exit status what it found.
[[noreturn]] void OpenReadOnlyChild(const fs::path& folder) {
  // Root is not held back by permission bits, so it has to become another user first. Each failed
  // check leaves with its own status, and _exit skips the cleanup that belongs to the parent's
  // test run.
  if (geteuid() == 0 && setuid(65534) != 0) _exit(10);
  LogSink log;
  auto store = OpenPrefsFile(folder, log);
  if (store->Location() != "memory") _exit(11);
  // The store calls itself memory, yet it must have been filled with the values saved in the file.
  if (store->GetInt("Score", 0) != 1 || store->GetString("Name", "") != "Ana") _exit(12);
  if (log.lines().size() != 1) _exit(13);
  const std::string expected = "Prefs: cannot save settings in the folder " + folder.string();
  if (log.lines()[0].rfind(expected, 0) != 0) _exit(14);
  if (log.lines()[0].find("; read the saved settings from " + (folder / "prefs.db").string() +
                          ", and changes are kept in memory for this run") == std::string::npos) {
    _exit(15);
  }
  // A change counts for the rest of this run, although it cannot reach the file.
  store->SetInt("Score", 2);
  _exit(store->GetInt("Score", 0) == 2 ? 0 : 16);
}

struct ReadOnlyCase {
  const char* name;
  bool journalLeft;  // the last run was killed, so its WAL still holds the writes
};
void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
  *os << c.name;
}

class PrefsReadOnlyFolder : public testing::TestWithParam<ReadOnlyCase> {};

TEST_P(PrefsReadOnlyFolder, PlaysWithTheSavedValuesAndKeepsChangesInMemory) {
  TempFolder tmp;
  const fs::path folder = tmp / "data";
  if (GetParam().journalLeft) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      LogSink log;
      auto store = OpenPrefsFile(folder, log);
      store->SetInt("Score", 1);
      store->SetString("Name", "Ana");
      _exit(0);  // no close: the WAL is left as a killed run leaves it
    }
    int status = 0;
    waitpid(writer, &status, 0);
    // Makes sure the journal really is there, since without it this case would test the same as
    // the cleanly closed one.
    ASSERT_TRUE(fs::exists(folder / "prefs.db-wal"));
  } else {
    LogSink log;
    auto store = OpenPrefsFile(folder, log);
    store->SetInt("Score", 1);
    store->SetString("Name", "Ana");
  }
  // Compared again at the end: opening the store in a folder it cannot write must leave the
  // database bytes alone.
  const std::string before = ReadFile(folder / "prefs.db");
  // The child may run as another user, who needs the search bit on the outer folder to reach the
  // inner one.
  fs::permissions(tmp.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  // Read and search for everyone, written by nobody.
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // Opening a file inside needs the search bit on the folder; with no write bit, no new file can
  // be made there either.
  const fs::perms searchable =
      readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), readable);
  fs::permissions(folder, searchable);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) OpenReadOnlyChild(folder);
  int status = 0;
  waitpid(pid, &status, 0);
  // The exit status means something only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see OpenReadOnlyChild for what each status means";
  EXPECT_EQ(ReadFile(folder / "prefs.db"), before);
  fs::permissions(folder, fs::perms::owner_all);  // so that the folder can be removed
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsReadOnlyFolder,
                         testing::Values(ReadOnlyCase{"ClosedCleanly", false},
                                         ReadOnlyCase{"JournalLeftByAKilledRun", true}),
                         [](const testing::TestParamInfo<ReadOnlyCase>& info) {
                           return std::string(info.param.name);
                         });

// A folder that cannot hold the file; made so that it fails for root too.
struct Unusable {
  const char* name;
  // Prepares the obstacle inside tmp, where afile already exists, and returns the folder that the
  // store is told to use.
  std::function<fs::path(const TempFolder& tmp)> make;
};
void PrintTo(const Unusable& c, std::ostream* os) {
  *os << c.name;
}

class PrefsUnusableFolder : public testing::TestWithParam<Unusable> {};

TEST_P(PrefsUnusableFolder, KeepsSettingsInMemoryAndSaysSo) {
  TempFolder tmp;
  WriteFile(tmp / "afile", "not a folder");
  const fs::path folder = GetParam().make(tmp);
  LogSink log;
  auto store = OpenPrefsFile(folder, log);
  EXPECT_EQ(store->Location(), "memory");
  ASSERT_EQ(log.lines().size(), 1u);
  // Stops at the bracket, since the reason given inside it depends on the obstacle.
  EXPECT_EQ(log.lines()[0].rfind(
                "Prefs: cannot save settings in the folder " + folder.string() + " (", 0),
            0u)
      << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("); they are kept in memory for this run"), std::string::npos);
  store->SetInt("Score", 12);
  EXPECT_EQ(store->GetInt("Score", 0), 12);
  // The regular file standing in the way must not be replaced or written to.
  EXPECT_EQ(ReadFile(tmp / "afile"), "not a folder");
}

// None of these obstacles rests on permissions: a path cannot lead through or into a regular file,
// and a folder cannot be opened as a database, whoever tries.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsUnusableFolder,
    testing::Values(Unusable{"UnderARegularFile",
                             [](const TempFolder& t) { return t / "afile" / "sub"; }},
                    Unusable{"IsARegularFile", [](const TempFolder& t) { return t / "afile"; }},
                    Unusable{"DatabaseIsAFolder",
                             [](const TempFolder& t) {
                               // Puts a folder where the database file belongs, so data itself is
                               // usable and the failure comes at the file.
                               fs::create_directories(t / "data" / "prefs.db");
                               return t / "data";
                             }}),
    [](const testing::TestParamInfo<Unusable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
