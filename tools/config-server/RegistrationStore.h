#pragma once
// The registrations database: one SQLite file (or ":memory:"), WAL journal,
// prepared statements only. Safe to use from the server's handler threads.
#include <mutex>
#include <string>
#include <vector>

#include "tools/config-server/Registration.h"

struct sqlite3;
struct sqlite3_stmt;

namespace configserver {

class RegistrationStore {
 public:
  // Opens or creates the database; throws std::runtime_error naming the file
  // and SQLite's reason when it cannot.
  explicit RegistrationStore(const std::string& path);
  ~RegistrationStore();
  RegistrationStore(const RegistrationStore&) = delete;
  RegistrationStore& operator=(const RegistrationStore&) = delete;

  // Stores one row stamped with the current time; false (with SQLite's reason
  // in error) when the write failed.
  bool Add(const std::string& name, const std::string& packageName, const std::string& tokenNo,
           std::string& error);
  int Count();
  std::vector<Registration> All();

 private:
  void Close();
  void Exec(const char* sql);
  std::string Fault(const std::string& what) const;

  std::string path_;
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* count_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
};

}  // namespace configserver
