#pragma once
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace content {

// Grows its object from the left edge of its parent over `seconds` of game
// clock after it is shown: the bar of a splash or loading screen that ends when
// the scene's own wait does. The bar is widened rather than cut, so a capsule
// keeps its round end.
class ProgressFill : public engine::Component {
  ENGINE_COMPONENT(ProgressFill)
 public:
  float seconds = 5.0f;
  // The gap between the bar and its parent's edges, in reference pixels.
  float inset = 4.0f;
  ENGINE_FIELDS(seconds, inset)

  void OnEnable() override {
    elapsed_ = 0.0f;
    Apply();
  }
  void Update() override {
    elapsed_ += static_cast<float>(engine::Time::deltaTime());
    Apply();
  }
  // How much is filled, 0 to 1.
  float fraction() const { return seconds > 0 ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f; }

 private:
  void Apply() {
    ui::UiRect* r = gameObject().GetComponent<ui::UiRect>();
    if (!r) r = gameObject().AddComponent<ui::UiRect>();
    r->anchorMin = {0.0f, 0.0f};
    r->anchorMax = {fraction(), 1.0f};
    r->pivot = {0.0f, 0.5f};
    r->anchoredPosition = {inset, 0.0f};
    // From the left inset to the same fraction of the space between the insets.
    r->sizeDelta = {-2.0f * inset * fraction(), -2.0f * inset};
    if (auto* image = gameObject().GetComponent<ui::Image>()) image->SetEnabled(fraction() > 0.0f);
  }
  float elapsed_ = 0.0f;
};

}  // namespace content
