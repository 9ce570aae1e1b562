// The map: terrain and its paint layers, lights, skies, the road and the scenery the presets
// switch on.
#include "content/level/LevelParts.h"
#include "content/scenes/SceneKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Terrain.h"

namespace content::level {
namespace {

using game::LevelManger;

// Noise in two colours, for the terrain's paint layers.
std::shared_ptr<render::Texture> Noise(const std::string& name, render::Color a, render::Color b) {
  return render::Texture::Create(name, 64, 64, [a, b](int x, int y) {
    const unsigned h =
        (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
    const float t = static_cast<float>(h % 1000u) / 1000.0f;
    return render::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
  });
}

LevelManger::TextureSet TextureSet(const std::string& name, render::Color a, render::Color b) {
  return {Noise(name + "Base", a, b), Noise(name + "Edge", b, a)};
}

}  // namespace

void BuildMap(Level& L) {
  engine::Engine& e = L.e;
  game::LevelManger& lm = *L.lm;
  engine::GameObject* terrain = Obj(e, "Terrain", nullptr);
  lm.trn = terrain->AddComponent<render::Terrain>();
  lm.trn->width = 3600;
  lm.trn->length = 1800;
  lm.trn->height = 1;
  engine::GameObject* ground = Obj(e, "Ground", nullptr);
  ground->tag = "Ground";
  auto* gc = ground->AddComponent<physics::BoxCollider>();
  gc->size = {4000, 1, 2400};
  gc->center = {1500, -0.5f, 600};

  lm.TerrainTexture1 = TextureSet("Grass", {0.3f, 0.5f, 0.2f}, {0.4f, 0.6f, 0.25f});
  lm.TerrainTexture2 = TextureSet("Grass2", {0.35f, 0.45f, 0.2f}, {0.5f, 0.55f, 0.3f});
  lm.TerrainTexture3 = TextureSet("Snow", {0.9f, 0.92f, 0.95f}, {0.8f, 0.84f, 0.9f});
  lm.BlackSnowTexture = TextureSet("BlackSnow", {0.25f, 0.25f, 0.28f}, {0.4f, 0.4f, 0.45f});
  lm.RockTexture = TextureSet("Rock", {0.5f, 0.45f, 0.4f}, {0.6f, 0.55f, 0.5f});
  lm.HardRockTexture = TextureSet("HardRock", {0.35f, 0.3f, 0.28f}, {0.45f, 0.4f, 0.35f});

  lm.dirLight = Obj(e, "DirectionalLight", nullptr)->AddComponent<render::Light>();
  lm.DirLightCity = Obj(e, "DirectionalLightCity", nullptr)->AddComponent<render::Light>();
  lm.a = Mat("SkyDay", {0.5f, 0.7f, 0.95f}, render::ShaderKind::Sky);
  lm.b = Mat("SkyDust", {0.8f, 0.7f, 0.5f}, render::ShaderKind::Sky);
  lm.d = Mat("SkyNight", {0.05f, 0.05f, 0.15f}, render::ShaderKind::Sky);
  lm.e = Mat("SkyEvening", {0.9f, 0.5f, 0.3f}, render::ShaderKind::Sky);
  lm.roadMat1 = Mat("RoadAsphalt", {0.2f, 0.2f, 0.22f});
  lm.roadMat2 = Mat("RoadMud", {0.4f, 0.3f, 0.2f});
  lm.roadMat4 = Mat("RoadSnow", {0.85f, 0.85f, 0.9f});
  lm.roadRock = Mat("RoadRock", {0.5f, 0.48f, 0.45f});
  engine::GameObject* road = Obj(e, "Road", nullptr);
  road->AddComponent<render::MeshFilter>()->mesh = render::Mesh::Plane("RoadStrip", 8, 8);
  road->AddComponent<render::MeshRenderer>()->materials = {lm.roadMat1};
  lm.road = road;

  const char* const scenery[] = {"IndianSigns", "BrasilSigns", "SignBoard", "SignBoard2",
                                 "GreenTrees",  "SnowTrees",   "DustStorm"};
  engine::Ref<engine::GameObject>* slots[] = {&lm.IndianSigns, &lm.BrasilSigns, &lm.SignBoard,
                                              &lm.SignBoard2,  &lm.GreenTrees,  &lm.SnowTrees,
                                              &lm.DustStorm};
  for (std::size_t i = 0; i < std::size(scenery); ++i)
    *slots[i] = Obj(e, scenery[i], nullptr, false);
  // The weather the presets switch on, children of the director so that it follows the trucks.
  Obj(e, "Snow", &lm.gameObject(), false);
  Obj(e, "Rain", &lm.gameObject(), false);
}

}  // namespace content::level
