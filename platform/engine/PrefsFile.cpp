#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <map>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "prefs.db";
constexpr char kMemory[] = "memory";
constexpr int kBusyTimeoutMs = 2000;  // another run of the game may hold the file briefly

constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " int_value INTEGER,"
    " text_value TEXT)";
constexpr char kSelectAll[] = "SELECT key, kind, int_value, text_value FROM prefs";
constexpr char kUpsert[] =
    "INSERT INTO prefs(key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value,"
    " text_value = excluded.text_value";
constexpr char kDeleteAll[] = "DELETE FROM prefs";

// Why a database could not be used. A corrupt file is moved aside and replaced;
// any other fault leaves the file alone and the run keeps its settings in memory.
struct Failure {
  bool corrupt = false;
  std::string reason;
};

bool IsCorruptCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Text(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

// Binds a text that may be an empty view with no data: SQLite would read a null
// pointer as NULL, not as "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

int ClampToInt(sqlite3_int64 v) {
  return static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
}

class SqlitePrefs final : public PrefsStore {
 public:
  // Opens (creating when missing) the database at filename; null with *failure
  // filled in when it cannot be used. log, if given, hears about failed writes.
  static std::unique_ptr<SqlitePrefs> Open(const std::string& filename, std::string location,
                                           LogSink* log, Failure* failure) {
    auto store = std::unique_ptr<SqlitePrefs>(new SqlitePrefs(std::move(location), log));
    if (store->Setup(filename, failure)) return store;
    // A damaged file stays exactly as it was: no checkpoint may copy its WAL in.
    if (store->db_) sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return nullptr;
  }

  // Reads the values of a file that cannot be written, through a read-only
  // connection; null with *failure filled in when it cannot be read either.
  static std::unique_ptr<SqlitePrefs> Read(const std::string& uri, std::string location,
                                           Failure* failure) {
    auto store = std::unique_ptr<SqlitePrefs>(new SqlitePrefs(std::move(location), nullptr));
    if (store->SetupReader(uri, failure)) return store;
    return nullptr;
  }

  void CopyInto(PrefsStore& target) const {
    for (const auto& [key, value] : cache_) {
      if (const int* number = std::get_if<int>(&value)) {
        target.SetInt(key, *number);
      } else {
        target.SetString(key, std::get<std::string>(value));
      }
    }
  }

  ~SqlitePrefs() override {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close_v2(db_);
  }

  int GetInt(std::string_view key, int fallback) override {
    auto it = cache_.find(key);
    if (it == cache_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
  }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    auto it = cache_.find(key);
    if (it == cache_.end() || !std::holds_alternative<std::string>(it->second)) {
      return std::string(fallback);
    }
    return std::get<std::string>(it->second);
  }
  void SetInt(std::string_view key, int value) override { Store(key, value); }
  void SetString(std::string_view key, std::string_view value) override {
    Store(key, std::string(value));
  }
  bool HasKey(std::string_view key) override { return cache_.find(key) != cache_.end(); }
  void DeleteAll() override {
    const int rc = sqlite3_step(deleteAll_);
    if (rc != SQLITE_DONE) Complain("could not delete the saved settings");
    sqlite3_reset(deleteAll_);
    cache_.clear();
  }
  std::string Location() const override { return location_; }
  std::vector<PrefsEntry> Entries() override {
    std::vector<PrefsEntry> out;
    for (const auto& [key, value] : cache_) {
      if (const int* number = std::get_if<int>(&value)) {
        out.push_back({key, true, *number, {}});
      } else {
        out.push_back({key, false, 0, std::get<std::string>(value)});
      }
    }
    return out;
  }

 private:
  using Value = std::variant<int, std::string>;

  SqlitePrefs(std::string location, LogSink* log) : location_(std::move(location)), log_(log) {}

  // step says what was being done: "while <step>".
  bool Fail(int rc, std::string_view step, Failure* failure) {
    failure->corrupt = IsCorruptCode(rc);
    failure->reason = std::string(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + ", while " +
                      std::string(step);
    return false;
  }

  // Runs one statement to its end; the first column of its first row goes to
  // *first when asked for.
  bool Run(const char* sql, std::string_view step, Failure* failure, std::string* first = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, step, failure);
    bool firstRow = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      if (firstRow && first) *first = Text(stmt, 0);
      firstRow = false;
    }
    const bool ok = rc == SQLITE_DONE || Fail(rc, step, failure);
    sqlite3_finalize(stmt);
    return ok;
  }

  bool Setup(const std::string& filename, Failure* failure) {
    const bool inMemory = filename == ":memory:";
    int rc = sqlite3_open_v2(filename.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "opening it", failure);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Check the file before anything writes to it, so a damaged one is moved
    // aside with its bytes as they were.
    if (!CheckIntact(failure)) return false;
    std::string mode;
    if (!Run("PRAGMA journal_mode=WAL", "switching it to a WAL journal", failure, &mode)) {
      return false;
    }
    if (!inMemory && mode != "wal") {
      failure->reason = "the journal cannot be switched to WAL (it stays " + mode + ")";
      return false;
    }
    if (!Run("PRAGMA synchronous=FULL", "making its writes synchronous", failure) ||
        !Run(kCreateTable, "creating its table", failure) || !LoadCache(failure)) {
      return false;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
      failure->reason = "the file can only be read";
      return false;
    }
    rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kDeleteAll, -1, &deleteAll_, nullptr);
    return rc == SQLITE_OK || Fail(rc, "preparing its writes", failure);
  }

  bool SetupReader(const std::string& uri, Failure* failure) {
    const int rc =
        sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "opening it to read", failure);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return CheckIntact(failure) && LoadCache(failure);
  }

  bool CheckIntact(Failure* failure) {
    std::string check;
    if (!Run("PRAGMA quick_check", "checking it", failure, &check)) return false;
    if (check == "ok") return true;
    failure->corrupt = true;
    failure->reason = "the check found \"" + check + "\"";
    return false;
  }

  bool LoadCache(Failure* failure) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "reading its table", failure);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const std::string kind = Text(stmt, 1);
      if (kind == "int") {
        cache_.insert_or_assign(Text(stmt, 0), ClampToInt(sqlite3_column_int64(stmt, 2)));
      } else {
        cache_.insert_or_assign(Text(stmt, 0), Text(stmt, 3));
      }
    }
    const bool ok = rc == SQLITE_DONE || Fail(rc, "reading its table", failure);
    sqlite3_finalize(stmt);
    return ok;
  }

  // Commits the value (autocommit: the statement is its own transaction), then
  // caches it. A failed commit is logged; the value still holds for this run.
  void Store(std::string_view key, Value value) {
    if (!IsUsableKey(key)) {
      Say("Prefs: refused the key \"" + Printable(key) +
          "\", which holds a control character; nothing was saved");
      return;
    }
    BindText(upsert_, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
      BindText(upsert_, 2, "int");
      sqlite3_bind_int(upsert_, 3, *number);
      sqlite3_bind_null(upsert_, 4);
    } else {
      BindText(upsert_, 2, "text");
      sqlite3_bind_null(upsert_, 3);
      BindText(upsert_, 4, std::get<std::string>(value));
    }
    const int rc = sqlite3_step(upsert_);
    if (rc != SQLITE_DONE) Complain("could not save \"" + std::string(key) + "\"");
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    cache_.insert_or_assign(std::string(key), std::move(value));
  }

  void Complain(const std::string& what) {
    const std::string line = "Prefs: " + what + " in " + location_ + " (" + sqlite3_errmsg(db_) +
                             "); the change holds for this run only";
    Say(line);
  }

  void Say(const std::string& line) {
    if (log_) {
      log_->Write(line, LogLevel::Warning);
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::string location_;
  LogSink* log_;
  std::map<std::string, Value, std::less<>> cache_;
};

std::unique_ptr<PrefsStore> OpenMemory(LogSink* log) {
  Failure failure;
  auto store = SqlitePrefs::Open(":memory:", kMemory, log, &failure);
  if (!store)
    throw std::runtime_error("Prefs: cannot open a database in memory: " + failure.reason);
  return store;
}

std::unique_ptr<PrefsStore> InMemoryInstead(const fs::path& dataDir, const std::string& reason,
                                            LogSink& log) {
  log.Write("Prefs: cannot save settings in the folder " + dataDir.string() + " (" + reason +
                "); they are kept in memory for this run",
            LogLevel::Warning);
  return OpenMemory(&log);
}

// A file name as an SQLite URI: the characters that URIs give a meaning are escaped.
std::string FileUri(const fs::path& file, std::string_view query) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?" + std::string(query);
}

// A good file in a folder that cannot be written (a read-only mount, say): the
// run plays with its values and keeps its changes in memory. Read-only mode
// sees a WAL's last writes; where its shared-memory file cannot be made there,
// the file is read as it stands.
std::unique_ptr<PrefsStore> ReadOnlyInstead(const fs::path& dataDir, const fs::path& file,
                                            const std::string& reason, LogSink& log) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return InMemoryInstead(dataDir, reason, log);
  Failure failure;
  std::unique_ptr<SqlitePrefs> reader;
  for (const char* query : {"mode=ro", "immutable=1"}) {
    reader = SqlitePrefs::Read(FileUri(file, query), file.string(), &failure);
    if (reader) break;
  }
  if (!reader) return InMemoryInstead(dataDir, reason, log);
  log.Write("Prefs: cannot save settings in the folder " + dataDir.string() + " (" + reason +
                "); read the saved settings from " + file.string() +
                ", and changes are kept in memory for this run",
            LogLevel::Warning);
  auto store = OpenMemory(&log);
  reader->CopyInto(*store);
  return store;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves file and its -wal and -shm companions to <name>.corrupt-<UTC time>;
// never over an earlier copy. The WAL must go too: left beside a fresh file it
// would be replayed into it.
bool MoveAside(const fs::path& file, fs::path* moved, std::string* reason) {
  const std::string base = file.string();
  const char* const parts[] = {"", "-wal", "-shm"};
  const std::string stamp = UtcStamp();
  std::string suffix = ".corrupt-" + stamp;
  auto taken = [&] {
    std::error_code ec;
    return std::any_of(std::begin(parts), std::end(parts), [&](const char* part) {
      return fs::exists(fs::symlink_status(base + part + suffix, ec));
    });
  };
  for (int n = 2; taken(); ++n) suffix = ".corrupt-" + stamp + "-" + std::to_string(n);
  for (const char* part : parts) {
    const fs::path from = base + part;
    std::error_code ec;
    if (*part && !fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, base + part + suffix, ec);
    if (ec) {
      *reason = "cannot move " + from.string() + " aside: " + ec.message();
      return false;
    }
  }
  *moved = base + suffix;
  return true;
}

}  // namespace

bool PrefsStore::IsUsableKey(std::string_view key) {
  return std::none_of(key.begin(), key.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

std::string PrefsStore::Printable(std::string_view key) {
  std::string shown;
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

std::unique_ptr<PrefsStore> OpenPrefsFile(const fs::path& dataDir, LogSink& log) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return InMemoryInstead(dataDir, ec.message(), log);
  const fs::path file = dataDir / kFileName;
  Failure failure;
  if (auto store = SqlitePrefs::Open(file.string(), file.string(), &log, &failure)) return store;
  const std::string where = file.string() + ": ";
  if (!failure.corrupt) return ReadOnlyInstead(dataDir, file, where + failure.reason, log);

  fs::path moved;
  std::string why;
  if (!MoveAside(file, &moved, &why)) return InMemoryInstead(dataDir, why, log);
  log.Write("Prefs: " + file.string() + " is not a readable database (" + failure.reason +
                "); moved it to " + moved.string() + " and started a new one",
            LogLevel::Warning);
  if (auto store = SqlitePrefs::Open(file.string(), file.string(), &log, &failure)) return store;
  return InMemoryInstead(dataDir, where + failure.reason, log);
}

std::unique_ptr<PrefsStore> MemoryPrefs() {
  return OpenMemory(nullptr);
}

}  // namespace engine
