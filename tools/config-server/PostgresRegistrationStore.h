#pragma once
// The registrations in a PostgreSQL database, through libpq: one table with a
// unique token and an insert that does nothing on conflict, so several server
// instances may share the database and a form sent twice is stored once. The
// connections are pooled; one that breaks is dropped and made anew on demand.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "tools/config-server/RegistrationStore.h"

struct pg_conn;

namespace configserver {

class PostgresRegistrationStore : public RegistrationStore {
 public:
  // uri: libpq's connection URI ("postgresql://user@host:port/db?..."). At most
  // `connections` are open at once. The schema is created or brought up to date
  // with the first connection; a server that does not answer yet is no fault.
  explicit PostgresRegistrationStore(std::string uri, int connections = 16);
  ~PostgresRegistrationStore() override;
  PostgresRegistrationStore(const PostgresRegistrationStore&) = delete;
  PostgresRegistrationStore& operator=(const PostgresRegistrationStore&) = delete;

  bool Add(const std::string& name, const std::string& packageName, const std::string& tokenNo,
           std::string& error) override;
  int Count() override;
  std::vector<Registration> All() override;
  bool Reachable(std::string& error) override;
  std::string Describe() const override { return described_; }

 private:
  // A pooled connection, handed back as the scope ends.
  class Lease;
  pg_conn* Acquire(std::string& error);
  void Release(pg_conn* conn);
  // Closes the idle connections: one broke, so the others are likely gone too.
  void DropIdle();
  pg_conn* Connect(std::string& error);
  bool Migrate(pg_conn* conn, std::string& error);

  const std::string uri_;
  const std::string described_;
  const int capacity_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<pg_conn*> idle_;
  int open_ = 0;
  bool migrated_ = false;
};

}  // namespace configserver
