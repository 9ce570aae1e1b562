#pragma once
// The properties `get TARGET PROPERTY [ARG]` reads from an object, one table row each.
#include <string>
#include <string_view>

#include "app/driver/WordSplitter.h"
#include "platform/engine/GameObject.h"

namespace driver {

class PropertyReader {
 public:
  // The property's printed value; arg is the word after it, when there is one.
  // Throws CommandError for an unknown property or one the object does not have.
  static std::string Read(engine::GameObject& object, std::string_view property, const Word* arg);
};

}  // namespace driver
