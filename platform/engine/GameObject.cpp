/*
 * Connects a game object to its engine: components_ owns what is attached, while engine_ is told
 * of it and carries out activation. The static lookups keep no index. They walk the objects of
 * Engine::Current() and compare names or tags exactly.
 */
#include "GameObject.h"

#include "Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) { engine_->SetActive(*this, on); }

// The reference is taken before the move empties c. The engine hears last, once the component has
// its owner set and sits in components_.
void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_->OnAttached(ref);
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->alive() && c->Type().name == typeName) return c.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view n) {
  GameObject* found = nullptr;
  Engine::Current().ForEachObject(
      [&](GameObject& g) {
        // The walk goes on after a match, so !found keeps later namesakes from replacing the
        // first.
        if (!found && g.name == n) found = &g;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  GameObject* found = nullptr;
  Engine::Current().ForEachObject(
      [&](GameObject& g) {
        if (!found && g.tag == t) found = &g;
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  Engine::Current().ForEachObject(
      [&](GameObject& g) {
        if (g.tag == t) out.push_back(&g);
      },
      false);
  return out;
}

}  // namespace engine
