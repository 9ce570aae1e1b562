#include "game/state/Levels.h"

namespace game {

Levels& Levels::Instance() {
  if (Levels* live = instance.value().get()) return *live;
  Levels* made = engine::NewObject("LevelsManager")->AddComponent<Levels>();
  instance = engine::Ref<Levels>(made);
  return *made;
}

void Levels::Awake() {
  Levels* live = instance.value().get();
  // Instance() stores its new object before the object wakes inside a scene build.
  if (live == this) return;
  if (live) {
    engine::DestroyImmediate(&gameObject());
    return;
  }
  instance = engine::Ref<Levels>(this);
}

}  // namespace game
