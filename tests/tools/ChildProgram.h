#pragma once
// A child process of a test, with its standard output and error on a pipe, and
// where the build keeps the configuration server program.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tools_testing {

// The program with its standard output and error on a pipe.
class Program {
 public:
  explicit Program(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_) fclose(out_);
  }
  bool started() const { return pid_ > 0 && out_; }
  pid_t pid() const { return pid_; }
  // One line of its output, without the newline; empty at the end.
  std::string ReadLine() {
    char line[512];
    if (!fgets(line, sizeof line, out_)) return {};
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  // Sends the signal and waits; the exit status, or -1 when it did not exit.
  int Stop(int signal) {
    kill(pid_, signal);
    return Wait();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// The build folder: CTest names it in TRELVANE_TEST_BIN_DIR; run by hand, the
// test program sits in its tests/ folder.
inline std::filesystem::path BuildDir() {
  if (const char* bin = std::getenv("TRELVANE_TEST_BIN_DIR"); bin && *bin) return bin;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline std::filesystem::path ServerProgram() {
  return BuildDir() / "tools/config-server/trelvane-config-server";
}

// The port in the program's first line, "... listening on http://127.0.0.1:PORT/game"; 0 if absent.
inline int ListeningPort(const std::string& line) {
  const std::string marker = "listening on http://127.0.0.1:";
  const std::size_t at = line.find(marker);
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + marker.size());
}

}  // namespace tools_testing
