#pragma once
// The Android classes that the desktop emulates, as data: each class's static
// fields and methods with the kinds of their parameters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaObject.h"

namespace android {

enum class ParamKind { Text, Object };

struct JavaMethodDef {
  std::string name;
  std::vector<ParamKind> params;
  std::function<JavaValue(const JavaObject& self, const std::vector<JavaValue>& args)> run;
};

struct JavaStaticDef {
  std::string name;
  std::function<JavaValue()> value;
};

struct JavaClassDef {
  std::string name;
  bool constructible = false;
  std::vector<JavaStaticDef> statics;
  std::vector<JavaMethodDef> methods;

  const JavaStaticDef* FindStatic(std::string_view n) const;
  const JavaMethodDef* FindMethod(std::string_view n) const;
};

class JavaClassTable {
 public:
  // The emulated class of that name, or nullptr.
  static const JavaClassDef* Find(std::string_view name);
  // A new object of the class with the run's next serial number.
  static JavaObject NewInstance(const JavaClassDef& def);
};

}  // namespace android
