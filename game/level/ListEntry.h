#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Entry i of a scene-set list, or a fault naming the list and what it lacks.
template <class T>
T& ListEntry(std::vector<T>& list, std::size_t i, std::string_view listName) {
  if (i >= list.size()) {
    throw std::out_of_range(std::string(listName) + " holds " + std::to_string(list.size()) +
                            " entries, but entry " + std::to_string(i) + " is needed");
  }
  return list[i];
}

}  // namespace game
