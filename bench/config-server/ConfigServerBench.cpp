// The configuration server program under load from this second process on
// loopback: configuration queries from keep-alive clients, registrations from
// 50 clients at once (counting the rows the server kept against the
// registrations it acknowledged), and a normal query's latency while 1,000
// slow clients hold connections open.
//
//   bench_config_server [--server PATH] [benchmark flags]
// PATH defaults to the trelvane-config-server of the same build.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/RawSocket.h"
#include "tools/config-server/SqliteRegistrationStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The server process of this run.
struct Server {
  pid_t pid = -1;
  int port = 0;
  fs::path dir;
  fs::path db;
};
Server server;

std::atomic<long> acknowledged{0};  // registrations answered 200
std::atomic<long> failures{0};
std::atomic<long> nextToken{0};

bool StartServer(const fs::path& program) {
  server.dir = fs::temp_directory_path() / ("trelvane-bench-" + std::to_string(getpid()));
  fs::create_directories(server.dir);
  const fs::path appdata = server.dir / "appdata.json";
  std::ofstream(appdata)
      << R"({"status":200,"data":[{"token_no":"trv-cargotruck-5f3a9c","name":"Cargo Truck )"
         R"(Driver","start_ad":true,"web_link":true}]})";
  server.db = server.dir / "registrations.db";
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<std::string> args = {
      program.string(), "--port", "0", "--appdata", appdata.string(), "--db", server.db.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawn(&server.pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) return false;
  FILE* out = fdopen(fds[0], "r");
  char line[256] = {};
  const bool read = fgets(line, sizeof line, out) != nullptr;
  fclose(out);
  const char* marker = std::strstr(line, "127.0.0.1:");
  if (!read || !marker) return false;
  server.port = std::atoi(marker + std::strlen("127.0.0.1:"));
  return server.port > 0;
}

void StopServer() {
  if (server.pid > 0) {
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
  }
}

httplib::Client Client() {
  httplib::Client c("127.0.0.1", server.port);
  c.set_tcp_nodelay(true);
  c.set_keep_alive(true);
  return c;
}

void BM_GetAppData(benchmark::State& state) {
  httplib::Client client = Client();
  long errors = 0;
  for (auto _ : state) {
    auto res = client.Get("/game/appdata");
    if (!res || res->status != 200) ++errors;
  }
  failures += errors;
  state.counters["errors"] =
      benchmark::Counter(static_cast<double>(errors), benchmark::Counter::kAvgThreads);
  state.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetAppData)->Threads(1)->Threads(4)->Threads(16)->UseRealTime();

void BM_Register(benchmark::State& state) {
  httplib::Client client = Client();
  long errors = 0, ok = 0;
  const std::string prefix =
      "name=Cargo+Truck+Driver&package_name=org.trelvane.cargotruck&token_no=t";
  for (auto _ : state) {
    // A token of its own for every form of every run: the store keeps each token once.
    auto res = client.Post("/game/adddetails", prefix + std::to_string(nextToken++),
                           "application/x-www-form-urlencoded");
    if (res && res->status == 200) {
      ++ok;
    } else {
      ++errors;
    }
  }
  acknowledged += ok;
  failures += errors;
  state.counters["errors"] =
      benchmark::Counter(static_cast<double>(errors), benchmark::Counter::kAvgThreads);
  state.counters["registrations/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Register)->Threads(50)->UseRealTime();

// 1,000 clients from addresses of their own each send half a request line and
// then a byte now and then; meanwhile a new client connects and asks, and the
// latency of its answer is what counts. The run stays within the server's 5 s
// header deadline, so every slow client is still connected while it runs.
void BM_GetWithSlowClients(benchmark::State& state) {
  const int slowCount = static_cast<int>(state.range(0));
  tools_testing::RoomForDescriptors(static_cast<rlim_t>(slowCount) + 256);
  std::vector<tools_testing::RawSocket> slow;
  for (int i = 0; i < slowCount; ++i) {
    slow.emplace_back(server.port,
                      "127.2." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1));
    slow.back().Send("GET /game/appdata HTTP/1.1\r\nHo");
  }
  std::vector<double> millis;
  long errors = 0;
  int n = 0;
  for (auto _ : state) {
    if (++n % 50 == 0) {
      for (auto& s : slow) s.Send("s");
    }
    const auto start = std::chrono::steady_clock::now();
    httplib::Client client("127.0.0.1", server.port);
    client.set_read_timeout(2, 0);
    auto res = client.Get("/game/appdata");
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!res || res->status != 200) ++errors;
  }
  int open = 0;
  for (auto& s : slow) {
    s.ReadUntilClosed(std::chrono::milliseconds(1));
    if (s.valid() && !s.closedByPeer()) ++open;
  }
  failures += errors;
  std::sort(millis.begin(), millis.end());
  const auto at = [&](double q) {
    return millis.empty() ? 0.0 : millis[static_cast<std::size_t>(q * (millis.size() - 1))];
  };
  state.counters["slow_open"] = open;
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = millis.empty() ? 0.0 : millis.back();
}
BENCHMARK(BM_GetWithSlowClients)->Arg(1000)->Iterations(2000)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  fs::path program = fs::read_symlink("/proc/self/exe").parent_path() /
                     "../../tools/config-server/trelvane-config-server";
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--server" && i + 1 < argc) {
      program = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (!StartServer(program)) {
    std::fprintf(stderr, "bench_config_server: cannot start %s\n", program.c_str());
    return 1;
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StopServer();
  long stored = 0;
  {
    configserver::SqliteRegistrationStore store(server.db.string());
    stored = store.Count();
  }
  std::printf("registrations acknowledged %ld, stored %ld, lost %ld; failed requests %ld\n",
              acknowledged.load(), stored, acknowledged.load() - stored, failures.load());
  fs::remove_all(server.dir);
  return acknowledged.load() == stored && failures.load() == 0 ? 0 : 1;
}
