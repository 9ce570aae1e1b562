#include "content/level/hud/RecoverButton.h"

#include "content/level/hud/HudMakers.h"

namespace content::level::hud {
namespace {

// Under the fuel gauge, over the road ahead of the truck and clear of the pills and pedals.
constexpr Vec2 kPosition{0, -112};
constexpr Vec2 kSize{330, 86};
constexpr int kFont = 30;

}  // namespace

ui::Button* MakeRecoverButton(engine::Engine& e, engine::GameObject* canvas) {
  ui::Button* b = Face(e, "RecoverButton", canvas, palette::kAction, "RECOVER", kFont, "restart",
                       kit::kTop, kPosition, kSize);
  b->gameObject().SetActive(false);
  return b;
}

}  // namespace content::level::hud
