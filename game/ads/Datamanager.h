#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The switch store: the master ad switch and the web-banner switch, read from
// and written to the saved settings directly, with no copy kept.
class Datamanager : public engine::Component {
  ENGINE_COMPONENT(Datamanager)
 public:
  static inline engine::RunStatic<engine::Ref<Datamanager>> Instance{};

  // Registers itself (its object kept for the run) and switches both off:
  // every run starts with adverts off.
  void Awake() override;

  int isads() const;
  void set_isads(int value);
  int webads() const;
  void set_webads(int value);

  ENGINE_STATICS(Instance)
};

}  // namespace game
