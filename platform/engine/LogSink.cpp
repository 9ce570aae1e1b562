/*
 * Keeps each line in memory, then copies it to stderr if its level is grave enough and to the file
 * if one is open. A file that fails to open is reported through Write, and logging continues
 * without it. taken_ marks how far into lines_ TakeNew has read.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace engine {

LogSink::LogSink(const Options& options)
    : toStderr_(options.toStderr), stderrFrom_(options.stderrFrom) {
  if (options.file.empty()) return;
  std::error_code ec;
  const std::filesystem::path folder = options.file.parent_path();
  // A bare file name has no parent folder to create. An error here is only kept for the message;
  // the open below decides.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  file_.open(options.file, std::ios::out | std::ios::app | std::ios::binary);
  if (file_.is_open()) return;
  // The run goes on without the file; say so where it can still be seen.
  const std::string reason = ec ? ec.message() : "it cannot be opened for writing";
  const std::string line =
      "Log: cannot write the log file " + options.file.string() + " (" + reason + ")";
  // With toStderr_ set, Write handles stderr itself, and printing here too could show the line
  // twice.
  if (!toStderr_) std::fprintf(stderr, "%s\n", line.c_str());
  Write(line, LogLevel::Warning);
}

void LogSink::Write(std::string_view line, LogLevel level) {
  lines_.emplace_back(line);
  if (toStderr_ && level >= stderrFrom_) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (file_.is_open()) {
    file_.write(line.data(), static_cast<std::streamsize>(line.size()));
    file_.put('\n');
    file_.flush();  // a crash must not eat the lines that led to it
  }
}

std::vector<std::string> LogSink::TakeNew() {
  // With five lines and taken_ at 3, this returns the last two and moves taken_ to 5.
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 lines_.end());
  taken_ = lines_.size();
  return fresh;
}

void LogSink::Clear() {
  lines_.clear();
  // A stale taken_ would put TakeNew's start past the end of the emptied list.
  taken_ = 0;
}

bool LogSink::Contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
