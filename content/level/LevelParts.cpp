#include "content/level/LevelParts.h"

#include "content/scenes/SceneKit.h"

namespace content::level {

engine::GameObject* Obj(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                        bool active) {
  return kit::Object(e, name, parent, active);
}

std::shared_ptr<render::Material> Mat(const std::string& name, render::Color c,
                                      render::ShaderKind k) {
  return render::Material::Create(name, k, c);
}

}  // namespace content::level
