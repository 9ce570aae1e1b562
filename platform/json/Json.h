#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace json {

// One node of a parsed JSON text. Copies are cheap: every Value taken from the
// same Parse shares its tree, which lives as long as any of them.
//
// Objects keep their members in the order of the text. A key that occurs twice
// in one object keeps its FIRST value; later ones are dropped while parsing, so
// Member, Count, At and Print all see the first occurrence only.
class Value {
 public:
  // A null value.
  Value() = default;

  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;
  bool IsNull() const;
  bool IsArray() const;
  bool IsObject() const;

  // The object's member of that name; none when absent or not an object.
  std::optional<Value> Member(std::string_view name) const;
  // Elements of an array or members of an object; -1 for anything else.
  int Count() const;
  // An array's element, or the index-th member value of an object (text order).
  std::optional<Value> At(int index) const;

  // Compact JSON: strings in double quotes, integers as plain digits, floats in
  // their shortest form, true/false, null.
  std::string Print() const;
  // A string's raw text (no quotes); any other value's Print().
  std::string AsString() const;
  // A number as int (floats truncated, clamped to the int range); 0 otherwise.
  int AsInt() const;

 private:
  friend std::optional<Value> Parse(std::string_view text, std::string* error);
  explicit Value(std::shared_ptr<const nlohmann::ordered_json> node) : node_(std::move(node)) {}
  const nlohmann::ordered_json& node() const;
  Value Child(const nlohmann::ordered_json& child) const;

  // Points into the shared tree (aliasing shared_ptr); null means a null value.
  std::shared_ptr<const nlohmann::ordered_json> node_;
};

// Parses untrusted text. Never throws: a fault (bad syntax, trailing text,
// nesting deeper than kMaxDepth) gives nullopt and, when error is given, a
// message saying what and where.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

// Deeper input is refused before its tree is built; printing and freeing a tree
// recurse once per level.
inline constexpr int kMaxDepth = 512;

}  // namespace json
