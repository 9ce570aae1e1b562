// The map: the terrain with its six texture sets, the two lights and four skies, the road's
// renderer with its four surfaces, the scenery objects the presets switch on, the weather under
// the level director, and the air that follows the sky. The route-dependent parts (the ground's
// shape and paint, the road's mesh, the scenery's contents) are laid out with the routes.
#include "content/level/LevelParts.h"
#include "content/level/scenery/AtmosphereLook.h"
#include "content/level/scenery/GroundTextures.h"
#include "content/level/scenery/Precipitation.h"
#include "content/level/scenery/RoadSurfaces.h"
#include "content/level/scenery/SkyLook.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "platform/render/TerrainLayer.h"

namespace content::level {
namespace {

using game::LevelManger;
using scenery::GroundTextures;
using scenery::Precipitation;
using scenery::RoadSurfaces;
using scenery::SkyLook;

// The look the scene has before any preset: a clear day on grass with an asphalt road, which
// the levels that only repaint the ground keep.
// The map's extent in the ground plane (x, z), and how far its base lies under the terrain.
constexpr engine::Vec2 kMapMin{-500, -600}, kMapMax{3500, 1800};
constexpr float kBaseBelow = 0.02f;

constexpr float kSunIntensity = 0.85f, kFillIntensity = 0.45f, kAmbientIntensity = 0.55f;

struct TextureSlot {
  LevelManger::TextureSet LevelManger::*field;
  GroundTextures::Look look;
};
constexpr TextureSlot kTextureSets[] = {
    {&LevelManger::TerrainTexture1, GroundTextures::kGrass},
    {&LevelManger::TerrainTexture2, GroundTextures::kSnow},
    {&LevelManger::TerrainTexture3, GroundTextures::kGrass2},
    {&LevelManger::BlackSnowTexture, GroundTextures::kBlackSnow},
    {&LevelManger::RockTexture, GroundTextures::kRock},
    {&LevelManger::HardRockTexture, GroundTextures::kHardRock},
};

struct SkySlot {
  LevelManger::MaterialRef LevelManger::*field;
  SkyLook::Sky sky;
};
constexpr SkySlot kSkies[] = {
    {&LevelManger::a, SkyLook::kDay},
    {&LevelManger::b, SkyLook::kHaze},
    {&LevelManger::d, SkyLook::kNight},
    {&LevelManger::e, SkyLook::kEvening},
};

struct RoadSlot {
  LevelManger::MaterialRef LevelManger::*field;
  RoadSurfaces::Surface surface;
};
// The snow road goes with the snowy presets, the rock road with the rock and mud ones, mud with
// the off-road grass levels, and asphalt with the night and the second grass.
constexpr RoadSlot kRoads[] = {
    {&LevelManger::roadMat1, RoadSurfaces::kAsphalt},
    {&LevelManger::roadMat2, RoadSurfaces::kSnow},
    {&LevelManger::roadMat4, RoadSurfaces::kMud},
    {&LevelManger::roadRock, RoadSurfaces::kRock},
};

struct ScenerySlot {
  const char* name;
  engine::Ref<engine::GameObject> LevelManger::*field;
};
constexpr ScenerySlot kScenery[] = {
    {"IndianSigns", &LevelManger::IndianSigns}, {"BrasilSigns", &LevelManger::BrasilSigns},
    {"SignBoard", &LevelManger::SignBoard},     {"SignBoard2", &LevelManger::SignBoard2},
    {"GreenTrees", &LevelManger::GreenTrees},   {"SnowTrees", &LevelManger::SnowTrees},
    {"DustStorm", &LevelManger::DustStorm},
};

// A weather object under parent, inactive, holding its effect.
engine::GameObject* Weather(engine::Engine& e, const char* name, engine::GameObject* parent,
                            const char* effect, Precipitation::Kind kind) {
  engine::GameObject* g = Obj(e, name, parent, false);
  Precipitation::Attach(*Obj(e, effect, g), kind);
  return g;
}

}  // namespace

void BuildMap(Level& L) {
  engine::Engine& e = L.e;
  LevelManger& lm = *L.lm;

  engine::GameObject* terrain = Obj(e, "Terrain", nullptr);
  lm.trn = terrain->AddComponent<render::Terrain>();
  // The ground under the whole map, a little below the terrain, which carries the hills the
  // level shows (laid out with the routes): a pair of triangles, since the wheels' rays meet a
  // triangle exactly where a box this large gives them a jittery answer that rocks a parked
  // truck and sinks a moving one.
  engine::GameObject* ground = Obj(e, "Ground", nullptr);
  ground->tag = "Ground";
  ground->transform().SetPosition({0, -kBaseBelow, 0});
  auto* gc = ground->AddComponent<physics::MeshCollider>();
  gc->vertices = {{kMapMin.x, 0, kMapMin.y},
                  {kMapMax.x, 0, kMapMin.y},
                  {kMapMax.x, 0, kMapMax.y},
                  {kMapMin.x, 0, kMapMax.y}};
  gc->triangles = {0, 2, 1, 0, 3, 2};
  for (const TextureSlot& t : kTextureSets) lm.*t.field = GroundTextures::Make(t.look);
  std::vector<std::shared_ptr<render::TerrainLayer>> layers;
  for (const auto& texture : lm.TerrainTexture1)
    layers.push_back(render::TerrainLayer::Create(texture->name, texture));
  lm.trn->SetLayers(std::move(layers));

  lm.dirLight = Obj(e, "DirectionalLight", nullptr)->AddComponent<render::Light>();
  lm.DirLightCity = Obj(e, "DirectionalLightCity", nullptr)->AddComponent<render::Light>();
  lm.dirLight->intensity = kSunIntensity;
  lm.DirLightCity->intensity = kFillIntensity;
  for (const SkySlot& s : kSkies) lm.*s.field = SkyLook::Make(s.sky);
  render::RenderSettings& rs = render::RenderSettings::Current();
  rs.skybox = lm.a;
  rs.ambientIntensity = kAmbientIntensity;

  for (const RoadSlot& r : kRoads) lm.*r.field = RoadSurfaces::Make(r.surface);
  engine::GameObject* road = Obj(e, "Road", nullptr);
  // The strip itself follows the routes; it is laid with them.
  road->AddComponent<render::MeshFilter>()->mesh = std::make_shared<render::Mesh>("RoadStrip");
  auto* roadRenderer = road->AddComponent<render::MeshRenderer>();
  roadRenderer->materials = {lm.roadMat1};
  roadRenderer->castShadows = false;
  lm.road = road;

  for (const ScenerySlot& s : kScenery) lm.*s.field = Obj(e, s.name, nullptr, false);
  Precipitation::Attach(*Obj(e, "DustCloud", lm.DustStorm.get()), Precipitation::kDust);
  // The weather the presets switch on, children of the director so that it travels with the
  // trucks.
  engine::GameObject* snow =
      Weather(e, "Snow", &lm.gameObject(), "Snowfall", Precipitation::kSnowfall);
  engine::GameObject* rain =
      Weather(e, "Rain", &lm.gameObject(), "Rainfall", Precipitation::kRainfall);

  auto* air = Obj(e, "Atmosphere", nullptr)->AddComponent<scenery::AtmosphereLook>();
  air->sun = lm.dirLight;
  air->fill = lm.DirLightCity;
  air->snow = snow;
  air->rain = rain;
  air->dust = lm.DustStorm;
}

}  // namespace content::level
