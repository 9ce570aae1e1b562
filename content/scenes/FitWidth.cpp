/*
 * Recomputes the card's width from the current screen size on each call, writing only the x size,
 * so a resized window is followed.
 */
#include "content/scenes/FitWidth.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace content {

void FitWidth::Fit() {
  auto* rect = gameObject().GetComponent<ui::UiRect>();
  const ui::Canvas* canvas = gameObject().GetComponentInParent<ui::Canvas>();
  if (!rect || !canvas) return;
  const engine::InputState& in = gameObject().engine().input();
  // The screen's width in the canvas's reference pixels.
  const float screen = in.screenWidth / canvas->ScaleFactor(in.screenWidth, in.screenHeight);
  // With the defaults, a screen 1200 reference pixels wide gives min(1160, 1152) = 1152; from 1208
  // up the card keeps its full 1160.
  rect->sizeDelta.x = std::min(width, screen - 2 * margin);
}

}  // namespace content
