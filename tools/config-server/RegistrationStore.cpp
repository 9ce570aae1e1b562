#include "tools/config-server/RegistrationStore.h"

#include <sqlite3.h>

#include <ctime>
#include <stdexcept>

namespace configserver {
namespace {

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
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

}  // namespace

RegistrationStore::RegistrationStore(const std::string& path) : path_(path) {
  if (sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string why = Fault("cannot open the registrations database");
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error(why);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    Exec(
        "CREATE TABLE IF NOT EXISTS registrations ("
        " id INTEGER PRIMARY KEY,"
        " name TEXT NOT NULL,"
        " package_name TEXT NOT NULL,"
        " token_no TEXT NOT NULL,"
        " received_at TEXT NOT NULL)");
    struct Statement {
      const char* sql;
      sqlite3_stmt** slot;
    };
    const Statement statements[] = {
        {"INSERT INTO registrations (name, package_name, token_no, received_at) VALUES (?, ?, ?, "
         "?)",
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

RegistrationStore::~RegistrationStore() {
  Close();
}

void RegistrationStore::Close() {
  for (sqlite3_stmt** s : {&insert_, &count_, &all_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void RegistrationStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string why = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("registrations database " + path_ + ": " + sql + ": " + why);
  }
}

std::string RegistrationStore::Fault(const std::string& what) const {
  return what + " " + path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
}

bool RegistrationStore::Add(const std::string& name, const std::string& packageName,
                            const std::string& tokenNo, std::string& error) {
  const std::string time = UtcNow();
  std::lock_guard lock(mutex_);
  Reset reset{insert_};
  const std::string* values[] = {&name, &packageName, &tokenNo, &time};
  for (int i = 0; i < 4; ++i) {
    sqlite3_bind_text(insert_, i + 1, values[i]->data(), static_cast<int>(values[i]->size()),
                      SQLITE_TRANSIENT);
  }
  if (sqlite3_step(insert_) != SQLITE_DONE) {
    error = Fault("cannot store the registration in");
    return false;
  }
  return true;
}

int RegistrationStore::Count() {
  std::lock_guard lock(mutex_);
  Reset reset{count_};
  return sqlite3_step(count_) == SQLITE_ROW ? sqlite3_column_int(count_, 0) : 0;
}

std::vector<Registration> RegistrationStore::All() {
  std::lock_guard lock(mutex_);
  Reset reset{all_};
  std::vector<Registration> out;
  while (sqlite3_step(all_) == SQLITE_ROW) {
    out.push_back({Column(all_, 0), Column(all_, 1), Column(all_, 2), Column(all_, 3)});
  }
  return out;
}

}  // namespace configserver
