#include "content/level/hud/RecoverButton.h"

#include "content/level/hud/HudMakers.h"

namespace content::level::hud {
namespace {

// Over the road ahead, clear of the gauge, the pills and the pedals in every window shape.
constexpr Vec2 kPosition{0, 150};
constexpr Vec2 kSize{330, 86};
constexpr int kFont = 30;

}  // namespace

ui::Button* MakeRecoverButton(engine::Engine& e, engine::GameObject* canvas) {
  ui::Button* b = Face(e, "RecoverButton", canvas, palette::kAction, "RECOVER", kFont, "restart",
                       kit::kCenter, kPosition, kSize);
  b->gameObject().SetActive(false);
  return b;
}

}  // namespace content::level::hud
