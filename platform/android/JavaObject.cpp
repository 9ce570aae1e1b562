/*
 * Carries out what the game asks of an Android object by looking up its class and method in
 * JavaClassTable. Construction checks the class and takes a fresh instance from the table; a call
 * goes through CallValue, which records it, finds the method, checks the arguments and only then
 * runs it. Copies of a JavaObject share one JavaInstance, so a change made through one is seen
 * through the others.
 */
#include "platform/android/JavaObject.h"

#include "platform/android/JavaClassTable.h"

namespace android {

namespace {

const char* KindName(ParamKind k) {
  return k == ParamKind::Text ? "String" : "Object";
}

// Decides by the variant's alternative alone: Text needs a string, and Object takes a JavaObject
// or the empty value. The class of an object is left to the method to check.
bool Fits(ParamKind k, const JavaValue& v) {
  // A null object may stand for any object, as in Java.
  return k == ParamKind::Text ? std::holds_alternative<std::string>(v)
                              : !std::holds_alternative<std::string>(v);
}

std::string Signature(const std::vector<ParamKind>& params) {
  std::string out = "(";
  // Two text parameters give "(String, String)", none gives "()".
  for (std::size_t i = 0; i < params.size(); ++i)
    out += (i ? ", " : "") + std::string(KindName(params[i]));
  return out + ")";
}

}  // namespace

const std::string* JavaInstance::Extra(std::string_view key) const {
  for (auto& [k, v] : extras)
    if (k == key) return &v;
  return nullptr;
}

std::string Printed(const JavaValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* o = std::get_if<JavaObject>(&v)) return o->Name();
  return "null";
}

JavaObject::JavaObject(std::string_view className) {
  const JavaClassDef* def = JavaClassTable::Find(className);
  if (!def || !def->constructible) {
    // No instance exists yet, so the failed attempt is recorded under the bare class name.
    Bridge::Record({BridgeOp::New, std::string(className), "", {}});
    throw JavaException(def ? "the Android class \"" + std::string(className) +
                                  "\" cannot be constructed through the bridge"
                            : "no Android class \"" + std::string(className) + "\" on this bridge");
  }
  *this = JavaClassTable::NewInstance(*def);
  // Recorded after the instance is made, because Name() needs its serial, as in
  // "android.content.Intent#2".
  Bridge::Record({BridgeOp::New, Name(), "", {}});
}

JavaObject JavaObject::Wrap(std::shared_ptr<JavaInstance> instance) {
  JavaObject o;
  o.self_ = std::move(instance);
  return o;
}

JavaValue JavaObject::CallValue(std::string_view method, std::vector<JavaValue> args) const {
  BridgeCall call{BridgeOp::Call, Name(), std::string(method), {}};
  for (const JavaValue& a : args) call.arguments.push_back(Printed(a));
  // Comes before the checks, so that a call that throws is recorded as well. The arguments were
  // printed first and args itself is left intact for the method.
  Bridge::Record(std::move(call));
  const std::string where = Name() + "." + std::string(method);
  if (!self_) throw JavaException("method \"" + std::string(method) + "\" called on a null object");
  const JavaClassDef* def = JavaClassTable::Find(self_->className);
  const JavaMethodDef* m = def ? def->FindMethod(method) : nullptr;
  if (!m) {
    throw JavaException("the Android class \"" + self_->className + "\" has no method \"" +
                        std::string(method) + "\" on this bridge");
  }
  // The count is compared first and stops the loop when it differs, so params[i] stays in range.
  // The methods' lambdas index and unpack args on the strength of this check.
  bool fits = args.size() == m->params.size();
  for (std::size_t i = 0; fits && i < args.size(); ++i) fits = Fits(m->params[i], args[i]);
  if (!fits) {
    throw JavaException(where + " takes " + Signature(m->params) + ", given " +
                        std::to_string(args.size()) + " argument(s) that do not match");
  }
  return m->run(*this, args);
}

}  // namespace android
