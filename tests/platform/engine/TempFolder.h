/*
 * Gives a test its own directory on disk, with helpers that read and write whole files as raw
 * bytes; the TempFolder object owns the directory, so paths built from it are good only while that
 * object lives.
 */
#pragma once
// A fresh folder under the system's temp folder, removed with everything in it
// when the test is done.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "trelvane-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place and creates the directory, so pattern holds
    // the real name only after this call.
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make a temp folder from " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    // With an error_code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Two copies would each remove the same folder, the first while the other still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
