#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/window/GlProgram.h"
#include "platform/window/SceneLighting.h"

namespace window {

// One shader pair built for each count of directional and point lights that a
// scene has, and each fog mode (DIRECTIONAL_LIGHTS, POINT_LIGHTS and FOG_MODE are
// defined in front of the sources), so light loops unroll and absent lights cost
// nothing: the lighting runs once per vertex, on the thread a software
// rasteriser does not share out, and the fog's branches go from every pixel.
// Variants are compiled the first time a count is seen.
class LitProgram {
 public:
  LitProgram(std::string name, std::string vertex, std::string fragment)
      : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)) {}

  GlProgram& For(const SceneLighting& lighting);
  // Every variant built so far (uniforms that do not depend on lights go to all).
  using Key = std::tuple<int, int, int>;  // directional lights, point lights, fog mode
  const std::map<Key, std::unique_ptr<GlProgram>>& variants() const {
    return variants_;
  }

 private:
  std::string name_, vertex_, fragment_;
  std::map<Key, std::unique_ptr<GlProgram>> variants_;
};

}  // namespace window
