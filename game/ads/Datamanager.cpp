#include "game/ads/Datamanager.h"

#include "game/state/Keys.h"

namespace game {

void Datamanager::Awake() {
  // Every later scene reaches it through Instance, and a Ref to a destroyed
  // object reads empty, so its object outlives the start-up scene.
  engine::DontDestroyOnLoad(&gameObject());
  Instance = engine::Ref<Datamanager>(this);
  set_isads(0);
  set_webads(0);
}

int Datamanager::isads() const {
  return engine::Prefs::GetInt(keys::isads, 0);
}
void Datamanager::set_isads(int value) {
  engine::Prefs::SetInt(keys::isads, value);
}
int Datamanager::webads() const {
  return engine::Prefs::GetInt(keys::webads, 0);
}
void Datamanager::set_webads(int value) {
  engine::Prefs::SetInt(keys::webads, value);
}

}  // namespace game
