#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Component.h"
#include "Object.h"
#include "Transform.h"

namespace engine {

class Engine;

namespace detail {
// The component as a T, or nullptr. A failed dynamic_cast compares class names as strings
// at each step up the classes, and a frame makes tens of thousands of lookups on objects
// that mostly lack what is looked for: each class's answer is remembered, by its type_info.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(c);
  } else {
    struct Known {
      const std::type_info* type = nullptr;
      bool is = false;
    };
    thread_local Known known[64];
    const std::type_info& type = typeid(*c);
    Known& k = known[(reinterpret_cast<std::uintptr_t>(&type) >> 4) & 63];
    if (k.type != &type) k = {&type, dynamic_cast<T*>(c) != nullptr};
    return k.is ? static_cast<T*>(c) : nullptr;
  }
}
}  // namespace detail

// A named, tagged node of a scene, with a Transform and its components.
class GameObject final : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Engine& engine() const { return *engine_; }
  std::string ObjectName() const override { return name; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool persistent() const { return persistent_; }
  bool isTemplate() const { return template_; }

  template <class T>
  T* AddComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = detail::ComponentAs<T>(c.get()); t && c->alive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = detail::ComponentAs<T>(c.get()); t && c->alive()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The component of that class name (engine classes answer to theirs too).
  Component* GetComponentByName(std::string_view typeName) const;

  // Lookups over the loaded scenes, in scene order (persistent objects first).
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  GameObject(Engine& engine, std::string name);
  void Attach(std::unique_ptr<Component> c);

  Engine* engine_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool template_ = false;
  bool destroyQueued_ = false;
  bool hasDeadComponents_ = false;
  uint64_t order_ = 0;
  std::size_t slot_ = 0;  // index in the engine's object list
};

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    if (!includeInactive && !g->activeInHierarchy()) continue;
    for (T* t : g->GetComponents<T>()) out.push_back(t);
    const auto& kids = g->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine
