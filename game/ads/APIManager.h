#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The configuration client.
class APIManager : public engine::Component {
  ENGINE_COMPONENT(APIManager)
 public:
  // Base address of the configuration server.
  static inline engine::RunStatic<std::string> endPointUrl{std::string()};
  ENGINE_STATICS(endPointUrl)
};

}  // namespace game
