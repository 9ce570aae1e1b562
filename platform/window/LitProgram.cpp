/*
 * Picks the shader variant for a scene's light counts and fog mode, building it on first request
 * by putting the matching defines in front of both sources.
 */
#include "platform/window/LitProgram.h"

namespace window {

GlProgram& LitProgram::For(const SceneLighting& lighting) {
  const Key key{lighting.directionalCount, lighting.pointCount, lighting.fogMode};
  std::unique_ptr<GlProgram>& p = variants_[key];
  if (!p) {
    const auto [directional, point, fog] = key;
    const std::string defines = "#define DIRECTIONAL_LIGHTS " + std::to_string(directional) +
                                "\n#define POINT_LIGHTS " + std::to_string(point) +
                                "\n#define FOG_MODE " + std::to_string(fog) + "\n";
    p = std::make_unique<GlProgram>(name_ + " (" + std::to_string(directional) + " directional, " +
                                        std::to_string(point) + " point lights, fog mode " +
                                        std::to_string(fog) + ")",
                                    defines + vertex_, defines + fragment_);
  }
  // Variants are never removed here, so the reference holds as long as this LitProgram does.
  return *p;
}

}  // namespace window
