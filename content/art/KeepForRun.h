#pragma once
#include "platform/engine/Engine.h"

namespace content {

// Keeps its object for the whole run: the rewarded-video wrappers register
// themselves but do not outlive their scene by themselves, and every scene's
// handlers call their chain.
class KeepForRun : public engine::Component {
  ENGINE_COMPONENT(KeepForRun)
 public:
  void Awake() override { engine::DontDestroyOnLoad(&gameObject()); }
};

}  // namespace content
