#pragma once
#include <string>

namespace window::shaders {

// GLSL within GLES 3.0 (GlProgram puts the version line in front).
extern const std::string kMeshVertex;
extern const std::string kMeshFragment;
extern const std::string kTerrainVertex;
extern const std::string kTerrainFragment;
extern const std::string kSkyVertex;
extern const std::string kSkyFragment;
extern const std::string kBlobVertex;
extern const std::string kBlobFragment;

// The vertices of the sky's grid (16 x 24 quads).
inline constexpr int kSkyVertices = 16 * 24 * 6;

// The most lights of each kind a draw takes; brighter ones win the places.
inline constexpr int kMaxDirectionalLights = 4;
inline constexpr int kMaxPointLights = 4;

}  // namespace window::shaders
