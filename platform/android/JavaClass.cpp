/*
 * Checks class and field names against JavaClassTable, recording each request before the check so
 * that a failed one is in the record too.
 */
#include "platform/android/JavaClass.h"

#include "platform/android/JavaClassTable.h"

namespace android {

JavaClass::JavaClass(std::string_view name) : name_(name) {
  Bridge::Record({BridgeOp::FindClass, name_, "", {}});
  if (!JavaClassTable::Find(name_)) {
    throw JavaException("no Android class \"" + name_ + "\" on this bridge");
  }
}

JavaValue JavaClass::GetStaticValue(std::string_view field) const {
  Bridge::Record({BridgeOp::GetStatic, name_, std::string(field), {}});
  // The constructor throws for a name the table lacks, so the result of Find is used unchecked.
  const JavaStaticDef* s = JavaClassTable::Find(name_)->FindStatic(field);
  if (!s) {
    throw JavaException("the Android class \"" + name_ + "\" has no static field \"" +
                        std::string(field) + "\" on this bridge");
  }
  return s->value();
}

}  // namespace android
