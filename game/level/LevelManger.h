#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Terrain.h"
#include "platform/render/Texture.h"

namespace game {

struct LevelPreset;

// The level director: dresses the shared map for the saved level and puts the truck back after a
// revive. It runs after the in-level manager in every phase, so that manager sees a granted revive
// before the director consumes it.
class LevelManger : public engine::Component {
  ENGINE_COMPONENT(LevelManger)
  ENGINE_ORDER(10)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using TextureSet = std::vector<std::shared_ptr<render::Texture>>;
  using MaterialRef = std::shared_ptr<render::Material>;

  // A revive has been granted and the truck not yet put back.
  static inline engine::RunStatic<int> OneChance{0};
  // Checkpoints passed in the current level; picks the revive position.
  static inline engine::RunStatic<int> checkpointpick{0};
  ENGINE_STATICS(OneChance, checkpointpick)

  // Object groups: levels 9 to 20 reuse groups 1 to 8.
  ObjectRef Level1Objects, Level2Objects, Level3Objects, Level4Objects, Level5Objects,
      Level6Objects, Level7Objects, Level8Objects;
  ObjectRef Level21Objects, Level22Objects, Level23Objects, Level24Objects, Level25Objects,
      Level26Objects, Level27Objects, Level28Objects, Level29Objects, Level30Objects;
  // Start positions and rotations.
  ObjectRef levelPositionOne, levelPositionTwo, levelPositionThree, levelPositionFour,
      levelPositionFive, levelPositionSix, levelPositionSeven, levelPositionEight;
  ObjectRef LevelPosition21, LevelPosition22, LevelPosition23, LevelPosition24, LevelPosition25,
      LevelPosition26, LevelPosition27, LevelPosition37, LevelPosition29, LevelPosition30;
  // Fuel-station sets.
  ObjectRef Lvl1Gasoline, Lvl2Gasoline, Lvl3Gasoline, Lvl5Gasoline, Lvl6Gasoline, Lvl8Gasoline,
      Lvl24Gasoline, Lvl32Gasoline, Lvl34Gasoline;
  // Signs and scenery.
  ObjectRef IndianSigns, BrasilSigns, SignBoard, SignBoard2, GreenTrees, SnowTrees, DustStorm;
  // HUD parts hidden at level start, and the failed panel the revive hides.
  ObjectRef CarControllPAnel, HandBrake, LvlFailPanel;

  engine::Ref<render::Terrain> trn;
  TextureSet TerrainTexture1, TerrainTexture2, TerrainTexture3, BlackSnowTexture, RockTexture,
      HardRockTexture;
  engine::Ref<render::Light> dirLight, DirLightCity;
  // Skies: a most presets, b Last121to23 and off-road, d night, e evening.
  MaterialRef a, b, d, e;
  ObjectRef road;
  MaterialRef roadMat1, roadMat2, roadMat4, roadRock;

  // Revive points of each route, in the order its checkpoints are passed.
  ObjectList Level1PickPositions, Level2PickPositions, Level3PickPositions, Level4PickPositions,
      Level5PickPositions, Level6PickPositions, Level7PickPositions, Level8PickPositions;
  ObjectList Level21PickPositions, Level22PickPositions, Level23PickPositions, Level24PickPositions,
      Level25PickPositions, Level26PickPositions, Level27PickPositions, Level28PickPositions,
      Level29PickPositions, Level30PickPositions;
  // Load objects of trucks 1 to 3 in pairs: item k hides entry 2k and shows entry 2k + 1 on a
  // revive.
  ObjectList CargoTruckMaterials, DumperTruckMaterials, ScaniaTruckMaterials;

  // The level read from "Level" on the first frame.
  int getLevel = 0;

  ENGINE_FIELDS(Level1Objects, Level2Objects, Level3Objects, Level4Objects, Level5Objects,
                Level6Objects, Level7Objects, Level8Objects, Level21Objects, Level22Objects,
                Level23Objects, Level24Objects, Level25Objects, Level26Objects, Level27Objects,
                Level28Objects, Level29Objects, Level30Objects, levelPositionOne, levelPositionTwo,
                levelPositionThree, levelPositionFour, levelPositionFive, levelPositionSix,
                levelPositionSeven, levelPositionEight, LevelPosition21, LevelPosition22,
                LevelPosition23, LevelPosition24, LevelPosition25, LevelPosition26, LevelPosition27,
                LevelPosition37, LevelPosition29, LevelPosition30, Lvl1Gasoline, Lvl2Gasoline,
                Lvl3Gasoline, Lvl5Gasoline, Lvl6Gasoline, Lvl8Gasoline, Lvl24Gasoline,
                Lvl32Gasoline, Lvl34Gasoline, IndianSigns, BrasilSigns, SignBoard, SignBoard2,
                GreenTrees, SnowTrees, DustStorm, CarControllPAnel, HandBrake, LvlFailPanel, trn,
                TerrainTexture1, TerrainTexture2, TerrainTexture3, BlackSnowTexture, RockTexture,
                HardRockTexture, dirLight, DirLightCity, a, b, d, e, road, roadMat1, roadMat2,
                roadMat4, roadRock, Level1PickPositions, Level2PickPositions, Level3PickPositions,
                Level4PickPositions, Level5PickPositions, Level6PickPositions, Level7PickPositions,
                Level8PickPositions, Level21PickPositions, Level22PickPositions,
                Level23PickPositions, Level24PickPositions, Level25PickPositions,
                Level26PickPositions, Level27PickPositions, Level28PickPositions,
                Level29PickPositions, Level30PickPositions, CargoTruckMaterials,
                DumperTruckMaterials, ScaniaTruckMaterials, getLevel)

  // The looks of the map; a level calls one or two of them (a second overwrites what both set).
  void ChangeMaterialsForRocks();
  void ChangeMaterialsForSnow();
  void ChangeMaterialsForBLackSnow();
  void ChangeMaterialsForMud();
  void ChangeMaterialsForEvening();
  void ChangeMaterialsForNight();
  void ChangeMaterialsForGrass();
  void ChangeMaterialsForGrass2();
  void Last121to23();
  void LastTwoLevels();
  void ChangeMaterialsForOffRoad();
  // Marks the current level as completed (levels 10 and 20 under their "A" keys).
  void UnlockLevels();
  ENGINE_HANDLERS(ChangeMaterialsForRocks, ChangeMaterialsForSnow, ChangeMaterialsForBLackSnow,
                  ChangeMaterialsForMud, ChangeMaterialsForEvening, ChangeMaterialsForNight,
                  ChangeMaterialsForGrass, ChangeMaterialsForGrass2, Last121to23, LastTwoLevels,
                  ChangeMaterialsForOffRoad, UnlockLevels)

  // First frame: dresses the map for the saved level and moves to its start.
  void Start() override;
  // Every frame: a granted revive puts the truck back; the fail objects' debounce guard is cleared.
  void Update() override;

 private:
  void ApplyPreset(const LevelPreset& preset);
  void Revive();
  // Takes the world pose of target as this object's local pose.
  void MoveTo(const engine::GameObject& target);
  void SwitchOnChild(std::string_view childName);
};

}  // namespace game
