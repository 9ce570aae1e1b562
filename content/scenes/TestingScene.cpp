// The level scene: one map holding every route, the level director that dresses it for the saved
// level, the four trucks in the director's truck group, the follow camera and the HUD.
#include <string>

#include "content/RouteCatalog.h"
#include "content/RouteLoader.h"
#include "content/RouteSlots.h"
#include "content/StationSets.h"
#include "content/level/RouteObjects.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/driving/CameraChange.h"
#include "game/driving/LevelComplete.h"
#include "game/driving/LevelFail.h"
#include "game/driving/LevelFailCube.h"
#include "game/driving/PetrolIndiactor.h"
#include "game/driving/PetrolStations.h"
#include "game/driving/Speed.h"
#include "game/level/CargoFamily.h"
#include "game/level/LevelManger.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "game/state/Keys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Terrain.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace content {
namespace {

using game::LevelManger;
using ObjectList = LevelManger::ObjectList;

constexpr int kTrucks = 4;
constexpr int kTankerSlots = 11;

engine::GameObject* Obj(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                        bool active = true) {
  return kit::Object(e, name, parent, active);
}

std::shared_ptr<render::Material> Mat(const std::string& name, render::Color c,
                                      render::ShaderKind k = render::ShaderKind::Lit) {
  return render::Material::Create(name, k, c);
}

// Noise in two colours, for the terrain's paint layers.
std::shared_ptr<render::Texture> Noise(const std::string& name, render::Color a, render::Color b) {
  return render::Texture::Create(name, 64, 64, [a, b](int x, int y) {
    const unsigned h = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
    const float t = static_cast<float>(h % 1000u) / 1000.0f;
    return render::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
  });
}

LevelManger::TextureSet TextureSet(const std::string& name, render::Color a, render::Color b) {
  return {Noise(name + "Base", a, b), Noise(name + "Edge", b, a)};
}

// The map: terrain, lights, skies, the road and the scenery the presets switch on.
void BuildMap(engine::Engine& e, LevelManger& lm) {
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
                                 "GreenTrees", "SnowTrees", "DustStorm"};
  engine::Ref<engine::GameObject>* slots[] = {&lm.IndianSigns, &lm.BrasilSigns, &lm.SignBoard,
                                              &lm.SignBoard2, &lm.GreenTrees, &lm.SnowTrees,
                                              &lm.DustStorm};
  for (std::size_t i = 0; i < std::size(scenery); ++i) *slots[i] = Obj(e, scenery[i], nullptr, false);
  // The weather the presets switch on, children of the director so that it follows the trucks.
  Obj(e, "Snow", &lm.gameObject(), false);
  Obj(e, "Rain", &lm.gameObject(), false);
}

// What the stages of the build hand each other.
struct Level {
  explicit Level(engine::Engine& engine) : e(engine) {}
  engine::Engine& e;
  LevelManger* lm = nullptr;
  game::PlayUI* ui = nullptr;
  game::gamemanag* gm = nullptr;
  engine::GameObject *director = nullptr, *canvas = nullptr, *controls = nullptr;
  engine::GameObject *failPanel = nullptr, *revive = nullptr, *compImage = nullptr;
  engine::GameObject* camera = nullptr;
  ObjectList trucks;
  std::array<StationObjects, kStationVariants> variant{};
  std::vector<engine::GameObject*> failObjects, failZones, deliveries;
};

void BuildHud(Level& L) {
  engine::Engine& e = L.e;
  // The HUD and its panels.
  L.canvas = kit::Canvas(e, "LevelCanvas");
  L.ui = L.canvas->AddComponent<game::PlayUI>();
  engine::GameObject* manager = Obj(e, "GameManager", nullptr);
  L.gm = manager->AddComponent<game::gamemanag>();
  L.controls = Obj(e, "CarControllPanel", L.canvas);
  engine::GameObject* handBrake = Obj(e, "HandBrake", L.canvas);
  L.lm->CarControllPAnel = L.gm->CarControllPanel = L.controls;
  L.lm->HandBrake = L.gm->HandBrake = handBrake;
  L.gm->HandBrakeImage = Obj(e, "HandBrakeImage", handBrake);
  L.gm->HandBrakeImage->AddComponent<ui::Image>();
  L.failPanel = Obj(e, "LevelFailPanel", L.canvas, false);
  L.lm->LvlFailPanel = L.gm->LevelFailPanel = L.failPanel;
  kit::Button(e, "FailHomeButton", L.failPanel, *L.ui, "onHomeBtnClick");
  kit::Button(e, "FailReplayButton", L.failPanel, *L.ui, "onrply");
  L.revive = Obj(e, "RevivePanel", L.canvas, false);
  kit::Button(e, "ReviveAcceptButton", L.revive, *L.gm, "rewardedVideoComplete");
  kit::BindPanelSwitch(*kit::Button(e, "ReviveDeclineButton", L.revive), *L.failPanel, true);
  engine::GameObject* complete = Obj(e, "LevelCompletePanel", L.canvas, false);
  L.gm->LevelCompletePanel = complete;
  kit::Label(e, "RewardLabel", complete, "Reward");
  kit::Button(e, "NextButton", complete, *L.ui, "onNextBtnClick");
  kit::Button(e, "CompleteReplayButton", complete, *L.ui, "OnLevelCompleteReplay");
  kit::Button(e, "CompleteHomeButton", complete, *L.gm, "HomeBtn");
  L.compImage = Obj(e, "LevelCompleteImage", L.canvas, false);
  kit::Button(e, "LevelCompleteButton", L.compImage, *L.gm, "lvlCompBtn");
  engine::GameObject* pause = Obj(e, "PausePanel", L.canvas, false);
  L.ui->pausePanel = pause;
  kit::Button(e, "ResumeButton", pause, *L.ui, "OnResumeClick");
  kit::Button(e, "PauseHomeButton", pause, *L.ui, "onHomeBtnClick");
  kit::Button(e, "PauseButton", L.controls, *L.ui, "OnPauseClick");
  L.ui->TiltSteerTouch = kit::Button(e, "SteeringModeButton", L.controls, *L.ui, "OnTitlSteertouchClick");
  L.ui->lightBtn = kit::Button(e, "LightButton", L.controls, *L.ui, "onLightBtnClick");
  L.ui->Tilt = ui::Sprite::FromShape("Tilt", "tilt");
  L.ui->Touch = ui::Sprite::FromShape("Touch", "arrows");
  L.ui->Steer = ui::Sprite::FromShape("Steer", "wheel");
  L.ui->a = ui::Sprite::FromShape("LightOn", "light-on");
  L.ui->b = ui::Sprite::FromShape("LightOff", "light-off");
  L.gm->score = kit::Label(e, "Coins", L.canvas, "0");
  L.gm->scoretxt = kit::Label(e, "RewardText", complete, "0");
  L.gm->LowFuelIndicator = Obj(e, "LowFuelIndicator", L.canvas, false);
  L.gm->CargoItems = Obj(e, "CargoItems", L.canvas, false);
  L.gm->LessCashPanel = Obj(e, "LessCashPanel", L.canvas, false);
  kit::BindPanelSwitch(*kit::Button(e, "LessCashOkButton", L.gm->LessCashPanel.get()),
                       *L.gm->LessCashPanel, false);
  L.gm->DarkImage = Obj(e, "DarkImage", L.canvas, false);
  L.gm->SpeedBreaker = Obj(e, "SpeedBreaker", nullptr);
  L.gm->vtm = kit::Music(e, "LevelMusic");
  Obj(e, "SpeedText", L.canvas)->AddComponent<ui::Text>();

}

void BuildTrucks(Level& L) {
  engine::Engine& e = L.e;
  // The four L.trucks in the L.director's truck group.
  engine::GameObject* group = Obj(e, "Trucks", L.director);
  for (int t = 1; t <= kTrucks; ++t) {
    vehicle::BuiltTruck built = vehicle::TruckBuilder::Build(
        e, static_cast<vehicle::TruckKind>(t), "Truck" + std::to_string(t), &group->transform());
    built.truck->SetActive(t == 1);
    built.controller->wheels = {&Obj(e, "Wheel", built.truck)->transform()};
    built.controller->lights = {Obj(e, "Headlights", built.truck)};
    L.trucks.emplace_back(built.truck);
  }
  L.gm->cars = L.trucks;
  L.gm->Car = L.trucks.front();
  L.ui->Trucks = L.trucks.front();
  L.camera = Obj(e, "MainCamera", nullptr);
  L.camera->AddComponent<vehicle::FollowCamera>()->target = &L.trucks.front()->transform();
  L.gm->cameraa = L.camera;

}

void BuildCargo(Level& L) {
  engine::Engine& e = L.e;
  // Cargo screens and the loads of L.trucks 1 to 3, in L.revive pairs.
  ObjectList* pairs[] = {&L.lm->CargoTruckMaterials, &L.lm->DumperTruckMaterials, &L.lm->ScaniaTruckMaterials};
  engine::Ref<engine::GameObject>* screens[] = {&L.gm->CargoCanvas, &L.gm->DumperCanvas, &L.gm->ScaniaCanvas,
                                                &L.gm->TankerCanvas};
  for (int f = 0; f < game::CargoFamily::kCount; ++f) {
    const auto& family = game::CargoFamily::Get(static_cast<game::CargoFamily::Id>(f));
    engine::GameObject* screen = Obj(e, "CargoScreen" + std::to_string(f + 1), L.canvas, false);
    *screens[f] = screen;
    L.gm->*family.buyButton = Obj(e, "BuyButton", screen, false);
    L.gm->*family.nextButton = kit::Button(e, "CargoNextButton", screen, *L.gm, "ClickNext");
    for (int k = 0; k < family.items; ++k) {
      (L.gm->*family.lockImages).emplace_back(Obj(e, "Lock" + std::to_string(k + 1), screen, k > 0));
      if (family.loads) {
        engine::GameObject* truck = L.trucks[f].get();
        engine::GameObject* load = Obj(e, "Load" + std::to_string(k + 1), truck, false);
        engine::GameObject* fresh = Obj(e, "Load" + std::to_string(k + 1) + "Fresh", truck, false);
        (L.gm->*family.loads).emplace_back(load);
        pairs[f]->emplace_back(load);
        pairs[f]->emplace_back(fresh);
      }
    }
  }
  engine::GameObject* tankerBody = Obj(e, "TankerBody", L.trucks[3].get());
  tankerBody->AddComponent<render::MeshFilter>()->mesh = render::Mesh::Box("TankerBody", {2.5f, 2.5f, 7});
  auto* tankerRenderer = tankerBody->AddComponent<render::MeshRenderer>();
  for (int s = 0; s < kTankerSlots; ++s)
    tankerRenderer->materials.push_back(Mat("TankerSlot" + std::to_string(s), {0.7f, 0.7f, 0.7f}));
  L.gm->TruckBody = {tankerBody};
  L.gm->mats = tankerRenderer->materials;
  for (int k = 0; k < 8; ++k) L.gm->Tex.push_back(Mat("TankerPaint" + std::to_string(k), {0.2f + 0.1f * k, 0.3f, 0.5f}));

}

void BuildRoutes(Level& L) {
  engine::Engine& e = L.e;
  // The routes, from their data, and the fuel-station sets that the levels switch on.
  std::array<engine::GameObject*, std::size(kStationSets)> sets{};
  for (std::size_t i = 0; i < std::size(kStationSets); ++i) {
    sets[i] = Obj(e, std::string(kStationSets[i].name), nullptr, false);
    L.lm->*kStationSets[i].member = sets[i];
  }
  engine::GameObject* markerTemplate = Obj(e, "MarkerTemplate", nullptr, false);
  const int level = engine::Prefs::GetInt(game::keys::Level);
  const Route* current = RouteCatalog::ForLevel(level);
  for (const RouteSlot& slot : kRouteSlots) {
    const Route* route = RouteCatalog::ForGroup(slot.group);
    if (!route) throw RouteError("no route file for group " + std::to_string(slot.group));
    RouteObjects ro = BuildRouteObjects(e, *route, sets, markerTemplate);
    L.lm->*slot.objects = ro.group;
    L.lm->*slot.start = ro.start;
    for (auto* p : ro.picks) (L.lm->*slot.picks).emplace_back(p);
    L.failObjects.insert(L.failObjects.end(), ro.failObjects.begin(), ro.failObjects.end());
    L.failZones.insert(L.failZones.end(), ro.failZones.begin(), ro.failZones.end());
    L.deliveries.push_back(ro.delivery);
    // The fuel gauge acts on the stations of the level being played.
    for (int v = 0; v < kStationVariants; ++v)
      if (ro.stations[v].zone && (route == current || !L.variant[v].zone)) L.variant[v] = ro.stations[v];
  }

}

void BuildFuel(Level& L) {
  engine::Engine& e = L.e;
  engine::GameObject* gaugePanel = Obj(e, "FuelGauge", L.canvas);
  ObjectList gaugeImages;
  for (int i = 1; i <= 5; ++i) gaugeImages.emplace_back(Obj(e, "Fuel" + std::to_string(i), gaugePanel, i == 1));
  engine::GameObject* refuelled = Obj(e, "PetrolFilledPanel", L.canvas, false);
  kit::BindPanelSwitch(*kit::Button(e, "DriveOnButton", refuelled), *L.controls, true);
  engine::GameObject* outOfFuel = Obj(e, "PetrolFinished", L.canvas, false);
  kit::Button(e, "OutOfFuelReplayButton", outOfFuel, *L.ui, "onrply");
  engine::GameObject* lowFuelSound = Obj(e, "LowFuelSound", nullptr, false);
  for (const auto& truckRef : L.trucks) {
    engine::GameObject* truck = truckRef.get();
    auto* pi = truck->AddComponent<game::PetrolIndiactor>();
    pi->Indication = gaugeImages;
    pi->ImageFill = Obj(e, "ImageFill", gaugePanel, false);
    pi->ImageFillOut = Obj(e, "ImageFillOut", gaugePanel, false);
    pi->Truck = L.trucks;
    pi->PetrolFilledPanel = refuelled;
    pi->ControlButtons = L.controls;
    pi->PetrolFinished = outOfFuel;
    pi->PetrolTank = Obj(e, "PetrolTank", truck);
    pi->LowFuelSound = lowFuelSound;
    engine::Ref<engine::GameObject> game::PetrolIndiactor::*box[] = {
        &game::PetrolIndiactor::Box, &game::PetrolIndiactor::Boxlvl5, &game::PetrolIndiactor::Boxlvl8,
        &game::PetrolIndiactor::Boxlvl32};
    engine::Ref<engine::GameObject> game::PetrolIndiactor::*cubes[] = {
        &game::PetrolIndiactor::Cubes, &game::PetrolIndiactor::Cubeslvl5,
        &game::PetrolIndiactor::Cubeslvl8, &game::PetrolIndiactor::Cubeslvl32};
    engine::Ref<engine::GameObject> game::PetrolIndiactor::*exit[] = {
        &game::PetrolIndiactor::PetrolFillingPosition, &game::PetrolIndiactor::PetrolFillingPositionLvl5,
        &game::PetrolIndiactor::PetrolFillingPositionLvl8,
        &game::PetrolIndiactor::PetrolFillingPositionLvl32};
    for (int v = 0; v < kStationVariants; ++v) {
      pi->*box[v] = L.variant[v].zone;
      pi->*cubes[v] = L.variant[v].ahead;
      pi->*exit[v] = L.variant[v].exit;
    }
    auto* ps = truck->AddComponent<game::PetrolStations>();
    for (int v = 0; v < kStationVariants; ++v) ps->Petrol.emplace_back(L.variant[v].marker);
  }

}

void BuildEnds(Level& L) {
  for (engine::GameObject* g : L.failObjects) {
    auto* f = g->AddComponent<game::LevelFail>();
    f->levelFailPanel = L.failPanel;
    f->rewardedvideoPanel = L.revive;
    f->Trucks = L.trucks;
  }
  for (engine::GameObject* g : L.failZones) {
    auto* f = g->AddComponent<game::LevelFailCube>();
    f->levelFailPanel = L.failPanel;
    f->rewardedvideoPanel = L.revive;
    f->Trucks = L.trucks;
  }
  for (engine::GameObject* g : L.deliveries) {
    auto* c = g->AddComponent<game::LevelComplete>();
    c->LvlCompImage = L.compImage;
    c->Truck = L.trucks;
  }

}

void BuildCameras(Level& L) {
  engine::Engine& e = L.e;
  // The L.camera button's views: the default view, then each truck's cabin and second view.
  auto* cams = Obj(e, "CameraButton", L.controls)->AddComponent<game::CameraChange>();
  cams->Camera.emplace_back(L.camera);
  for (const auto& truck : L.trucks) {
    cams->Camera.emplace_back(Obj(e, "CabinCamera", truck.get(), false));
    cams->Camera.emplace_back(Obj(e, "SecondCamera", truck.get(), false));
    cams->Cabin.emplace_back(Obj(e, "CabinBody", truck.get()));
    cams->Cabin.emplace_back(Obj(e, "CabinInside", truck.get(), false));
  }
  cams->Driver1 = Obj(e, "Driver1", L.trucks[0].get());
  cams->Driver2 = Obj(e, "Driver2", L.trucks[0].get(), false);
  cams->Driver3 = Obj(e, "Driver3", L.trucks[1].get());
  cams->Driver4 = Obj(e, "Driver4", L.trucks[1].get(), false);
  cams->gameObject().AddComponent<ui::Image>();
  auto* camButton = cams->gameObject().AddComponent<ui::Button>();
  camButton->AddListener(*cams, "ChangeCamera");
  kit::Button(e, "SteeringCycleButton", L.controls, *L.gm, "SteeringControl");
}

}  // namespace

void BuildTestingScene(engine::Engine& e) {
  Level L{e};
  L.director = e.CreateObject("LevelManager");
  L.lm = L.director->AddComponent<LevelManger>();
  BuildMap(e, *L.lm);
  BuildHud(L);
  BuildTrucks(L);
  BuildCargo(L);
  BuildRoutes(L);
  BuildFuel(L);
  BuildEnds(L);
  BuildCameras(L);
}

}  // namespace content
