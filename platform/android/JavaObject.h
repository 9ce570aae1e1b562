#pragma once
// Objects of Android classes as the game sees them through the bridge. On the
// desktop they are emulated: each object is a JavaInstance whose methods the
// class table (JavaClassTable) carries out, and every call is recorded (Bridge).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/android/Bridge.h"

namespace android {

// The state of one emulated object. Only what the desktop's classes use.
struct JavaInstance {
  std::string className;
  int serial = 0;
  // An intent's action, type and extras (in the order first put).
  std::string action;
  std::string type;
  std::vector<std::pair<std::string, std::string>> extras;

  std::string Name() const { return className + "#" + std::to_string(serial); }
  // The extra under key, or nullptr.
  const std::string* Extra(std::string_view key) const;
};

class JavaObject;
// What a field or method gives, and what a method takes: nothing (void or
// null), a text, or an object.
using JavaValue = std::variant<std::monostate, std::string, JavaObject>;

// The printed form of a value in the bridge's record.
std::string Printed(const JavaValue& v);

class JavaObject {
 public:
  // The null object.
  JavaObject() = default;
  // `new className()`: throws JavaException for a class the bridge does not
  // know or cannot construct.
  explicit JavaObject(std::string_view className);
  // An object the bridge made itself (a static field's value).
  static JavaObject Wrap(std::shared_ptr<JavaInstance> instance);

  bool isNull() const { return !self_; }
  // "class#serial", or "null".
  std::string Name() const { return self_ ? self_->Name() : "null"; }
  JavaInstance* instance() const { return self_.get(); }

  // Calls a method with texts and objects; R is the result's type (std::string
  // or JavaObject), or void to drop it.
  template <class R = void, class... A>
  R Call(std::string_view method, A&&... args) const {
    JavaValue result = CallValue(method, {ToValue(std::forward<A>(args))...});
    if constexpr (std::is_void_v<R>) {
      return;
    } else {
      if (R* r = std::get_if<R>(&result)) return std::move(*r);
      throw JavaException(Name() + "." + std::string(method) + " gives " + Printed(result) +
                          ", not the kind of value asked for");
    }
  }
  JavaValue CallValue(std::string_view method, std::vector<JavaValue> args) const;

 private:
  template <class A>
  static JavaValue ToValue(A&& a) {
    if constexpr (std::is_same_v<std::decay_t<A>, JavaObject>) {
      return JavaValue(std::forward<A>(a));
    } else {
      return JavaValue(std::string(std::forward<A>(a)));
    }
  }
  std::shared_ptr<JavaInstance> self_;
};

}  // namespace android
