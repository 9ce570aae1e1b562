#include "game/driving/trucktexturesNewBehaviourScript.h"

#include <stdexcept>

#include "game/level/ListEntry.h"
#include "game/menus/gerragecontrol.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {
// Garage colours: 1 red, 2 yellow, 3 green, 4 blue, 5 sea green, 6 the ClickDesi colour.
constexpr int kFirstColor = 1;
constexpr int kLastColor = 6;
constexpr int kFirstLoggedColor = 2;  // every colour but red logs "3" when applied
}  // namespace

void trucktexturesNewBehaviourScript::Start() {
  playOnce = false;
}

void trucktexturesNewBehaviourScript::Update() {
  if (playOnce) return;
  const int color = gerragecontrol::SelectedColor;
  if (color < kFirstColor || color > kLastColor) return;  // look again next frame
  if (color >= kFirstLoggedColor) engine::Log::Info("3");
  auto* renderer = gameObject().GetComponent<render::MeshRenderer>();
  if (!renderer) {
    throw std::runtime_error("trucktexturesNewBehaviourScript: its object " + gameObject().name +
                             " has no MeshRenderer");
  }
  mats = renderer->materials;
  if (mats.empty()) mats.resize(1);  // a body with no slot yet gets its first one
  mats[0] = ListEntry(Tex, color - 1, "trucktexturesNewBehaviourScript.Tex");
  renderer->materials = mats;
  playOnce = true;
}

}  // namespace game
