#pragma once
#include <vector>

#include "platform/engine/Engine.h"

namespace game {

// The game's own house banners: switched on once the configuration answer has
// turned adverts on, and never off again.
class WebManager : public engine::Component {
  ENGINE_COMPONENT(WebManager)
 public:
  static inline engine::RunStatic<engine::Ref<WebManager>> Instance{};

  std::vector<engine::Ref<engine::GameObject>> WebBaner;

  void Awake() override { Instance = engine::Ref<WebManager>(this); }
  void Start() override { StartSequence(wait()); }
  // Waits (no time limit, no network test) until isads reads 1, then shows the banners.
  engine::Sequence wait();
  // Nothing follows from it.
  void ShowWebAds();

  ENGINE_FIELDS(WebBaner)
  ENGINE_HANDLERS(ShowWebAds)
  ENGINE_STATICS(Instance)
};

}  // namespace game
