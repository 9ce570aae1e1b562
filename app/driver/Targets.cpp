/*
 * Turns the text a script uses for an object into that object, or into a CommandError that says
 * what failed. Resolve cuts the target at its slashes, has Base or Path find the starting object,
 * and walks the steps left over with FindDescendant. A search that merely comes up empty returns
 * nullptr with a reason in why, while malformed text, an unknown class or a missing component
 * throws at once; Resolve puts the whole target in front of either message. Nothing found is kept
 * between calls.
 */
#include "app/driver/Targets.h"

#include <vector>

#include "app/driver/CommandError.h"
#include "app/driver/Numbers.h"

namespace driver {
namespace {

// The parts are views into text, so they must not outlive it. There is at least one part, and none
// is empty: A/B gives A and B, while /A, A//B and A/ throw.
std::vector<std::string_view> SplitPath(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = text.find('/', start);
    parts.push_back(text.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    // After a trailing slash start equals the size, which substr still accepts; it yields an empty
    // part for the check below to refuse.
    start = slash + 1;
  }
  for (std::string_view p : parts) {
    if (p.empty()) throw CommandError("a path step has no name");
  }
  return parts;
}

engine::GameObject* DirectChild(engine::GameObject& parent, std::string_view name) {
  for (engine::Transform* t : parent.transform().children()) {
    if (t->gameObject().alive() && t->gameObject().name == name) return &t->gameObject();
  }
  return nullptr;
}

}  // namespace

engine::GameObject* ObjectOf(engine::Object* o) {
  if (!o || !o->alive()) return nullptr;
  if (auto* g = dynamic_cast<engine::GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<engine::Component*>(o)) return &c->gameObject();
  return nullptr;
}

// Each child is tested before its own subtree, and that subtree before the next sibling: with
// children A (holding X) and X, the X inside A wins. A dead child hides everything below it.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
  for (engine::Transform* t : root.transform().children()) {
    engine::GameObject& child = t->gameObject();
    if (!child.alive()) continue;
    if (child.name == name) return &child;
    if (engine::GameObject* deeper = FindDescendant(child, name)) return deeper;
  }
  return nullptr;
}

const engine::TypeInfo& Targets::Class(std::string_view name) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
  if (!type) throw CommandError("unknown class " + std::string(name));
  return *type;
}

// Door.lock.x gives Door and lock.x; .lock and Door. throw, so neither half is ever empty.
std::pair<std::string, std::string> Targets::SplitMember(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) {
    throw CommandError("expected CLASS.NAME, not \"" + std::string(text) + "\"");
  }
  return {std::string(text.substr(0, dot)), std::string(text.substr(dot + 1))};
}

// One walk serves both reaches, noting the first inactive match on the way to a live one. The type
// names must be equal, so a component of a derived class does not count as its base.
engine::Component* Targets::FindComponent(const engine::TypeInfo& type, Reach reach) const {
  engine::Component* live = nullptr;
  engine::Component* inactive = nullptr;
  engine_.ForEachObject([&](engine::GameObject& g) {
    // The callback has no way to end the walk, so after a hit it passes over the remaining
    // objects.
    if (live) return;
    for (const auto& c : g.components()) {
      if (!c->alive() || c->Type().name != type.name) continue;
      if (g.activeInHierarchy()) {
        live = c.get();
        return;
      }
      if (!inactive) inactive = c.get();
    }
  });
  if (live || reach == Reach::LiveOnly) return live;
  return inactive;
}

// An unknown class throws in Class before the search, which keeps a misspelt name apart from a
// component that is absent.
engine::Component& Targets::Component(std::string_view className, Reach reach) const {
  const engine::TypeInfo& type = Class(className);
  if (engine::Component* c = FindComponent(type, reach)) return *c;
  const std::string name(className);
  throw CommandError(reach == Reach::LiveOnly
                         ? "no " + name + " component is on an object active in the hierarchy"
                         : "the scenes hold no " + name + " component");
}

// For @Door.lock/Handle, Base takes @Door.lock and the loop looks for Handle below it. The reach
// affects only @ targets: tags and paths are looked up without it.
engine::GameObject& Targets::Resolve(std::string_view target, Reach reach) const {
  try {
    if (target.empty()) throw CommandError("a target needs a name");
    std::vector<std::string_view> steps = SplitPath(target);
    engine::GameObject* at = nullptr;
    std::size_t next = 1;
    std::string why;
    if (target.front() == '@' || target.front() == '#') {
      at = Base(steps.front(), reach, why);
    } else {
      at = Path(target, why);
      // Path has already walked every step, so the loop below must not run.
      next = steps.size();
    }
    if (!at) throw CommandError(why);
    for (; next < steps.size(); ++next) {
      engine::GameObject* below = FindDescendant(*at, steps[next]);
      if (!below) {
        throw CommandError(at->name + " has no descendant named " + std::string(steps[next]));
      }
      at = below;
    }
    return *at;
  } catch (const CommandError& e) {
    throw CommandError("target " + std::string(target) + " does not resolve: " + e.what());
  }
}

// The base comes from SplitPath and is not empty, which front() and substr(1) rely on.
engine::GameObject* Targets::Base(std::string_view base, Reach reach, std::string& why) const {
  const std::string_view name = base.substr(1);
  if (name.empty()) throw CommandError("a target needs a name after " + std::string(base));
  if (base.front() == '#') {
    engine::GameObject* found = nullptr;
    engine_.ForEachObject(
        [&](engine::GameObject& g) {
          if (!found && g.tag == name) found = &g;
        },
        false);
    if (!found) why = "no active object is tagged " + std::string(name);
    return found;
  }
  if (name.find('.') != std::string_view::npos) return FieldTarget(name, reach, why);
  return &Component(name, reach).gameObject();
}

// For Door.keys[2], open is 9 and the size 12, so the index text is the 12 - 9 - 2 = 1 character
// after the bracket, and member becomes Door.keys. An index of -1 means that no brackets were
// written.
engine::GameObject* Targets::FieldTarget(std::string_view fieldPath, Reach reach,
                                         std::string& why) const {
  int index = -1;
  std::string_view member = fieldPath;
  if (fieldPath.back() == ']') {
    const std::size_t open = fieldPath.rfind('[');
    if (open == std::string_view::npos ||
        !ParseWhole(fieldPath.substr(open + 1, fieldPath.size() - open - 2), index) || index < 0) {
      throw CommandError("a list element is written [I] with I a whole number from 0");
    }
    member = fieldPath.substr(0, open);
  }
  auto [cls, fieldName] = SplitMember(member);
  const engine::TypeInfo& type = Class(cls);
  const engine::FieldInfo* field = type.FindField(fieldName);
  if (!field) throw CommandError(cls + " has no field " + fieldName);
  const std::string shown = cls + "." + fieldName;
  if (field->kind != engine::FieldKind::Ref && field->kind != engine::FieldKind::RefList) {
    throw CommandError(shown + " does not hold an object (read it with value)");
  }
  const bool list = field->kind == engine::FieldKind::RefList;
  if (list && index < 0)
    throw CommandError(shown + " is a list: name an element, as " + shown + "[0]");
  if (!list && index >= 0) throw CommandError(shown + " is not a list");
  // Looked up only after the field has been checked, so a wrong field name is reported even when
  // no such component exists.
  engine::Component& owner = Component(cls, reach);
  const std::vector<engine::Object*> held = field->targets(owner);
  const std::size_t at = list ? static_cast<std::size_t>(index) : 0;
  const std::string element = list ? shown + "[" + std::to_string(index) + "]" : shown;
  if (at >= held.size()) {
    throw CommandError(element + " is out of range: the list holds " + std::to_string(held.size()));
  }
  // An element in range may still be null or dead. That is reported through why, and Resolve
  // throws it.
  engine::GameObject* object = ObjectOf(held[at]);
  if (!object) why = element + " holds none";
  return object;
}

// Roots sharing the first name are tried in turn until one holds the whole path, so UI/Menu can
// resolve under a second UI. Within a root the first match of each step is final. The reason kept
// is that of the first root that failed.
engine::GameObject* Targets::Path(std::string_view path, std::string& why) const {
  const std::vector<std::string_view> steps = SplitPath(path);
  for (engine::GameObject* root : engine_.Roots()) {
    if (!root->alive() || root->name != steps.front()) continue;
    engine::GameObject* at = root;
    for (std::size_t i = 1; at && i < steps.size(); ++i) {
      // A direct child first, as a path reads; else the first descendant of that name.
      engine::GameObject* next = DirectChild(*at, steps[i]);
      if (!next) next = FindDescendant(*at, steps[i]);
      if (!next && why.empty()) why = at->name + " has no child named " + std::string(steps[i]);
      at = next;
    }
    if (at) return at;
  }
  if (why.empty()) why = "no scene root is named " + std::string(steps.front());
  return nullptr;
}

}  // namespace driver
