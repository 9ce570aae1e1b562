#pragma once
// An Android class reached through the bridge: its static fields. Creating a
// JavaClass looks the class up (and is recorded).
#include <string>
#include <string_view>

#include "platform/android/JavaObject.h"

namespace android {

inline constexpr std::string_view kIntentClass = "android.content.Intent";
// The engine's player class; its static "currentActivity" is the running activity.
inline constexpr std::string_view kPlayerClass = "org.trelvane.engine.TrelvanePlayer";
inline constexpr std::string_view kActivityClass = "android.app.Activity";

// Values of the intent class's static fields, as Android defines them.
inline constexpr std::string_view kActionSend = "android.intent.action.SEND";
inline constexpr std::string_view kExtraSubject = "android.intent.extra.SUBJECT";
inline constexpr std::string_view kExtraText = "android.intent.extra.TEXT";

class JavaClass {
 public:
  // Throws JavaException for a class the bridge does not know.
  explicit JavaClass(std::string_view name);

  const std::string& name() const { return name_; }

  // A static field; R is std::string or JavaObject.
  template <class R>
  R GetStatic(std::string_view field) const {
    JavaValue v = GetStaticValue(field);
    if (R* r = std::get_if<R>(&v)) return std::move(*r);
    throw JavaException(name_ + "." + std::string(field) + " holds " + Printed(v) +
                        ", not the kind of value asked for");
  }
  JavaValue GetStaticValue(std::string_view field) const;

 private:
  std::string name_;
};

}  // namespace android
