/*
 * Turns calls of Line() and Frame() into script text, gathered in waiting_ and moved to the file
 * by Flush(). Equal frames are only counted until a different dt, a line or a flush ends the run
 * through EndRun(), which keeps the text in call order. Close() flushes once more and drops the
 * handle; after it Flush() returns false.
 */
#include "app/record/ScriptWriter.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace record {

ScriptWriter::ScriptWriter(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  out_ = std::fopen(file_.c_str(), "wb");
  if (!out_) {
    throw std::runtime_error("cannot write the recording " + file_.string() + ": " +
                             std::strerror(errno));
  }
}

ScriptWriter::~ScriptWriter() {
  Close();
}

std::string ScriptWriter::FormatDt(double dt) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, dt);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void ScriptWriter::EndRun() {
  if (run_ == 0) return;
  waiting_ += "frames " + std::to_string(run_) + " " + FormatDt(runDt_) + "\n";
  run_ = 0;
}

void ScriptWriter::Line(std::string_view line) {
  EndRun();
  waiting_.append(line);
  waiting_ += '\n';
}

// Frames of 0.5, 0.5 and 0.25 leave "frames 2 0.5" in waiting_ and a run of one at 0.25 still
// being counted.
void ScriptWriter::Frame(double dt) {
  if (run_ > 0 && dt != runDt_) EndRun();
  runDt_ = dt;
  ++run_;
}

bool ScriptWriter::Flush() {
  if (!out_) return false;
  EndRun();
  if (waiting_.empty()) return true;
  const std::size_t n = std::fwrite(waiting_.data(), 1, waiting_.size(), out_);
  if (n != waiting_.size() || std::fflush(out_) != 0) {
    problem_ = "cannot write the recording " + file_.string() + ": " + std::strerror(errno);
    waiting_.erase(0, n);
    written_ += static_cast<long long>(n);
    return false;
  }
  written_ += static_cast<long long>(n);
  waiting_.clear();
  return true;
}

void ScriptWriter::Close() {
  if (!out_) return;
  Flush();
  std::fclose(out_);
  out_ = nullptr;
}

}  // namespace record
