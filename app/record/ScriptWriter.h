#pragma once
// The file a recording grows in. Lines wait in memory and reach the file only
// at Flush(), whole: so a run that dies leaves a file that ends where the last
// flush left it, never in the middle of a line. Frames of equal length in a row
// fold into one `frames N DT`.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace record {

class ScriptWriter {
 public:
  // Creates (or empties) the file; throws std::runtime_error naming it and why.
  explicit ScriptWriter(std::filesystem::path file);
  ~ScriptWriter();
  ScriptWriter(const ScriptWriter&) = delete;
  ScriptWriter& operator=(const ScriptWriter&) = delete;

  // One line of the script (without its line break).
  void Line(std::string_view line);
  // One frame of dt seconds of real time.
  void Frame(double dt);
  // Everything so far into the file, now. False (and the reason in problem())
  // when the file cannot take it.
  bool Flush();
  // Flushes and closes; nothing is written after.
  void Close();

  const std::filesystem::path& file() const { return file_; }
  bool open() const { return out_ != nullptr; }
  const std::string& problem() const { return problem_; }
  // Bytes in the file and waiting for it.
  long long size() const { return written_ + static_cast<long long>(waiting_.size()); }

  // DT as the script writes it: the shortest text that reads back as the same double.
  static std::string FormatDt(double dt);

 private:
  void EndRun();

  std::filesystem::path file_;
  std::FILE* out_ = nullptr;
  std::string waiting_;
  long long written_ = 0;
  std::string problem_;
  // The frames of equal dt not yet written.
  long run_ = 0;
  double runDt_ = 0;
};

}  // namespace record
