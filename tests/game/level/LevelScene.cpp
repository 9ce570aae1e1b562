/*
 * Builds the objects the level tests run against and points the fields of the director, the
 * in-level manager and the in-level UI at them. Tables pair a field's name with its member
 * pointer, so one loop can create an object, register it by name and store it in the field. Build
 * is the start-up scene's builder and makes only the parts a test asked for, with the director
 * before the manager because the two share a button. Starting values are picked so that a change
 * made by the game code can be told from no change. A separate settings store can copy writes into
 * the log.
 */
#include "LevelScene.h"

#include "game/ads/Datamanager.h"
#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/FacebookadManagervideo.h"
#include "game/ads/ServerDataManager.h"
#include "game/state/Keys.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/Terrain.h"

namespace level_test {
namespace {

using game::gamemanag;
using game::LevelManger;
using ObjectField = engine::Ref<GameObject> LevelManger::*;
using ListField = std::vector<engine::Ref<GameObject>> LevelManger::*;

// Takes the text and the member pointer from one word, so an object's name can't drift from its
// field: FIELD(SignBoard) gives {"SignBoard", &LevelManger::SignBoard}.
#define FIELD(f) \
  { #f, &LevelManger::f }

// Objects a level switches on: groups, fuel-station sets, signs and scenery.
const std::pair<const char*, ObjectField> kSwitched[] = {
    FIELD(Level1Objects),  FIELD(Level2Objects),  FIELD(Level3Objects),  FIELD(Level4Objects),
    FIELD(Level5Objects),  FIELD(Level6Objects),  FIELD(Level7Objects),  FIELD(Level8Objects),
    FIELD(Level21Objects), FIELD(Level22Objects), FIELD(Level23Objects), FIELD(Level24Objects),
    FIELD(Level25Objects), FIELD(Level26Objects), FIELD(Level27Objects), FIELD(Level28Objects),
    FIELD(Level29Objects), FIELD(Level30Objects), FIELD(Lvl1Gasoline),   FIELD(Lvl2Gasoline),
    FIELD(Lvl3Gasoline),   FIELD(Lvl5Gasoline),   FIELD(Lvl6Gasoline),   FIELD(Lvl8Gasoline),
    FIELD(Lvl24Gasoline),  FIELD(Lvl32Gasoline),  FIELD(Lvl34Gasoline),  FIELD(IndianSigns),
    FIELD(BrasilSigns),    FIELD(SignBoard),      FIELD(SignBoard2),     FIELD(GreenTrees),
    FIELD(SnowTrees),      FIELD(DustStorm),
};

// The order fixes each start's marker number, from 1 for levelPositionOne to 18 for
// LevelPosition30. LevelPosition37 stands where a 28 would be expected; that is the field's real
// name.
const std::pair<const char*, ObjectField> kStarts[] = {
    FIELD(levelPositionOne),   FIELD(levelPositionTwo),   FIELD(levelPositionThree),
    FIELD(levelPositionFour),  FIELD(levelPositionFive),  FIELD(levelPositionSix),
    FIELD(levelPositionSeven), FIELD(levelPositionEight), FIELD(LevelPosition21),
    FIELD(LevelPosition22),    FIELD(LevelPosition23),    FIELD(LevelPosition24),
    FIELD(LevelPosition25),    FIELD(LevelPosition26),    FIELD(LevelPosition27),
    FIELD(LevelPosition37),    FIELD(LevelPosition29),    FIELD(LevelPosition30),
};

// Eighteen lists of three entries take the markers after the starts, 19 to 72.
const std::pair<const char*, ListField> kPickLists[] = {
    FIELD(Level1PickPositions),  FIELD(Level2PickPositions),  FIELD(Level3PickPositions),
    FIELD(Level4PickPositions),  FIELD(Level5PickPositions),  FIELD(Level6PickPositions),
    FIELD(Level7PickPositions),  FIELD(Level8PickPositions),  FIELD(Level21PickPositions),
    FIELD(Level22PickPositions), FIELD(Level23PickPositions), FIELD(Level24PickPositions),
    FIELD(Level25PickPositions), FIELD(Level26PickPositions), FIELD(Level27PickPositions),
    FIELD(Level28PickPositions), FIELD(Level29PickPositions), FIELD(Level30PickPositions),
};

// Neighbouring entries form a pair: 0 with 1, 2 with 3, up to 16 with 17.
const std::pair<const char*, ListField> kPairLists[] = {
    FIELD(CargoTruckMaterials), FIELD(DumperTruckMaterials), FIELD(ScaniaTruckMaterials)};

// The names double as keys into textureSets_, which is how a test finds the textures a preset
// should have laid.
const std::pair<const char*, LevelManger::TextureSet LevelManger::*> kTextureSets[] = {
    FIELD(TerrainTexture1),  FIELD(TerrainTexture2), FIELD(TerrainTexture3),
    FIELD(BlackSnowTexture), FIELD(RockTexture),     FIELD(HardRockTexture),
};

// Each material is created with its field's name, so a test can tell which one is in use from the
// name alone.
const std::pair<const char*, LevelManger::MaterialRef LevelManger::*> kMaterials[] = {
    FIELD(a),        FIELD(b),        FIELD(d),        FIELD(e),
    FIELD(roadMat1), FIELD(roadMat2), FIELD(roadMat4), FIELD(roadRock),
};

#undef FIELD

// Saved settings in memory that also write each change into the run's log, so a test sees where a
// log line falls among the writes.
class JournalPrefs : public engine::PrefsStore {
 public:
  // Keeps only a reference, so the log sink has to outlive this store.
  explicit JournalPrefs(engine::LogSink& log) : log_(log) {}
  // Reads pass straight through and leave no log line; only the two setters write one.
  int GetInt(std::string_view key, int fallback) override { return store_->GetInt(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    return store_->GetString(key, fallback);
  }
  // The value is stored before the line is written, so a line in the log means the write is done.
  // Storing 7 under "Level" gives "Prefs: Level=7".
  void SetInt(std::string_view key, int value) override {
    store_->SetInt(key, value);
    log_.Write("Prefs: " + std::string(key) + "=" + std::to_string(value));
  }
  // Uses the same line format as the integer version, so the number 1 and the text "1" look alike
  // in the log.
  void SetString(std::string_view key, std::string_view value) override {
    store_->SetString(key, value);
    log_.Write("Prefs: " + std::string(key) + "=" + std::string(value));
  }
  bool HasKey(std::string_view key) override { return store_->HasKey(key); }
  void DeleteAll() override { store_->DeleteAll(); }
  std::string Location() const override { return store_->Location(); }
  std::vector<engine::PrefsEntry> Entries() override { return store_->Entries(); }

 private:
  engine::LogSink& log_;
  // The real store, held in memory, so nothing a test saves reaches the disk or a later scene.
  std::unique_ptr<engine::PrefsStore> store_ = engine::MemoryPrefs();
};

}  // namespace

// Runs while the engine member is being constructed, before parts_ has its value, so it is static
// and works from its argument alone.
engine::EngineOptions LevelScene::OptionsFor(const Parts& parts) {
  engine::EngineOptions options;
  if (parts.journalWrites) {
    // The sink is made here, not left to the engine, because the store needs a log to refer to. It
    // has to come before the next line, which dereferences it.
    options.log = std::make_unique<engine::LogSink>();
    // The reference stays valid when the options are handed on: moving the unique_ptr passes on
    // ownership but leaves the sink at its address.
    options.prefs = std::make_unique<JournalPrefs>(*options.log);
  }
  return options;
}

// The list is made on the first call and kept for the rest of the run, so the returned reference
// stays valid. Names come in the order of kSwitched.
const std::vector<std::string>& LevelScene::SwitchedByLevel() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (auto& [name, field] : kSwitched) out.push_back(name);
    return out;
  }();
  return names;
}

void LevelScene::Build(engine::Engine& e) {
  // The map holds plain pointers, so entries from an earlier build must not remain. BuildManager
  // also asks it whether a hand brake exists, and an old entry would answer for the new scene.
  objects_.clear();
  // The director is made first, so only the execution order puts the in-level manager before it.
  if (parts_.director) BuildDirector(e);
  // Has to follow the director's part: the manager takes over the "HandBrake" object if one is
  // already registered.
  if (parts_.manager) BuildManager(e);
  if (parts_.ui) BuildUi(e);
  if (parts_.adverts) BuildAdverts(e);
}

void LevelScene::BuildAdverts(engine::Engine& e) {
  engine::Prefs::SetInt(game::keys::FirstTime, 1);  // no registration upload
  GameObject* ads = Make(e, "Ads", true);
  ads->AddComponent<game::Datamanager>();
  ads->AddComponent<game::ServerDataManager>();
  // AddComponent returns the new component, so its ad can be marked as ready on the spot, with no
  // loading step.
  ads->AddComponent<game::FacebookAdManagerInt>()->isLoaded = true;
  ads->AddComponent<game::FacebookadManagervideo>()->isLoaded = true;
}

void LevelScene::BuildDirector(engine::Engine& e) {
  GameObject* host = Make(e, "LevelManger", true);
  // Markers have positive x values and this position has -7, so an unmoved director can't seem to
  // stand at one of them.
  host->transform().SetLocalPosition(kDirectorAuthored);
  // Snow and Rain are children of the director's own object and start off, so finding one on means
  // a preset switched it on.
  Make(e, "Snow", false, host);
  Make(e, "Rain", false, host);
  director = host->AddComponent<LevelManger>();

  // These start off, so whatever is on after the first frame was put on by the set-up.
  for (auto& [name, field] : kSwitched) director->*field = Make(e, name);
  GameObject* starts = Make(e, "Starts", true);
  // Pulls the starts' world positions away from their local ones; a director that copied a local
  // position would end up 100 short in x.
  starts->transform().SetLocalPosition(kStartsOrigin);
  // Runs on through the starts and the pick lists without a reset, so no two of these objects
  // share a position.
  int marker = 1;
  for (auto& [name, field] : kStarts) {
    GameObject* start = Make(e, name, true, starts);
    start->transform().SetLocalPosition(MarkerPosition(marker));
    // The counter moves on only here, after the position has used it, so both halves of a pose
    // come from the same number.
    start->transform().SetLocalRotation(MarkerRotation(marker++));
    director->*field = start;
  }
  for (auto& [name, field] : kPickLists) {
    director->*field = MakeList(e, name, kPicksPerRoute);
    for (auto& pick : director->*field) {
      // MakeList leaves these entries off, so they are switched on one by one.
      pick->SetActive(true);
      pick->transform().SetLocalPosition(MarkerPosition(marker));
      pick->transform().SetLocalRotation(MarkerRotation(marker++));
    }
  }
  // Each pair shows its first object until a revive swaps it.
  for (auto& [name, field] : kPairLists) director->*field = MakeList(e, name, 18, true);
  director->CarControllPAnel = Make(e, "CarControllPAnel", true);
  director->HandBrake = Make(e, "HandBrake", true);
  director->LvlFailPanel = Make(e, "LvlFailPanel");

  for (auto& [name, field] : kTextureSets) {
    // A reference into the map, so the textures given to the director below are the very ones
    // TextureSet returns for comparison.
    auto& set = textureSets_[name];
    for (int i = 0; i < 2; ++i)
      set.push_back(
          render::Texture::Solid(std::string(name) + std::to_string(i), render::Color::white));
    director->*field = set;
  }
  for (auto& [name, field] : kMaterials) director->*field = NewMaterial(name);

  GameObject* terrain = Make(e, "trn", true);
  director->trn = terrain->AddComponent<render::Terrain>();
  // One layer without a texture is the "authored" paint. The sets hold two textures each, so even
  // the layer count tells the two apart.
  director->trn->SetLayers({render::TerrainLayer::Create("authoredLayer", nullptr)});
  for (const char* name : {"dirLight", "DirLightCity"}) {
    auto* light = Make(e, name, true)->AddComponent<render::Light>();
    light->intensity = kAuthoredLight;
    (name == std::string("dirLight") ? director->dirLight : director->DirLightCity) = light;
  }
  GameObject* road = Make(e, "road", true);
  road->AddComponent<render::MeshRenderer>()->SetMaterial(NewMaterial("authoredRoad"));
  director->road = road;

  // The sky and the ambient level are reached through Current() and not through a director field,
  // so they need their authored values set here.
  render::RenderSettings::Current().skybox = NewMaterial("authoredSky");
  render::RenderSettings::Current().ambientIntensity = kAuthoredAmbient;
}

void LevelScene::BuildManager(engine::Engine& e) {
  GameObject* host = Make(e, "gamemanag", true);
  manager = host->AddComponent<gamemanag>();

  // Makes cars0 to cars3, all switched off, so a truck that is on was chosen by the manager.
  for (int i = 0; i < 4; ++i) {
    GameObject* truck = Make(e, "cars" + std::to_string(i));
    truck->tag = "Player";
    // A kinematic body isn't moved by gravity or forces, so a truck stays where it was put while
    // frames run.
    truck->AddComponent<physics::Rigidbody>()->isKinematic = true;
    // Both switches on: a state no mode gives, so an untouched controller shows.
    auto* controller = truck->AddComponent<vehicle::VehicleController>();
    controller->steeringWheel = true;
    controller->accelerometer = true;
    manager->cars.push_back(truck);
  }
  manager->CargoCanvas = Make(e, "CargoCanvas");
  manager->DumperCanvas = Make(e, "DumperCanvas");
  manager->ScaniaCanvas = Make(e, "ScaniaCanvas");
  manager->TankerCanvas = Make(e, "TankerCanvas");
  manager->SpeedBreaker = Make(e, "SpeedBreaker");
  GameObject* camera = Make(e, "cameraa", true);
  camera->AddComponent<vehicle::FollowCamera>()->heightOffset = kAuthoredHeightOffset;
  manager->cameraa = camera;

  // Differs from the director's CarControllPAnel in the case of one letter. Names are
  // case-sensitive, so these are two separate objects.
  manager->CarControllPanel = Make(e, "CarControllPanel");
  // One hand-brake button, shared with the director when both are in the scene.
  manager->HandBrake = objects_.count("HandBrake") ? objects_["HandBrake"] : Make(e, "HandBrake");
  GameObject* handBrakeImage = Make(e, "HandBrakeImage", true);
  handBrakeImage->AddComponent<ui::Image>();
  manager->HandBrakeImage = handBrakeImage;

  manager->Cargo = MakeList(e, "Cargo", 9);
  manager->DumperCargo = MakeList(e, "DumperCargo", 9);
  manager->Scania = MakeList(e, "Scania", 9);
  manager->LockImage = MakeList(e, "LockImage", 9);
  manager->LockImageDumper = MakeList(e, "LockImageDumper", 9);
  manager->LockImageScania = MakeList(e, "LockImageScania", 9);
  // This list has eight entries, the other lock lists nine, so its last name is LockImageOilTank7.
  manager->LockImageOilTank = MakeList(e, "LockImageOilTank", 8);
  manager->CargoPurchase = Make(e, "CargoPurchase");
  manager->dumperpurchase = Make(e, "dumperpurchase");
  manager->scaniapurchase = Make(e, "scaniapurchase");
  manager->oilpurchase = Make(e, "oilpurchase");
  // The field holds the Button component, while Obj finds the object it sits on by the same name.
  for (auto [name, field] : {std::pair{"CargoNext", &gamemanag::CargoNext},
                             std::pair{"dumpernextbtn", &gamemanag::dumpernextbtn},
                             std::pair{"Scanainextbtn", &gamemanag::Scanainextbtn},
                             std::pair{"oilnext", &gamemanag::oilnext}}) {
    GameObject* button = Make(e, name, true);
    button->AddComponent<ui::Image>();
    manager->*field = button->AddComponent<ui::Button>();
  }
  manager->LessCashPanel = Make(e, "LessCashPanel");
  manager->DarkImage = Make(e, "DarkImage");

  GameObject* body = Make(e, "TruckBody0", true);
  auto* renderer = body->AddComponent<render::MeshRenderer>();
  // Fills the renderer with eleven materials, body0 to body10, so a test can see which slots were
  // replaced and which kept their own.
  for (int i = 0; i < kTankerMaterials; ++i)
    renderer->materials.push_back(NewMaterial("body" + std::to_string(i)));
  manager->TruckBody = {body};
  for (int i = 0; i < 8; ++i) manager->Tex.push_back(NewMaterial("Tex" + std::to_string(i)));

  GameObject* music = Make(e, "vtm", true);
  manager->vtm = music->AddComponent<audio::AudioSource>();
  manager->score = Make(e, "score", true)->AddComponent<ui::Text>();
  manager->scoretxt = Make(e, "scoretxt", true)->AddComponent<ui::Text>();
  // A text the game would not write itself, so a label left alone can be recognised.
  manager->scoretxt->text = "authored label";
  manager->LevelFailPanel = Make(e, "LevelFailPanel");
  manager->LevelCompletePanel = Make(e, "LevelCompletePanel");
  // On from the start, like CargoItems below and unlike the two result panels above, so switching
  // either off leaves a visible difference.
  manager->LowFuelIndicator = Make(e, "LowFuelIndicator", true);
  manager->CargoItems = Make(e, "CargoItems", true);
}

void LevelScene::BuildUi(engine::Engine& e) {
  GameObject* host = Make(e, "PlayUI", true);
  ui = host->AddComponent<game::PlayUI>();
  ui->pausePanel = Make(e, "pausePanel");
  // The sprites share one shape and differ only by name and identity, which is enough for a test
  // that asks which one a button shows.
  for (const char* name : {"Tilt", "Touch", "Steer", "a", "b"})
    sprites_[name] = ui::Sprite::FromShape(name, "circle");
  ui->Tilt = sprites_["Tilt"];
  ui->Touch = sprites_["Touch"];
  ui->Steer = sprites_["Steer"];
  ui->a = sprites_["a"];
  ui->b = sprites_["b"];
  for (auto [name, field] : {std::pair{"TiltSteerTouch", &game::PlayUI::TiltSteerTouch},
                             std::pair{"lightBtn", &game::PlayUI::lightBtn}}) {
    GameObject* button = Make(e, name, true);
    button->AddComponent<ui::Image>();
    ui->*field = button->AddComponent<ui::Button>();
  }
}

}  // namespace level_test
