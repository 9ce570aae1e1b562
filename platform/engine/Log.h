#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How much a log line matters; the terminal may show only the graver ones.
enum class LogLevel { Info, Warning, Error };

// Keeps the run's log lines in memory and, when asked, writes each exact line to
// stderr and to a log file.
class LogSink {
 public:
  struct Options {
    bool toStderr = false;
    // The least grave line that reaches stderr (the file and memory keep all).
    LogLevel stderrFrom = LogLevel::Info;
    std::filesystem::path file;  // empty: no file
  };
  LogSink() = default;
  explicit LogSink(const Options& options);

  void Write(std::string_view line, LogLevel level = LogLevel::Info);
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines written since the last call, for the scripted driver.
  std::vector<std::string> TakeNew();
  void Clear();
  bool Contains(std::string_view line) const;

 private:
  bool toStderr_ = false;
  LogLevel stderrFrom_ = LogLevel::Info;
  std::ofstream file_;
  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
};

// The debug log of the current run.
class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
};

}  // namespace engine
