#pragma once
// A headless level scene holding only what the level director, the in-level manager and the
// in-level UI point at. Every object is named after the field that holds it (list entries get their
// index appended), starts inactive unless a scene would show it, and is reached by name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelManger.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "game/state/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace level_test {

using engine::GameObject;
using engine::Vec3;

// Where the scene puts things, so tests can tell a moved object from one left alone.
inline constexpr Vec3 kDirectorAuthored{-7.0f, 1.0f, 3.0f};
inline constexpr Vec3 kStartsOrigin{100.0f, 0.0f, 0.0f};  // start objects sit under this parent
inline constexpr float kAuthoredLight = 0.55f;
inline constexpr float kAuthoredAmbient = 0.95f;
inline constexpr int kPicksPerRoute = 3;
inline constexpr int kTankerMaterials = 11;
inline constexpr float kAuthoredHeightOffset = 1.23f;

// A distinct pose for the n-th marker object.
inline Vec3 MarkerPosition(int n) {
  return {3.0f * n, 0.5f * n, -2.0f * n};
}
inline engine::Quat MarkerRotation(int n) {
  return engine::QuatFromEuler({0.0f, 5.0f * n, 0.0f});
}

class LevelScene {
 public:
  // What a test needs; the director alone builds no truck.
  struct Parts {
    bool director = true;
    bool manager = false;
    bool ui = false;
    // The two advert entry wrappers, each with an ad ready, behind an open master switch.
    bool adverts = false;
    // Off: the level is built under another name and no scene its buttons lead to is in the
    // build, so each load request leaves its refusal in the log at the moment it is made.
    bool destinationsInBuild = true;
    // Every saved-settings write also goes into the log, as "Prefs: Key=value".
    bool journalWrites = false;
  };

  explicit LevelScene(Parts parts) : engine(OptionsFor(parts)), parts_(parts) {
    const std::string self =
        parts.destinationsInBuild ? std::string(game::scenes::Testing) : "Testing under test";
    engine.AddScene(game::scenes::kStartupIndex, self, [this](engine::Engine& e) { Build(e); });
    if (parts.destinationsInBuild) {
      for (std::string_view other : {game::scenes::LevelScene, game::scenes::Garage,
                                     game::scenes::LevelSelection, game::scenes::Loading}) {
        engine.AddScene(static_cast<int>(engine.scenes().size()), std::string(other),
                        [](engine::Engine&) {});
      }
    }
    engine.Begin();
  }

  // A callback that threw is logged by the engine and the frame goes on; unless a test expects a
  // fault, none may have happened.
  ~LevelScene() {
    if (expectFaults) return;
    for (const std::string& line : engine.log().lines())
      EXPECT_EQ(line.find(" failed: "), std::string::npos) << line;
  }

  engine::Engine engine;
  bool expectFaults = false;
  game::LevelManger* director = nullptr;
  game::gamemanag* manager = nullptr;
  game::PlayUI* ui = nullptr;

  GameObject& Obj(const std::string& name) const {
    auto it = objects_.find(name);
    if (it == objects_.end()) throw std::out_of_range("the level scene has no object " + name);
    return *it->second;
  }
  bool Active(const std::string& name) const { return Obj(name).activeSelf(); }
  const std::map<std::string, GameObject*>& objects() const { return objects_; }

  // The names of the director's switchable objects that are on.
  std::vector<std::string> ActiveAmong(const std::vector<std::string>& names) const {
    std::vector<std::string> on;
    for (const std::string& n : names)
      if (Active(n)) on.push_back(n);
    return on;
  }

  vehicle::VehicleController& Controller(int truck) const {
    return *Obj("cars" + std::to_string(truck)).GetComponent<vehicle::VehicleController>();
  }
  // The two switches of truck i's controller, {steering wheel, accelerometer}.
  std::pair<bool, bool> Switches(int truck) const {
    const auto& c = Controller(truck);
    return {c.steeringWheel, c.accelerometer};
  }
  std::shared_ptr<render::Material> Material(const std::string& name) const {
    return materials_.at(name);
  }
  std::shared_ptr<ui::Sprite> Sprite(const std::string& name) const { return sprites_.at(name); }
  const std::vector<std::shared_ptr<render::Texture>>& TextureSet(const std::string& name) const {
    return textureSets_.at(name);
  }

  void Frames(int n = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // Frames of dt until the game clock has moved by seconds.
  void GameSeconds(double seconds, double dt = 1.0 / 60) {
    const double end = engine.time() + seconds - 1e-9;
    while (engine.time() < end) engine.Step(dt);
  }
  const std::vector<std::string>& log() { return engine.log().lines(); }

  // The director's object groups, fuel sets, signs and scenery: what set-up may switch on.
  static const std::vector<std::string>& SwitchedByLevel();

 private:
  GameObject* Make(engine::Engine& e, const std::string& name, bool active = false,
                   GameObject* parent = nullptr) {
    GameObject* g = e.CreateObject(name, parent ? &parent->transform() : nullptr);
    g->SetActive(active);
    objects_[name] = g;
    return g;
  }
  std::shared_ptr<render::Material> NewMaterial(const std::string& name) {
    return materials_[name] = render::Material::Create(name);
  }
  std::vector<engine::Ref<GameObject>> MakeList(engine::Engine& e, const std::string& name, int n,
                                                bool evenActive = false) {
    std::vector<engine::Ref<GameObject>> list;
    for (int i = 0; i < n; ++i)
      list.push_back(Make(e, name + std::to_string(i), evenActive && i % 2 == 0));
    return list;
  }

  // A store in memory; with journalWrites, one that also logs each write.
  static engine::EngineOptions OptionsFor(const Parts& parts);
  void Build(engine::Engine& e);
  void BuildDirector(engine::Engine& e);
  void BuildManager(engine::Engine& e);
  void BuildUi(engine::Engine& e);
  void BuildAdverts(engine::Engine& e);

  Parts parts_;
  std::map<std::string, GameObject*> objects_;
  std::map<std::string, std::shared_ptr<render::Material>> materials_;
  std::map<std::string, std::shared_ptr<ui::Sprite>> sprites_;
  std::map<std::string, std::vector<std::shared_ptr<render::Texture>>> textureSets_;
};

}  // namespace level_test
