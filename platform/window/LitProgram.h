#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/window/GlProgram.h"
#include "platform/window/SceneLighting.h"

namespace window {

// One shader pair built for each count of directional and point lights that a
// scene has (DIRECTIONAL_LIGHTS and POINT_LIGHTS are defined in front of the
// sources), so light loops unroll and absent lights cost nothing: the lighting
// runs once per vertex, on the thread a software rasteriser does not share out.
// Variants are compiled the first time a count is seen.
class LitProgram {
 public:
  LitProgram(std::string name, std::string vertex, std::string fragment)
      : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)) {}

  GlProgram& For(const SceneLighting& lighting);
  // Every variant built so far (uniforms that do not depend on lights go to all).
  const std::map<std::pair<int, int>, std::unique_ptr<GlProgram>>& variants() const {
    return variants_;
  }

 private:
  std::string name_, vertex_, fragment_;
  std::map<std::pair<int, int>, std::unique_ptr<GlProgram>> variants_;
};

}  // namespace window
