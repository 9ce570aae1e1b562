#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace game {

// Entry i of a scene-set list of owner. A list too short for it is a fault of
// the scene; the exception names the class, its object, the field and the sizes.
template <class V>
const V& SceneListAt(const engine::Component& owner, const std::vector<V>& list, std::size_t i,
                     std::string_view field) {
  if (i >= list.size()) {
    throw std::out_of_range(owner.Type().name + " on \"" + owner.ObjectName() +
                            "\": " + std::string(field) + " has " + std::to_string(list.size()) +
                            " entries, entry " + std::to_string(i) + " is needed");
  }
  return list[i];
}

}  // namespace game
