/*
 * Hands plain object creation to the scene kit, giving the level's build stages one shared helper.
 */
#include "content/level/LevelParts.h"

#include "content/scenes/SceneKit.h"

namespace content::level {

engine::GameObject* Obj(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                        bool active) {
  return kit::Object(e, name, parent, active);
}

}  // namespace content::level
