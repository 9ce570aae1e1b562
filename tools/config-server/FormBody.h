#pragma once
// Decodes an application/x-www-form-urlencoded body from an untrusted client.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace configserver {

class FormBody {
 public:
  // nullopt when a %-escape is not two hex digits.
  static std::optional<FormBody> Parse(std::string_view body);
  // The first field of that name; nullopt when absent (an empty value is present).
  std::optional<std::string> Field(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace configserver
