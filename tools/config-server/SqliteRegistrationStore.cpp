#include "tools/config-server/SqliteRegistrationStore.h"

#include <sqlite3.h>

#include <ctime>
#include <stdexcept>

namespace configserver {
namespace {

// The schema's version, kept in SQLite's user_version.
constexpr int kSchemaVersion = 1;

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

std::string Column(sqlite3_stmt* s, int i) {
  const unsigned char* text = sqlite3_column_text(s, i);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s, i)) : "";
}

// Resets a statement however the scope is left.
struct Reset {
  sqlite3_stmt* s;
  // A stepped statement has to be reset before it can be bound again, and an unfinished SELECT
  // would keep its read transaction open.
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

}  // namespace

SqliteRegistrationStore::SqliteRegistrationStore(const std::string& path) : path_(path) {
  if (sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. The reason is read from it
    // before it is closed.
    const std::string why = Fault("cannot open the registrations database");
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error(why);
  }
  // The destructor does not run when the constructor throws, so the catch block has to release the
  // handle and the statements.
  try {
    sqlite3_busy_timeout(db_, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    Migrate();
    struct Statement {
      const char* sql;
      sqlite3_stmt** slot;
    };
    const Statement statements[] = {
        {"INSERT INTO registrations (name, package_name, token_no, received_at) VALUES (?, ?, ?, "
         "?) ON CONFLICT (token_no) DO NOTHING",
         &insert_},
        {"SELECT COUNT(*) FROM registrations", &count_},
        {"SELECT name, package_name, token_no, received_at FROM registrations ORDER BY id", &all_},
    };
    for (const Statement& s : statements) {
      if (sqlite3_prepare_v2(db_, s.sql, -1, s.slot, nullptr) != SQLITE_OK) {
        throw std::runtime_error(Fault("cannot prepare a statement of the registrations database"));
      }
    }
  } catch (...) {
    Close();
    throw;
  }
}

SqliteRegistrationStore::~SqliteRegistrationStore() {
  Close();
}

// Version 0 kept every form, a token as often as it came; version 1 keeps a
// token once. The old rows stay, untouched, in registrations_v0, and the first
// form of each token is carried over.
void SqliteRegistrationStore::Migrate() {
  // Takes the write lock before the version is read; two processes starting together could
  // otherwise both see 0 and both migrate.
  Exec("BEGIN IMMEDIATE");
  try {
    int version = 0;
    bool oldTable = false;
    sqlite3_exec(
        db_, "PRAGMA user_version",
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : 0;
          return 0;
        },
        &version, nullptr);
    sqlite3_exec(
        db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'registrations'",
        [](void* out, int, char**, char**) {
          *static_cast<bool*>(out) = true;
          return 0;
        },
        &oldTable, nullptr);
    // A new database also reports version 0, so oldTable decides whether there are rows to carry
    // over.
    if (version < 1) {
      if (oldTable) Exec("ALTER TABLE registrations RENAME TO registrations_v0");
      Exec(
          "CREATE TABLE registrations ("
          " id INTEGER PRIMARY KEY,"
          " name TEXT NOT NULL,"
          " package_name TEXT NOT NULL,"
          " token_no TEXT NOT NULL UNIQUE,"
          " received_at TEXT NOT NULL)");
      if (oldTable) {
        // ORDER BY id with OR IGNORE keeps the earliest row: if ids 1 and 2 have token A and id 3
        // has token B, the forms of 1 and 3 are copied.
        Exec(
            "INSERT OR IGNORE INTO registrations (name, package_name, token_no, received_at)"
            " SELECT name, package_name, token_no, received_at FROM registrations_v0 ORDER BY id");
      }
    } else if (version > kSchemaVersion) {
      throw std::runtime_error("registrations database " + path_ + " has schema version " +
                               std::to_string(version) + ", newer than this server's " +
                               std::to_string(kSchemaVersion));
    }
    // The version is written inside the transaction, so it changes together with the tables or not
    // at all.
    Exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    Exec("COMMIT");
  } catch (...) {
    // Not through Exec, which could throw and replace the error being reported.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqliteRegistrationStore::Close() {
  for (sqlite3_stmt** s : {&insert_, &count_, &all_}) {
    // sqlite3_close refuses while statements are open, so they go first. Finalizing a null one
    // does nothing, which lets Close run after a partly failed setup.
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteRegistrationStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string why = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("registrations database " + path_ + ": " + sql + ": " + why);
  }
}

std::string SqliteRegistrationStore::Fault(const std::string& what) const {
  return what + " " + path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
}

bool SqliteRegistrationStore::Add(const std::string& name, const std::string& packageName,
                                  const std::string& tokenNo, std::string& error) {
  const std::string time = UtcNow();
  std::lock_guard lock(mutex_);
  Reset reset{insert_};
  const std::string* values[] = {&name, &packageName, &tokenNo, &time};
  for (int i = 0; i < 4; ++i) {
    sqlite3_bind_text(insert_, i + 1, values[i]->data(), static_cast<int>(values[i]->size()),
                      SQLITE_TRANSIENT);
  }
  // SQLITE_DONE also follows a skipped duplicate, so a token stored already counts as success.
  if (sqlite3_step(insert_) != SQLITE_DONE) {
    error = Fault("cannot store the registration in");
    return false;
  }
  return true;
}

int SqliteRegistrationStore::Count() {
  std::lock_guard lock(mutex_);
  Reset reset{count_};
  return sqlite3_step(count_) == SQLITE_ROW ? sqlite3_column_int(count_, 0) : -1;
}

std::vector<Registration> SqliteRegistrationStore::All() {
  std::lock_guard lock(mutex_);
  Reset reset{all_};
  std::vector<Registration> out;
  while (sqlite3_step(all_) == SQLITE_ROW) {
    // The indexes follow the SELECT list of all_ and the field order of Registration; change them
    // together.
    out.push_back({Column(all_, 0), Column(all_, 1), Column(all_, 2), Column(all_, 3)});
  }
  return out;
}

bool SqliteRegistrationStore::Reachable(std::string& error) {
  std::lock_guard lock(mutex_);
  // Borrows Count's statement, so the check reads the table itself and needs the same lock.
  Reset reset{count_};
  if (sqlite3_step(count_) == SQLITE_ROW) return true;
  error = Fault("cannot read the registrations database");
  return false;
}

}  // namespace configserver
