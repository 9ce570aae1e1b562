#pragma once
// Name tables: each component class declares its scene-set fields, its click
// handlers and its class-wide fields once, by their exact names. Scenes bind
// buttons through them, the scripted driver and the inspector read through them,
// and Instantiate remaps the fields that point inside a copied hierarchy.
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ForEach.h"
#include "Object.h"
#include "Ref.h"
#include "RunStatic.h"

namespace engine {

class Component;

// A scene or a name table asked for something that does not exist.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FieldKind { Ref, RefList, Int, Float, Bool, Text, Asset, AssetList };

using Remapper = std::function<Object*(Object*)>;

struct FieldInfo {
  std::string name;
  FieldKind kind;
  // Ref and RefList: the targets (nullptr where empty). Empty for plain values.
  std::function<std::vector<Object*>(Component&)> targets;
  // The value as text: numbers plainly, bools as true/false, texts unquoted,
  // references and assets by name ("none" when empty), lists as "[a, b]".
  std::function<std::string(Component&)> print;
  // Sets a plain value from text; false when the text does not parse.
  std::function<bool(Component&, std::string_view)> parse;
  // Points Ref fields at the copies made by Instantiate.
  std::function<void(Component&, const Remapper&)> remap;
};

struct HandlerInfo {
  std::string name;
  bool takesInt = false;
  std::function<void(Component&, int)> invoke;
};

struct StaticInfo {
  std::string name;  // "Class.field"
  FieldKind kind;
  std::function<std::string()> print;
  std::function<bool(std::string_view)> parse;
};

struct TypeInfo {
  std::string name;
  int order = 0;
  bool hasFixedUpdate = false;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  std::vector<StaticInfo> statics;

  const FieldInfo* FindField(std::string_view n) const;
  const HandlerInfo* FindHandler(std::string_view n) const;
};

class TypeRegistry {
 public:
  static void Add(TypeInfo* info);
  static const TypeInfo* Find(std::string_view name);
  static const StaticInfo* FindStatic(std::string_view qualifiedName);
  static const std::vector<TypeInfo*>& All();
};

namespace names {

std::string PrintFloat(double v);
std::string PrintObject(const Object* o);
bool ParseInt(std::string_view s, int& out);
bool ParseFloat(std::string_view s, double& out);

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsAssetList : std::false_type {};
template <class T>
struct IsAssetList<std::vector<std::shared_ptr<T>>> : std::true_type {};

template <class V>
std::string PrintValue(const V& v) {
  if constexpr (std::is_same_v<V, bool>) {
    return v ? "true" : "false";
  } else if constexpr (std::is_integral_v<V>) {
    return std::to_string(v);
  } else if constexpr (std::is_floating_point_v<V>) {
    return PrintFloat(v);
  } else if constexpr (std::is_same_v<V, std::string>) {
    return v;
  } else if constexpr (IsRef<V>::value) {
    return PrintObject(v.get());
  } else if constexpr (IsAsset<V>::value) {
    return v ? v->name : "none";
  } else {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + PrintValue(v[i]);
    return out + "]";
  }
}

template <class V>
bool ParseValue(std::string_view s, V& v) {
  if constexpr (std::is_same_v<V, bool>) {
    if (s == "true" || s == "1") return v = true, true;
    if (s == "false" || s == "0") return v = false, true;
    return false;
  } else if constexpr (std::is_integral_v<V>) {
    int i = 0;
    if (!ParseInt(s, i)) return false;
    v = static_cast<V>(i);
    return true;
  } else if constexpr (std::is_floating_point_v<V>) {
    double d = 0;
    if (!ParseFloat(s, d)) return false;
    v = static_cast<V>(d);
    return true;
  } else if constexpr (std::is_same_v<V, std::string>) {
    v = std::string(s);
    return true;
  } else {
    return false;
  }
}

template <class V>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<V, bool>) return FieldKind::Bool;
  else if constexpr (std::is_integral_v<V>) return FieldKind::Int;
  else if constexpr (std::is_floating_point_v<V>) return FieldKind::Float;
  else if constexpr (std::is_same_v<V, std::string>) return FieldKind::Text;
  else if constexpr (IsRef<V>::value) return FieldKind::Ref;
  else if constexpr (IsRefList<V>::value) return FieldKind::RefList;
  else if constexpr (IsAsset<V>::value) return FieldKind::Asset;
  else if constexpr (IsAssetList<V>::value) return FieldKind::AssetList;
  else static_assert(sizeof(V) == 0, "a name-table field must be a Ref, a list of Refs, an asset, "
                                     "an asset list, or an int, float, bool or string");
}

template <class Target>
Ref<Target> RemapRef(const Ref<Target>& r, const Remapper& map) {
  Target* t = r.get();
  if (!t) return r;
  Object* mapped = map(t);
  if (mapped == t) return r;
  return Ref<Target>(dynamic_cast<Target*>(mapped));
}

}  // namespace names

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class V>
  void Field(const char* name, V T::*member) {
    FieldInfo f;
    f.name = name;
    f.kind = names::KindOf<V>();
    f.print = [member](Component& c) { return names::PrintValue(static_cast<T&>(c).*member); };
    f.parse = [member](Component& c, std::string_view s) {
      return names::ParseValue(s, static_cast<T&>(c).*member);
    };
    if constexpr (names::IsRef<V>::value) {
      f.targets = [member](Component& c) {
        return std::vector<Object*>{(static_cast<T&>(c).*member).get()};
      };
      f.remap = [member](Component& c, const Remapper& map) {
        auto& r = static_cast<T&>(c).*member;
        r = names::RemapRef(r, map);
      };
    } else if constexpr (names::IsRefList<V>::value) {
      f.targets = [member](Component& c) {
        std::vector<Object*> out;
        for (auto& r : static_cast<T&>(c).*member) out.push_back(r.get());
        return out;
      };
      f.remap = [member](Component& c, const Remapper& map) {
        for (auto& r : static_cast<T&>(c).*member) r = names::RemapRef(r, map);
      };
    }
    info_.fields.push_back(std::move(f));
  }

  // A field declared in a base class of T.
  template <class V, class U>
    requires(std::is_base_of_v<U, T> && !std::is_same_v<U, T>)
  void Field(const char* name, V U::*member) {
    Field(name, static_cast<V T::*>(member));
  }

  void Handler(const char* name, void (T::*method)()) {
    info_.handlers.push_back(
        {name, false, [method](Component& c, int) { (static_cast<T&>(c).*method)(); }});
  }
  void Handler(const char* name, void (T::*method)(int)) {
    info_.handlers.push_back(
        {name, true, [method](Component& c, int v) { (static_cast<T&>(c).*method)(v); }});
  }

  template <class V>
  void Static(const char* name, RunStatic<V>* s) {
    StaticInfo st;
    st.name = info_.name + "." + name;
    st.kind = names::KindOf<V>();
    st.print = [s] { return names::PrintValue(s->value()); };
    st.parse = [s](std::string_view text) { return names::ParseValue(text, s->value()); };
    info_.statics.push_back(std::move(st));
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeInfo* BuildTypeInfo();

// The one TypeInfo of class T, built and registered on first use.
template <class T>
const TypeInfo& TypeOf() {
  static TypeInfo* info = BuildTypeInfo<T>();
  return *info;
}

template <class T>
bool RegisterTypeOnLoad() {
  TypeOf<T>();
  return true;
}

}  // namespace engine

// Declares a component class to the engine: its name, its clone hook and its
// registration. Put it first in the class body.
#define ENGINE_COMPONENT(Cls)                                                            \
 public:                                                                                 \
  using Self = Cls;                                                                      \
  static constexpr const char* kTypeName = #Cls;                                         \
  const ::engine::TypeInfo& Type() const override { return ::engine::TypeOf<Cls>(); }    \
  std::unique_ptr<::engine::Component> Clone() const override {                          \
    return std::make_unique<Cls>(*this);                                                 \
  }                                                                                      \
                                                                                         \
 private:                                                                                \
  static inline const bool engineRegistered_ = ::engine::RegisterTypeOnLoad<Cls>();      \
                                                                                         \
 public:

#define ENGINE_NAME_FIELD_(x) b.Field(#x, &Self::x);
#define ENGINE_NAME_HANDLER_(x) b.Handler(#x, &Self::x);
#define ENGINE_NAME_STATIC_(x) b.Static(#x, &Self::x);

// Scene-set fields, by their exact names.
#define ENGINE_FIELDS(...) \
  template <class B>       \
  static void DescribeFields(B& b) { ENGINE_FOR_EACH(ENGINE_NAME_FIELD_, __VA_ARGS__) }
// Click handlers (no argument, or one int).
#define ENGINE_HANDLERS(...) \
  template <class B>         \
  static void DescribeHandlers(B& b) { ENGINE_FOR_EACH(ENGINE_NAME_HANDLER_, __VA_ARGS__) }
// Class-wide fields (RunStatic members), registered as "Class.field".
#define ENGINE_STATICS(...) \
  template <class B>        \
  static void DescribeStatics(B& b) { ENGINE_FOR_EACH(ENGINE_NAME_STATIC_, __VA_ARGS__) }
// Lower values run first in every phase.
#define ENGINE_ORDER(n) static constexpr int kExecutionOrder = (n);
