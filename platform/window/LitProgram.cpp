#include "platform/window/LitProgram.h"

namespace window {

GlProgram& LitProgram::For(const SceneLighting& lighting) {
  const std::pair<int, int> key{lighting.directionalCount, lighting.pointCount};
  std::unique_ptr<GlProgram>& p = variants_[key];
  if (!p) {
    const std::string defines = "#define DIRECTIONAL_LIGHTS " + std::to_string(key.first) +
                                "\n#define POINT_LIGHTS " + std::to_string(key.second) + "\n";
    p = std::make_unique<GlProgram>(name_ + " (" + std::to_string(key.first) + " directional, " +
                                        std::to_string(key.second) + " point lights)",
                                    defines + vertex_, defines + fragment_);
  }
  return *p;
}

}  // namespace window
