#pragma once
// The registrations in one SQLite file (or ":memory:"): WAL journal, prepared
// statements only, one writer at a time.
#include <mutex>
#include <string>
#include <vector>

#include "tools/config-server/RegistrationStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace configserver {

class SqliteRegistrationStore : public RegistrationStore {
 public:
  // Opens or creates the database and brings its schema up to date; throws
  // std::runtime_error naming the file and SQLite's reason when it cannot.
  explicit SqliteRegistrationStore(const std::string& path);
  ~SqliteRegistrationStore() override;
  SqliteRegistrationStore(const SqliteRegistrationStore&) = delete;
  SqliteRegistrationStore& operator=(const SqliteRegistrationStore&) = delete;

  bool Add(const std::string& name, const std::string& packageName, const std::string& tokenNo,
           std::string& error) override;
  int Count() override;
  std::vector<Registration> All() override;
  bool Reachable(std::string& error) override;
  std::string Describe() const override { return "sqlite:" + path_; }

 private:
  void Migrate();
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
