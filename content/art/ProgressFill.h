#pragma once
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace content {

// Fills the Image of its object from left to right over `seconds` of game clock
// after it is shown: the bar of a splash or loading screen that ends when the
// scene's own wait does.
class ProgressFill : public engine::Component {
  ENGINE_COMPONENT(ProgressFill)
 public:
  float seconds = 5.0f;
  ENGINE_FIELDS(seconds)

  void OnEnable() override {
    elapsed_ = 0.0f;
    Apply();
  }
  void Update() override {
    elapsed_ += static_cast<float>(engine::Time::deltaTime());
    Apply();
  }

 private:
  void Apply() {
    if (auto* image = gameObject().GetComponent<ui::Image>()) {
      image->type = ui::ImageType::Filled;
      image->fillAmount = seconds > 0 ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
    }
  }
  float elapsed_ = 0.0f;
};

}  // namespace content
