/*
 * Stores registration forms in PostgreSQL over a pool of libpq connections shared by the calling
 * threads. An operation takes a Lease, which gets a connection from Acquire and gives it back
 * through Release when the scope ends. New connections go through Connect, which sets up the
 * session, runs Migrate until that has succeeded once, and prepares the insert. mutex_ guards
 * idle_, open_ and migrated_, and is not held while Connect talks to the server. Add and Reachable
 * try again after a broken connection; Count and All do not.
 */
#include "tools/config-server/PostgresRegistrationStore.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>

namespace configserver {
namespace {

// Creates the schema, or brings it up to date, once for all instances at a
// time (the advisory lock is held until the transaction ends).
constexpr const char* kMigrate =
    "SELECT pg_advisory_xact_lock(7215031);"
    "CREATE TABLE IF NOT EXISTS registrations ("
    " id BIGSERIAL PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " package_name TEXT NOT NULL,"
    " token_no TEXT NOT NULL,"
    " received_at TIMESTAMPTZ NOT NULL DEFAULT now());"
    "CREATE UNIQUE INDEX IF NOT EXISTS registrations_token_no ON registrations (token_no);";

// A prepared statement belongs to one session, so Connect prepares this name on every connection
// before the pool can hand it out.
constexpr const char* kInsert = "add";
// received_at is left to the column default, so the database's clock stamps the row. The conflict
// clause needs the unique index on token_no that kMigrate creates.
constexpr const char* kInsertSql =
    "INSERT INTO registrations (name, package_name, token_no) VALUES ($1, $2, $3)"
    " ON CONFLICT (token_no) DO NOTHING";

// A statement that would wait longer than this for a lock or a disk is a fault.
constexpr const char* kSessionSetup = "SET statement_timeout = 5000";

// The URI without a password, for messages and logs.
std::string WithoutPassword(const std::string& uri) {
  const std::size_t scheme = uri.find("://");
  const std::size_t at = uri.find('@');
  if (scheme == std::string::npos || at == std::string::npos) return uri;
  // The search starts behind "://" so that the scheme's own colon is not found. In app:pw@db:5432
  // the first colon precedes the @ and the result is app:***@db:5432; in app@db:5432 it belongs to
  // the port and nothing is replaced.
  const std::size_t colon = uri.find(':', scheme + 3);
  if (colon == std::string::npos || colon > at) return uri;
  return uri.substr(0, colon) + ":***" + uri.substr(at);
}

std::string Trimmed(const char* message) {
  std::string s = message ? message : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s.empty() ? "no reason given" : s;
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

}  // namespace

class PostgresRegistrationStore::Lease {
 public:
  Lease(PostgresRegistrationStore& store, std::string& error)
      : store_(store), conn_(store.Acquire(error)) {}
  // conn_ is null when Acquire failed. The slot was given back there already, so releasing it here
  // would count it twice.
  ~Lease() {
    if (conn_) store_.Release(conn_);
  }
  pg_conn* get() const { return conn_; }

 private:
  PostgresRegistrationStore& store_;
  pg_conn* conn_;
};

PostgresRegistrationStore::PostgresRegistrationStore(std::string uri, int connections)
    : uri_(std::move(uri)), described_(WithoutPassword(uri_)), capacity_(connections) {
  // A failure here is dropped: migrated_ stays false, and the next Connect tries to create the
  // schema again.
  std::string ignored;
  Lease first(*this, ignored);  // creates the schema when the server answers
}

PostgresRegistrationStore::~PostgresRegistrationStore() {
  std::lock_guard lock(mutex_);
  // Leased connections are not in idle_, so every operation must have ended by now.
  for (pg_conn* c : idle_) PQfinish(c);
}

pg_conn* PostgresRegistrationStore::Connect(std::string& error) {
  // Defaults first: values in the URI take precedence over them.
  const char* keys[] = {"connect_timeout", "application_name", "dbname", nullptr};
  const char* values[] = {"3", "trelvane-config-server", uri_.c_str(), nullptr};
  // The 1 makes libpq expand dbname as a whole URI. An entry placed after it would override the
  // URI instead of serving as a default.
  pg_conn* conn = PQconnectdbParams(keys, values, 1);
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    error = "cannot reach the PostgreSQL store " + described_ + ": " +
            Trimmed(conn ? PQerrorMessage(conn) : "out of memory");
    PQfinish(conn);
    return nullptr;
  }
  // Notices ("relation already exists, skipping") are no news to anyone.
  PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
  Result setup(PQexec(conn, kSessionSetup), PQclear);
  if (PQresultStatus(setup.get()) != PGRES_COMMAND_OK) {
    error = "cannot set up a session of the PostgreSQL store " + described_ + ": " +
            Trimmed(PQerrorMessage(conn));
    PQfinish(conn);
    return nullptr;
  }
  bool migrated;
  {
    std::lock_guard lock(mutex_);
    migrated = migrated_;
  }
  // Two threads may both see false and migrate at once. The advisory lock makes them take turns,
  // and the statements skip what exists already.
  if (!migrated) {
    if (!Migrate(conn, error)) {
      PQfinish(conn);
      return nullptr;
    }
    std::lock_guard lock(mutex_);
    migrated_ = true;
  }
  Result prepared(PQprepare(conn, kInsert, kInsertSql, 3, nullptr), PQclear);
  if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
    error = "cannot prepare the PostgreSQL store " + described_ + ": " +
            Trimmed(PQerrorMessage(conn));
    PQfinish(conn);
    return nullptr;
  }
  return conn;
}

bool PostgresRegistrationStore::Migrate(pg_conn* conn, std::string& error) {
  // PQexec runs the whole string as one transaction, so the lock covers every statement and a
  // failure leaves no half-made schema. The result is that of the last statement run.
  Result r(PQexec(conn, kMigrate), PQclear);
  if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) return true;
  error = "cannot create the registrations table in " + described_ + ": " +
          Trimmed(PQerrorMessage(conn));
  return false;
}

pg_conn* PostgresRegistrationStore::Acquire(std::string& error) {
  {
    std::unique_lock lock(mutex_);
    // open_ counts idle, leased and still connecting connections. With a capacity of 16, a 17th
    // caller waits here until a connection or a slot comes free.
    released_.wait(lock, [this] { return !idle_.empty() || open_ < capacity_; });
    if (!idle_.empty()) {
      pg_conn* c = idle_.back();
      idle_.pop_back();
      return c;
    }
    // The slot is reserved before the lock is dropped; otherwise several threads could pass the
    // check together and exceed capacity_.
    ++open_;
  }
  pg_conn* conn = Connect(error);
  if (!conn) {
    std::lock_guard lock(mutex_);
    --open_;
    released_.notify_one();
  }
  return conn;
}

void PostgresRegistrationStore::Release(pg_conn* conn) {
  std::lock_guard lock(mutex_);
  // A connection that broke or is still inside a transaction would spoil the next caller's work,
  // so it is closed instead of pooled.
  if (PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) == PQTRANS_IDLE) {
    idle_.push_back(conn);
  } else {
    PQfinish(conn);
    --open_;
  }
  released_.notify_one();
}

void PostgresRegistrationStore::DropIdle() {
  std::lock_guard lock(mutex_);
  for (pg_conn* c : idle_) PQfinish(c);
  open_ -= static_cast<int>(idle_.size());
  idle_.clear();
  released_.notify_all();
}

bool PostgresRegistrationStore::Add(const std::string& name, const std::string& packageName,
                                    const std::string& tokenNo, std::string& error) {
  // A pooled connection may have died with a restart of the server (and the
  // other idle ones with it): the insert is idempotent, so it is tried once
  // more on a fresh connection.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The lease ends with each round, so a broken connection is closed by Release before the next
    // round acquires one.
    Lease lease(*this, error);
    if (!lease.get()) return false;
    const char* values[] = {name.c_str(), packageName.c_str(), tokenNo.c_str()};
    const int lengths[] = {static_cast<int>(name.size()), static_cast<int>(packageName.size()),
                           static_cast<int>(tokenNo.size())};
    Result r(PQexecPrepared(lease.get(), kInsert, 3, values, lengths, nullptr, 0), PQclear);
    // A conflict on token_no also gives PGRES_COMMAND_OK, with no row inserted, so a repeated form
    // reports success.
    if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) return true;
    error = "cannot store the registration in " + described_ + ": " +
            Trimmed(PQerrorMessage(lease.get()));
    // The connection still stands, so the statement itself failed and is not repeated.
    if (PQstatus(lease.get()) == CONNECTION_OK) return false;
    DropIdle();
  }
  return false;
}

int PostgresRegistrationStore::Count() {
  std::string error;
  Lease lease(*this, error);
  if (!lease.get()) return -1;
  Result r(PQexec(lease.get(), "SELECT count(*) FROM registrations"), PQclear);
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) != 1) return -1;
  return std::atoi(PQgetvalue(r.get(), 0, 0));
}

std::vector<Registration> PostgresRegistrationStore::All() {
  std::vector<Registration> out;
  std::string error;
  Lease lease(*this, error);
  if (!lease.get()) return out;
  Result r(PQexec(lease.get(),
                  "SELECT name, package_name, token_no,"
                  " to_char(received_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')"
                  " FROM registrations ORDER BY id"),
           PQclear);
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) return out;
  for (int i = 0; i < PQntuples(r.get()); ++i) {
    out.push_back({PQgetvalue(r.get(), i, 0), PQgetvalue(r.get(), i, 1), PQgetvalue(r.get(), i, 2),
                   PQgetvalue(r.get(), i, 3)});
  }
  return out;
}

bool PostgresRegistrationStore::Reachable(std::string& error) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Lease lease(*this, error);
    if (!lease.get()) return false;
    // Reading the table also shows that the schema is there. An empty table still gives
    // PGRES_TUPLES_OK, with no rows.
    Result r(PQexec(lease.get(), "SELECT 1 FROM registrations LIMIT 1"), PQclear);
    if (PQresultStatus(r.get()) == PGRES_TUPLES_OK) return true;
    error = "the PostgreSQL store " + described_ + " does not answer: " +
            Trimmed(PQerrorMessage(lease.get()));
    if (PQstatus(lease.get()) == CONNECTION_OK) return false;
    DropIdle();
  }
  return false;
}

}  // namespace configserver
