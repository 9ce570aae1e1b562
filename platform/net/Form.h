#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

// Text fields of a web form, sent URL-encoded in the order they were added.
class Form {
 public:
  void AddField(std::string name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

  // "name=value&name=value", as application/x-www-form-urlencoded.
  std::string Encode() const;
  // Letters, digits and -_.~ stay; a blank becomes '+'; every other byte %XX.
  static std::string Escape(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace net
