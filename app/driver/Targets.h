#pragma once
// How a script names objects and components: only through the classes' name
// tables and the scenes' order, never through how a scene names its objects.
//
//   @CLASS.FIELD, @CLASS.FIELD[I]  the object that field (or list element I) of the
//                                  first live CLASS component holds
//   @CLASS                         the object carrying the first live CLASS component
//   #TAG                           the first active object with that tag
//   NAME/NAME/...                  a path of object names from a scene root
//   any of these + /NAME/...       each step: the first descendant with that name,
//                                  depth first
//
// A live component is one on an object active in the hierarchy, in scene order
// (persistent objects first). When there is none, the first inactive one serves
// lookups, never the player's actions.
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Engine.h"

namespace driver {

enum class Reach {
  LiveOrInactive,  // get, value, call
  LiveOnly,        // press, enter, exit, contact, drive
};

class Targets {
 public:
  explicit Targets(const engine::Engine& engine) : engine_(engine) {}

  // The object the target names; throws CommandError saying why it does not resolve.
  engine::GameObject& Resolve(std::string_view target, Reach reach) const;

  // The first live component of that class (see above), or nullptr.
  engine::Component* FindComponent(const engine::TypeInfo& type, Reach reach) const;
  // As FindComponent, throwing CommandError when there is none.
  engine::Component& Component(std::string_view className, Reach reach) const;

  // The registered class of that name; throws CommandError for an unknown one.
  static const engine::TypeInfo& Class(std::string_view name);
  // "CLASS.MEMBER" split at its first point; throws CommandError without one.
  static std::pair<std::string, std::string> SplitMember(std::string_view text);

 private:
  engine::GameObject* Base(std::string_view base, Reach reach, std::string& why) const;
  engine::GameObject* FieldTarget(std::string_view fieldPath, Reach reach, std::string& why) const;
  engine::GameObject* Path(std::string_view path, std::string& why) const;

  const engine::Engine& engine_;
};

// The object a name-table target stands for: the object itself, or a component's object.
engine::GameObject* ObjectOf(engine::Object* o);
// The first descendant of root (not root itself) with that name, depth first, or nullptr.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name);

}  // namespace driver
