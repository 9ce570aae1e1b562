/*
 * Polls the game's state on each update and switches HUD objects to match, so the game never has
 * to report a change. Update first chooses between driving read-outs and shop bar, then the
 * steering pads and marks, then the button icons. The manager, playUi, drivingInfo and shopBar
 * references must be set before the first update.
 */
#include "content/level/hud/HudView.h"

#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level::hud {
namespace {

// Empty entries are skipped, and an index past the end hides the whole list.
void ShowOnly(HudView::ObjectList& list, std::size_t shown) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i]->activeSelf() != (i == shown)) list[i]->SetActive(i == shown);
  }
}

void Show(engine::GameObject& g, bool on) {
  if (g.activeSelf() != on) g.SetActive(on);
}

const ui::Sprite* SpriteOf(const engine::Ref<ui::Button>& button) {
  const ui::Image* image = button ? button->image() : nullptr;
  return image ? image->sprite.get() : nullptr;
}

}  // namespace

bool HudView::CargoScreenUp() const {
  for (const auto* screen : {&manager->CargoCanvas, &manager->DumperCanvas, &manager->ScaniaCanvas,
                             &manager->TankerCanvas}) {
    if (*screen && (*screen)->activeSelf()) return true;
  }
  return false;
}

void HudView::Update() {
  const bool shopping = CargoScreenUp();
  Show(*drivingInfo, !shopping);
  Show(*shopBar, shopping);
  ShowSteering();
  ShowIcons();
}

void HudView::ShowSteering() {
  engine::GameObject* truck = manager->Car.get();
  auto* controller = truck ? truck->GetComponent<vehicle::VehicleController>() : nullptr;
  // Without a truck or its controller the mode is unknown, so pads and marks stay as they were.
  if (!controller) return;
  const auto mode = static_cast<std::size_t>(controller->mode());
  ShowOnly(pads, mode);
  ShowOnly(modeMarks, mode);
}

void HudView::ShowIcons() {
  const ui::Sprite* mode = SpriteOf(playUi->TiltSteerTouch);
  const ui::Sprite* cycle[] = {playUi->Steer.get(), playUi->Tilt.get(), playUi->Touch.get()};
  // Sprites are compared by address; one that matches none leaves the last icon showing.
  for (std::size_t i = 0; i < std::size(cycle); ++i)
    if (mode == cycle[i]) ShowOnly(modeIcons, i);
  const ui::Sprite* light = SpriteOf(playUi->lightBtn);
  const ui::Sprite* lights[] = {playUi->a.get(), playUi->b.get()};
  for (std::size_t i = 0; i < std::size(lights); ++i)
    if (light == lights[i]) ShowOnly(lightIcons, i);
}

}  // namespace content::level::hud
