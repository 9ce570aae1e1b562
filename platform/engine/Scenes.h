#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// One scene of the build: its index, its name, and the function that builds it.
struct SceneInfo {
  int buildIndex = 0;
  std::string name;
  std::function<void(Engine&)> build;
};

// Scene requests of the current run. A load takes effect at the end of the
// frame, after the handler that asked for it has returned.
class Scenes {
 public:
  static void Load(std::string_view name);
  static void Load(int buildIndex);
  static const std::string& activeName();
  static int activeIndex();
};

}  // namespace engine
