#pragma once
// A throwaway PostgreSQL cluster for one test program: initdb and pg_ctl in a
// temporary folder, listening on a Unix socket in that folder only. Run as
// root, the cluster belongs to the postgres user, as PostgreSQL requires.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tools_testing {

class PostgresCluster {
 public:
  PostgresCluster() {
    bin_ = FindBinaries();
    if (bin_.empty()) {
      skip_ = "PostgreSQL is not installed (no initdb under /usr/lib/postgresql); scripts/setup "
              "installs the postgresql package";
      return;
    }
    char pattern[] = "/tmp/trelvane-pg-XXXXXX";
    if (!mkdtemp(pattern)) {
      skip_ = "cannot make a folder for the PostgreSQL cluster";
      return;
    }
    dir_ = pattern;
    if (getuid() == 0) {
      const passwd* pg = getpwnam("postgres");
      if (!pg || chown(dir_.c_str(), pg->pw_uid, pg->pw_gid) != 0) {
        skip_ = "running as root, and there is no postgres user to own the cluster";
        return;
      }
      as_ = "runuser -u postgres -- ";
    }
    const std::string data = (dir_ / "data").string();
    const std::string log = (dir_ / "log").string();
    if (!Run(Bin("initdb") + " -D " + data +
             " -U postgres --auth=trust -E UTF8 --locale=C -N >" + log + " 2>&1")) {
      skip_ = "initdb failed; see " + log;
      return;
    }
    if (!Start()) skip_ = "the PostgreSQL cluster would not start";
  }
  ~PostgresCluster() {
    if (!dir_.empty()) {
      Stop();
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // Why there is no cluster; empty when it is running.
  const std::string& skipReason() const { return skip_; }
  // libpq's address of the cluster's postgres database.
  std::string uri() const {
    return "postgresql:///postgres?host=" + dir_.string() + "&port=5432&user=postgres";
  }
  // Starts and stops the server, for tests of a store that goes away.
  bool Start() {
    // The server's own log is made by the server's user.
    return Run(Bin("pg_ctl") + " -D " + (dir_ / "data").string() + " -l " +
               (dir_ / "data/server.log").string() + " -w -t 20 -o \"-c listen_addresses='' -k " +
               dir_.string() + " -p 5432 -c fsync=off -c max_connections=200\" start >/dev/null");
  }
  bool Stop() {
    return Run(Bin("pg_ctl") + " -D " + (dir_ / "data").string() +
               " -m immediate -w -t 20 stop >/dev/null 2>&1");
  }
  // Runs psql's command on the database; true when it succeeded.
  bool Sql(const std::string& sql) const {
    return Run(Bin("psql") + " -q -X -h " + dir_.string() +
               " -p 5432 -U postgres -d postgres -v ON_ERROR_STOP=1 -c \"" + sql + "\" >/dev/null");
  }

 private:
  static std::filesystem::path FindBinaries() {
    std::error_code ec;
    std::filesystem::path best;
    for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
      if (std::filesystem::exists(e.path() / "bin/initdb") && e.path() > best) best = e.path();
    return best.empty() ? best : best / "bin";
  }
  std::string Bin(const char* name) const { return as_ + (bin_ / name).string(); }
  static bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

  std::filesystem::path bin_;
  std::filesystem::path dir_;
  std::string as_;
  std::string skip_;
};

}  // namespace tools_testing
