#include "platform/json/Json.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace json {

namespace {

using Node = nlohmann::ordered_json;

// Builds the tree from the parser's events. Unlike nlohmann's own builder (where
// the last duplicate key wins) it keeps the first value of a duplicate key, and
// it stops at kMaxDepth before the tree gets deep enough to overflow the stack
// of the recursive printer and destructor.
class TreeBuilder : public nlohmann::json_sax<Node> {
 public:
  Node root;
  std::string error;

  bool null() override { return Scalar(Node(nullptr)); }
  bool boolean(bool v) override { return Scalar(Node(v)); }
  bool number_integer(number_integer_t v) override { return Scalar(Node(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Scalar(Node(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(Node(v)); }
  bool string(string_t& v) override { return Scalar(Node(std::move(v))); }
  bool binary(binary_t&) override {
    error = "binary values are not JSON";
    return false;
  }
  bool start_object(std::size_t) override { return Open(Node::object()); }
  bool start_array(std::size_t) override { return Open(Node::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    Node* object = open_.back();
    dropNext_ = object == nullptr || object->contains(name);
    key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();
    return false;
  }

 private:
  // Places a finished value; returns where it went, or null when it is dropped
  // (a repeated key, or anything inside a dropped value).
  Node* Put(Node&& value) {
    if (open_.empty()) {
      root = std::move(value);
      return &root;
    }
    Node* parent = open_.back();
    const bool drop = parent == nullptr || dropNext_;
    dropNext_ = false;
    if (drop) return nullptr;
    if (parent->is_array()) {
      parent->push_back(std::move(value));
      return &parent->back();
    }
    Node& slot = (*parent)[key_];
    slot = std::move(value);
    return &slot;
  }
  bool Scalar(Node&& value) {
    Put(std::move(value));
    return true;
  }
  // An open container is always the last child of its parent, and nothing is
  // added to the parent until it closes, so the pointers in open_ stay valid.
  bool Open(Node&& container) {
    if (open_.size() >= static_cast<std::size_t>(kMaxDepth)) {
      error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    open_.push_back(Put(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Node*> open_;
  std::string key_;
  bool dropNext_ = false;
};

const Node& NullNode() {
  static const Node null;
  return null;
}

int ClampToInt(long double v) {
  return static_cast<int>(std::clamp<long double>(v, INT_MIN, INT_MAX));
}

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) {
  TreeBuilder builder;
  bool ok = false;
  try {
    ok = Node::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& e) {  // only allocation can throw here; keep the promise anyway
    builder.error = e.what();
  }
  if (!ok) {
    if (error) *error = builder.error.empty() ? "JSON could not be parsed" : builder.error;
    return std::nullopt;
  }
  auto tree = std::make_shared<const Node>(std::move(builder.root));
  return Value(std::move(tree));
}

const Node& Value::node() const {
  return node_ ? *node_ : NullNode();
}

Value Value::Child(const Node& child) const {
  return Value(std::shared_ptr<const Node>(node_, &child));
}

bool Value::IsString() const {
  return node().is_string();
}
bool Value::IsNumber() const {
  return node().is_number();
}
bool Value::IsBool() const {
  return node().is_boolean();
}
bool Value::IsNull() const {
  return node().is_null();
}
bool Value::IsArray() const {
  return node().is_array();
}
bool Value::IsObject() const {
  return node().is_object();
}

std::optional<Value> Value::Member(std::string_view name) const {
  if (!IsObject()) return std::nullopt;
  for (const auto& [key, value] : node().get_ref<const Node::object_t&>()) {
    if (key == name) return Child(value);
  }
  return std::nullopt;
}

int Value::Count() const {
  const Node& n = node();
  if (!n.is_array() && !n.is_object()) return -1;
  return static_cast<int>(std::min<std::size_t>(n.size(), INT_MAX));
}

std::optional<Value> Value::At(int index) const {
  if (index < 0 || index >= Count()) return std::nullopt;
  const Node& n = node();
  if (n.is_array()) return Child(n[static_cast<std::size_t>(index)]);
  // ordered_map is a vector of (key, value) pairs in text order.
  return Child((n.get_ref<const Node::object_t&>().begin() + index)->second);
}

std::string Value::Print() const {
  // Parsed strings are valid UTF-8, so replace never changes a byte; it only
  // rules out the throwing default.
  return node().dump(-1, ' ', false, Node::error_handler_t::replace);
}

std::string Value::AsString() const {
  if (IsString()) return node().get_ref<const Node::string_t&>();
  return Print();
}

int Value::AsInt() const {
  const Node& n = node();
  if (n.is_number_unsigned()) return ClampToInt(n.get<Node::number_unsigned_t>());
  if (n.is_number_integer()) return ClampToInt(n.get<Node::number_integer_t>());
  if (n.is_number_float()) return ClampToInt(n.get<Node::number_float_t>());
  return 0;
}

}  // namespace json
