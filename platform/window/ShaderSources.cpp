/*
 * Holds the GLSL text for meshes, terrain, sky and blob shadows, joined at start-up from two
 * shared pieces: scene lighting for vertex shaders and fog for fragment shaders. The strings are
 * initialised from top to bottom, so the shared pieces must stay above the programs that use them.
 * Light is worked out per vertex and reaches the pixels already multiplied into a colour, and fog
 * then comes last. The outputs of a vertex shader must match the inputs of its fragment shader in
 * name and type, or the program does not link.
 */
#include "platform/window/ShaderSources.h"

namespace window::shaders {
namespace {

// The scene's light and fog, shared by every lit surface.
const std::string kSceneUniforms = R"(
#ifndef DIRECTIONAL_LIGHTS
#define DIRECTIONAL_LIGHTS 0
#define POINT_LIGHTS 0
#endif
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform vec4 uPointPos[4];
uniform vec3 uPointColor[4];
vec3 Lighting(vec3 n, vec3 worldPos) {
  // A touch of sky from above keeps faces in shade from going flat.
  vec3 light = uAmbient * (0.85 + 0.15 * n.y);
  for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
    light += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
  }
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 toLight = uPointPos[i].xyz - worldPos;
    float dist = length(toLight);
    float fade = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
    light += uPointColor[i] * max(dot(n, toLight / max(dist, 1e-4)), 0.0) * fade * fade;
  }
  return light;
}

)";

// The fog, worked out for each pixel from the distance to the point it shows: the view depth
// (1 / w) stretched along the pixel's ray. Worked out per vertex, it would show bands along long
// triangles. FOG_MODE is defined in front for the lit programs, so that only one mode is built.
const std::string kPixelFog = R"(
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, start, end
uniform vec4 uPixelRay;   // xy: 2 / the viewport's size; zw: the tangents of half the view
#ifndef FOG_MODE
#define FOG_MODE uFogMode
#endif

// 1 where the surface shows clear, 0 where fog hides it.
float Clearness() {
  if (FOG_MODE == 0) return 1.0;
  vec2 ndc = gl_FragCoord.xy * uPixelRay.xy - 1.0;
  float dist = length(vec3(ndc * uPixelRay.zw, 1.0)) / gl_FragCoord.w;
  if (FOG_MODE == 1) {
    return clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  }
  if (FOG_MODE == 2) return exp(-uFogParams.x * dist);
  float k = uFogParams.x * dist;
  return exp(-k * k);
}

vec3 Fogged(vec3 color) {
  return FOG_MODE == 0 ? color : mix(uFogColor, color, Clearness());
}
)";

}  // namespace

// The light counts are defines placed in front of this text. Give both or neither, since the
// fallback tests DIRECTIONAL_LIGHTS alone, and keep each within 4, the length of the uniform
// arrays. Normals have a matrix of their own because a model scaled unevenly would tilt them off
// the surface. With uUnlit at 1 the light becomes plain white, and alpha stays out of the lighting
// either way.
const std::string kMeshVertex = kSceneUniforms + R"(
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uColor;
uniform float uUnlit;
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
out vec4 vTint;  // the material's and the vertex's colour, lit
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(uNormalMatrix) * aNormal);
  // Lit per vertex: the game's surfaces are flat faces and gentle curves, and a
  // software rasteriser shades far faster when fragments only blend.
  vec3 light = mix(Lighting(n, world.xyz), vec3(1.0), uUnlit);
  vTint = uColor * aColor * vec4(light, 1.0);
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

// Fog is mixed into the textured colour only, so alpha still blends as the material asks. Mode 0
// is no fog, 1 is linear, 2 is exponential and other values square the exponent. In linear mode
// with start 50 and end 150, a point 100 away has clearness (150 - 100) / 100 = 0.5, which is half
// surface and half fog.
const std::string kMeshFragment = R"(
precision highp float;
)" + kPixelFog + R"(
uniform sampler2D uTex;
in vec4 vTint;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 base = vTint * texture(uTex, vUv);
  fragColor = vec4(Fogged(base.rgb), base.a);
}
)";

// A layer's alpha in uAverage switches its paint off, and dividing by the total shares the ground
// among the layers that remain. With paint (0.5, 0.5, 0, 0) and the second layer absent, the total
// is 0.5 and the first layer's average shows at full strength. The outputs under DETAIL must be
// built with the same value in both shaders.
const std::string kTerrainVertex = kSceneUniforms + R"(
uniform mat4 uViewProj;
uniform vec3 uOrigin;
uniform vec4 uAverage[4];  // each layer's average colour; alpha 0 for a layer the list lacks
uniform vec2 uDetail;      // the textures fade into the flat colour between these distances
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;            // the paint weights
// The ground as far as a vertex can tell: lit and in its layers' average
// colours; near the camera, what a texel's difference from its layer's
// average adds, and the paint that picks the layer. The fog comes per pixel.
out vec3 vBase;
#if DETAIL
out vec3 vDetailScale;
out vec2 vLocal;
out vec4 vWeights;
#endif
void main() {
  vec3 world = uOrigin + aPosition;
  vec3 light = Lighting(normalize(aNormal), world);
  vec4 weights = aColor * vec4(uAverage[0].a, uAverage[1].a, uAverage[2].a, uAverage[3].a);
  float total = dot(weights, vec4(1.0));
  // Textures blur to their average from afar. Paint on no layer of the list
  // shows plain grey.
  vec3 blend = uAverage[0].rgb * weights.x + uAverage[1].rgb * weights.y +
               uAverage[2].rgb * weights.z + uAverage[3].rgb * weights.w;
  vec3 plain = total > 1e-3 ? blend / total : vec3(0.5);
  vBase = plain * light;
#if DETAIL
  float dist = distance(world, uCameraPos);
  vDetailScale = light * (1.0 - smoothstep(uDetail.x, uDetail.y, dist));
  vLocal = aPosition.xz;
  vWeights = total > 1e-3 ? weights / total : vec4(0.0);
#endif
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// DETAIL is defined in front of both: 1 where the layers' textures show, 0
// for the far ground in flat colours only.
const std::string kTerrainFragment = R"(
precision highp float;
precision highp sampler2DArray;
)" + kPixelFog + R"(
uniform sampler2DArray uLayers;
uniform vec4 uTile[4];  // xy: 1 / tile size, zw: offset in metres
uniform vec4 uAverage[4];
in vec3 vBase;
#if DETAIL
in vec3 vDetailScale;
in vec2 vLocal;
in vec4 vWeights;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 color = vBase;
#if DETAIL
  // One fetch, of the layer painted most here: its texture's difference from
  // its own average adds to the blended colour, in the share it is painted.
  // The layer's figures are picked by selects, not by an index, which a
  // software rasteriser would gather pixel by pixel.
  vec4 tile = uTile[0];
  vec3 average = uAverage[0].rgb;
  float layer = 0.0;
  float most = vWeights.x;
  if (vWeights.y > most) { tile = uTile[1]; average = uAverage[1].rgb; layer = 1.0; most = vWeights.y; }
  if (vWeights.z > most) { tile = uTile[2]; average = uAverage[2].rgb; layer = 2.0; most = vWeights.z; }
  if (vWeights.w > most) { tile = uTile[3]; average = uAverage[3].rgb; layer = 3.0; most = vWeights.w; }
  vec3 texel = texture(uLayers, vec3((vLocal + tile.zw) * tile.xy, layer)).rgb;
  color += (texel - average) * (most * vDetailScale);
#endif
  fragColor = vec4(Fogged(color), 1.0);
}
)";

// No vertex buffer is read: position follows from gl_VertexID alone, so the draw must issue
// exactly kSkyVertices, and the grid size here must agree with that constant. Vertex 100 is in
// quad 16, column 0 of row 1, at corner 4, which gives grid point (1, 2). Depth comes out as 1, so
// a strict less-than test against a buffer cleared to 1 would drop the sky. Below the horizon the
// ground colour is full once up reaches -1/6.
const std::string kSkyVertex = R"(
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;     // towards the sun
uniform vec3 uSunColor;
out vec3 vColor;
out vec3 vRay;
// A grid of quads over the screen on the far plane, coloured at its corners:
// the gradient is smooth enough for that, and the pixels then cost nothing.
const int kColumns = 16;
const int kRows = 24;
void main() {
  const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1),
                                    ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
  int quad = gl_VertexID / 6;
  ivec2 cell = ivec2(quad % kColumns, quad / kColumns) + corners[gl_VertexID % 6];
  vec2 ndc = vec2(cell) / vec2(float(kColumns), float(kRows)) * 2.0 - 1.0;
  vec4 far = uInverseViewProj * vec4(ndc, 1.0, 1.0);
  vRay = far.xyz / far.w - uCameraPos;
  vec3 dir = normalize(vRay);
  float up = dir.y;
  vec3 sky = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.55));
  vec3 color = up >= 0.0 ? sky : mix(uHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
  vColor = color + uSunColor * pow(max(dot(dir, uSunDir), 0.0), 12.0) * 0.18;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The sun's disc is drawn per pixel, as the corners of the grid lie too far apart to hold its
// edge. The ray arrives interpolated and not of unit length, hence the inverse square root;
// uSunDir must already be a unit vector. The two cosines put the full disc within about 2 degrees
// and its fading edge out to about 3.
const std::string kSkyFragment = R"(
precision highp float;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
in vec3 vColor;
in vec3 vRay;
layout(location = 0) out vec4 fragColor;
void main() {
  float toSun = dot(vRay, uSunDir) * inversesqrt(dot(vRay, vRay));
  fragColor = vec4(vColor + uSunColor * smoothstep(0.9986, 0.9994, toSun) * 1.6, 1.0);
}
)";

// Moves the texture coordinates from 0..1 to -1..1, so that the fragment shader can measure from
// the middle of the blob. The scene's uniforms are joined in, but no light is computed, as a
// shadow is plain black.
const std::string kBlobVertex = kSceneUniforms + R"(
uniform mat4 uViewProj;
uniform mat4 uModel;
in vec3 aPosition;
in vec2 aUv;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vUv = aUv * 2.0 - 1.0;
  gl_Position = uViewProj * world;
}
)";

// Fog thins the shadow's alpha instead of tinting its colour, so that a far blob fades out over
// ground that is fogged already. The shadow is full up to 0.55 from the middle and gone at 1: at
// vUv (0.775, 0), d is 0.225 / 0.45 = 0.5, which leaves half of uStrength.
const std::string kBlobFragment = R"(
precision highp float;
)" + kPixelFog + R"(
uniform float uStrength;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  // A soft rounded rectangle, darkest in the middle.
  vec2 q = abs(vUv);
  float d = length(max(q - vec2(0.55), 0.0)) / 0.45;
  fragColor = vec4(0.0, 0.0, 0.0, uStrength * (1.0 - smoothstep(0.0, 1.0, d)) * Clearness());
}
)";

}  // namespace window::shaders
