#include "content/level/scenery/Precipitation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

#include "content/level/scenery/Dice.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuality.h"

namespace content::scenery {
namespace {

using engine::Vec2;
using engine::Vec3;
using render::Color;

enum class Sprite { None, Dot };

struct KindLook {
  const char* name;
  int count;
  Vec3 box;      // full extents of the space the particles fill
  float fall;    // metres a second downwards
  Vec2 wind;     // metres a second along X and Z
  float size;    // half the quad's width
  float length;  // a streak this long along the motion, or 0 for a square facing the camera
  float sway;    // metres of side-to-side drift
  Color color;   // above 1 where the particles catch more light than their lighting gives
  Sprite sprite;
  bool aroundCamera;  // else around the object's own position
  float floor;        // when above 0, the box's middle stays this high, hugging the ground
  float near;         // metres from the camera inside which none is drawn: they would blot out
                      // the view
};

// clang-format off
// By kind.
constexpr KindLook kLooks[Precipitation::kKinds] = {
    {.name = "Snowfall", .count = 700, .box = {30, 14, 30}, .fall = 1.5f, .wind = {0.8f, 0.3f},
     .size = 0.06f, .length = 0, .sway = 0.35f, .color = {1, 1, 1, 0.95f}, .sprite = Sprite::Dot,
     .aroundCamera = true, .floor = 0, .near = 3.0f},
    {.name = "Rainfall", .count = 1000, .box = {26, 14, 26}, .fall = 15.0f, .wind = {1.6f, 0.7f},
     .size = 0.012f, .length = 0.85f, .sway = 0, .color = {2.4f, 2.5f, 2.7f, 0.35f},
     .sprite = Sprite::None, .aroundCamera = true, .floor = 0, .near = 3.5f},
    // Sand blown along in thin streaks: a storm's motion at little cost in pixels.
    {.name = "DustStorm", .count = 500, .box = {44, 4, 44}, .fall = 0.3f, .wind = {9.0f, 3.0f},
     .size = 0.02f, .length = 1.4f, .sway = 0.6f, .color = {1.25f, 1.0f, 0.7f, 0.4f},
     .sprite = Sprite::None, .aroundCamera = true, .floor = 2.0f, .near = 4.0f},
    {.name = "Drops", .count = 60, .box = {14, 1.0f, 14}, .fall = 0, .wind = {0, 0}, .size = 0.06f,
     .length = 0, .sway = 0, .color = {0.75f, 0.88f, 1.0f, 0.85f}, .sprite = Sprite::Dot,
     .aroundCamera = false, .floor = 0, .near = 0},
};
// clang-format on

constexpr int kSpriteSize = 32;

// A round dot, soft at its rim.
std::shared_ptr<render::Texture> SpriteTexture(Sprite s) {
  if (s == Sprite::None) return {};
  return render::Texture::Create("SoftDot", kSpriteSize, kSpriteSize, [](int x, int y) {
    const float dx = (x + 0.5f) / kSpriteSize * 2 - 1, dy = (y + 0.5f) / kSpriteSize * 2 - 1;
    const float r = std::sqrt(dx * dx + dy * dy);
    return Color{1, 1, 1, std::cbrt(std::clamp(1 - r, 0.0f, 1.0f))};
  });
}

// x wrapped into [-size / 2, size / 2).
float Wrap(float x, float size) {
  return x - size * std::floor(x / size + 0.5f);
}

}  // namespace

int Precipitation::CountOf(Kind k) {
  return kLooks[k].count;
}

Precipitation* Precipitation::Attach(engine::GameObject& g, Kind k) {
  const KindLook& look = kLooks[k];
  auto material = render::Material::Create(look.name, render::ShaderKind::Transparent, look.color);
  material->texture = SpriteTexture(look.sprite);
  g.AddComponent<render::MeshFilter>()->mesh = std::make_shared<render::Mesh>(look.name);
  auto* r = g.AddComponent<render::MeshRenderer>();
  r->materials = {material};
  r->castShadows = false;
  auto* p = g.AddComponent<Precipitation>();
  p->kind = k;
  return p;
}

int Precipitation::Wanted() const {
  // The player's weather density thins the particles out.
  const float share = std::clamp(render::RenderQuality::Current().weatherDensity, 0.0f, 1.0f);
  return static_cast<int>(std::lround(kLooks[std::clamp(kind, 0, kKinds - 1)].count * share));
}

void Precipitation::Prepare(render::Mesh& mesh) {
  Dice dice(static_cast<std::uint32_t>(kind) * 7919u + 17u);
  particles_.clear();
  const int wanted = Wanted();
  for (int i = 0; i < wanted; ++i) {
    Particle p;
    p.seed = {dice.Next(), dice.Next(), dice.Next()};
    p.phase = dice.Next();
    p.scale = dice.Range(0.7f, 1.3f);
    particles_.push_back(p);
  }
  const std::size_t vertices = particles_.size() * 4;
  mesh.positions.assign(vertices, Vec3(0.0f));
  spare_.assign(vertices, Vec3(0.0f));
  mesh.normals.assign(vertices, Vec3(0, 1, 0));
  mesh.colors.assign(vertices, Color{1, 1, 1, 1});
  mesh.uvs.clear();
  mesh.indices.clear();
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const auto b = static_cast<std::uint32_t>(i * 4);
    mesh.indices.insert(mesh.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
}

void Precipitation::LateUpdate() {
  // Nobody to see the weather in a headless run.
  if (!render::Camera::Viewed()) return;
  auto* filter = gameObject().GetComponent<render::MeshFilter>();
  if (!filter || !filter->mesh) return;
  const KindLook& look = kLooks[std::clamp(kind, 0, kKinds - 1)];
  const render::Camera* camera = render::Camera::Active(gameObject().engine());
  // Nobody to see the weather: no camera (a headless run), or drops far from the camera.
  if (!camera) return;
  const engine::Transform& eye = camera->transform();
  render::Mesh& mesh = *filter->mesh;
  if (particles_.size() != static_cast<std::size_t>(Wanted())) Prepare(mesh);

  const float t = static_cast<float>(engine::Time::time());
  Vec3 centre = look.aroundCamera ? eye.position() : transform().position();
  if (look.aroundCamera)
    centre.y = look.floor > 0 ? look.floor : std::max(centre.y, look.box.y * 0.5f - 0.5f);
  const engine::Mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
  const glm::mat3 turn(toLocal);
  const Vec3 right = eye.right(), up = eye.up(), view = eye.forward();
  const Vec3 eyePosition = eye.position();
  const Vec3 motion =
      glm::normalize(Vec3(look.wind.x, -look.fall, look.wind.y) + Vec3(0, -1e-3f, 0));
  const Vec3 streakSide = glm::normalize(glm::cross(motion, view) + Vec3(1e-4f, 0, 0));
  const Vec3 localUp = glm::normalize(turn * Vec3(0, 1, 0));

  for (std::size_t i = 0; i < particles_.size(); ++i) {
    const Particle& p = particles_[i];
    Vec3 world;
    if (look.aroundCamera) {
      const float sway = look.sway * std::sin(t * 1.3f + p.phase * 6.283f);
      const Vec3 drifting = p.seed * look.box +
                            Vec3(look.wind.x, -look.fall, look.wind.y) * (t * p.scale) +
                            Vec3(sway, 0, sway * 0.6f);
      const Vec3 d = drifting - centre;
      world = centre + Vec3(Wrap(d.x, look.box.x), Wrap(d.y, look.box.y), Wrap(d.z, look.box.z));
    } else {
      // A hop from the water and back, each drop on its own beat.
      const float s = std::fmod(t * 0.9f * p.scale + p.phase, 1.0f);
      world = centre + Vec3((p.seed.x - 0.5f) * look.box.x, 4 * look.box.y * p.scale * s * (1 - s),
                            (p.seed.z - 0.5f) * look.box.z);
    }
    Vec3 a(0.0f), b(0.0f);  // half extents of the quad: across and along
    if (glm::distance(world, eyePosition) < look.near) {
      // Left as a point, which draws nothing.
    } else if (look.length > 0) {
      a = streakSide * look.size;
      b = motion * (look.length * 0.5f * p.scale);
    } else {
      a = right * (look.size * p.scale);
      b = up * (look.size * p.scale);
    }
    const Vec3 corners[] = {world - a - b, world - a + b, world + a + b, world + a - b};
    for (int k = 0; k < 4; ++k) spare_[i * 4 + k] = Vec3(toLocal * engine::Vec4(corners[k], 1.0f));
  }
  mesh.positions.swap(spare_);
  std::fill(mesh.normals.begin(), mesh.normals.end(), localUp);
  mesh.MarkChanged();
}

}  // namespace content::scenery
