// The level director's set-up: the level table, the presets' looks, levels outside 1 to 30, and
// the completion marks of its own unlock handler.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelScene.h"
#include "game/state/Keys.h"
#include "platform/render/Light.h"
#include "platform/render/Terrain.h"

namespace level_test {
namespace {

using game::LevelManger;
namespace keys = game::keys;

// The target's world position is compared with the director's local one. The director has no
// parent, so its local position is also its world position, while a start object sits under a
// parent moved 100 along x. For levelPositionOne, local (3, 0.5, -2), the director has to stand at
// (103, 0.5, -2).
void ExpectAt(const GameObject& director, const GameObject& target, const std::string& what) {
  const Vec3 p = director.transform().localPosition();
  const Vec3 want = target.transform().position();
  EXPECT_NEAR(p.x, want.x, 1e-4) << what;
  EXPECT_NEAR(p.y, want.y, 1e-4) << what;
  EXPECT_NEAR(p.z, want.z, 1e-4) << what;
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // dropped. Equal unit quaternions then give 1.
  const float dot =
      std::abs(glm::dot(director.transform().localRotation(), target.transform().rotation()));
  EXPECT_NEAR(dot, 1.0f, 1e-4) << what << ": rotation";
}

// A level's row as the level table gives it.
struct LevelCase {
  // The number stored under keys::Level before the set-up runs; it also names the generated test.
  int level;
  // Name of the object whose pose the director takes. It need not match the level number: level 9
  // starts at levelPositionOne and level 28 at LevelPosition37.
  const char* start;
  const char* group;
  // Empty where the level has no fuel set of its own to switch on, as in level 4; level 24 has
  // two.
  std::vector<std::string> fuelSets;
  std::vector<std::string> signs;
  // The list's name without an index; the test appends "0" to reach the first entry.
  const char* pickList;
};

// Levels 9 to 20 run over the eight routes again: level 20 uses the start, group and pick list of
// level 4, but its own signs and scenery. Levels 21 to 30 have their own groups and no signs. The
// order of names inside a row doesn't matter, because the test sorts them before comparing.
const LevelCase kLevels[] = {
    {1,
     "levelPositionOne",
     "Level1Objects",
     {"Lvl1Gasoline"},
     {"IndianSigns", "SignBoard", "DustStorm"},
     "Level1PickPositions"},
    {2,
     "levelPositionTwo",
     "Level2Objects",
     {"Lvl2Gasoline"},
     {"IndianSigns", "SignBoard", "DustStorm"},
     "Level2PickPositions"},
    {3,
     "levelPositionThree",
     "Level3Objects",
     {"Lvl3Gasoline"},
     {"IndianSigns", "SignBoard2", "SnowTrees"},
     "Level3PickPositions"},
    {4,
     "levelPositionFour",
     "Level4Objects",
     {},
     {"IndianSigns", "SignBoard2", "SnowTrees"},
     "Level4PickPositions"},
    {5,
     "levelPositionFive",
     "Level5Objects",
     {"Lvl5Gasoline"},
     {"IndianSigns", "SignBoard", "DustStorm"},
     "Level5PickPositions"},
    {6,
     "levelPositionSix",
     "Level6Objects",
     {"Lvl6Gasoline"},
     {"IndianSigns", "SignBoard2", "DustStorm"},
     "Level6PickPositions"},
    {7,
     "levelPositionSeven",
     "Level7Objects",
     {},
     {"IndianSigns", "SignBoard", "SnowTrees"},
     "Level7PickPositions"},
    {8,
     "levelPositionEight",
     "Level8Objects",
     {"Lvl8Gasoline"},
     {"IndianSigns", "SignBoard", "SnowTrees", "DustStorm"},
     "Level8PickPositions"},
    {9,
     "levelPositionOne",
     "Level1Objects",
     {"Lvl1Gasoline"},
     {"IndianSigns", "SignBoard"},
     "Level1PickPositions"},
    {10,
     "levelPositionTwo",
     "Level2Objects",
     {"Lvl2Gasoline"},
     {"IndianSigns", "SignBoard", "DustStorm"},
     "Level2PickPositions"},
    {11,
     "levelPositionThree",
     "Level3Objects",
     {"Lvl3Gasoline"},
     {"BrasilSigns", "SignBoard2", "GreenTrees"},
     "Level3PickPositions"},
    {12,
     "levelPositionFour",
     "Level4Objects",
     {},
     {"BrasilSigns", "SignBoard2", "GreenTrees"},
     "Level4PickPositions"},
    {13,
     "levelPositionFive",
     "Level5Objects",
     {"Lvl5Gasoline"},
     {"BrasilSigns", "SignBoard", "GreenTrees"},
     "Level5PickPositions"},
    {14,
     "levelPositionSix",
     "Level6Objects",
     {"Lvl6Gasoline"},
     {"BrasilSigns", "SignBoard2", "SnowTrees"},
     "Level6PickPositions"},
    {15,
     "levelPositionSeven",
     "Level7Objects",
     {},
     {"BrasilSigns", "SignBoard", "GreenTrees"},
     "Level7PickPositions"},
    {16,
     "levelPositionEight",
     "Level8Objects",
     {"Lvl8Gasoline"},
     {"BrasilSigns", "SignBoard", "GreenTrees"},
     "Level8PickPositions"},
    {17,
     "levelPositionOne",
     "Level1Objects",
     {"Lvl1Gasoline"},
     {"BrasilSigns", "SignBoard", "SnowTrees"},
     "Level1PickPositions"},
    {18,
     "levelPositionTwo",
     "Level2Objects",
     {"Lvl2Gasoline"},
     {"BrasilSigns", "SignBoard", "SnowTrees"},
     "Level2PickPositions"},
    {19,
     "levelPositionThree",
     "Level3Objects",
     {"Lvl3Gasoline"},
     {"BrasilSigns", "SignBoard2", "SnowTrees"},
     "Level3PickPositions"},
    {20,
     "levelPositionFour",
     "Level4Objects",
     {},
     {"BrasilSigns", "SignBoard2", "GreenTrees"},
     "Level4PickPositions"},
    {21, "LevelPosition21", "Level21Objects", {}, {}, "Level21PickPositions"},
    {22, "LevelPosition22", "Level22Objects", {"Lvl32Gasoline"}, {}, "Level22PickPositions"},
    {23, "LevelPosition23", "Level23Objects", {}, {}, "Level23PickPositions"},
    {24,
     "LevelPosition24",
     "Level24Objects",
     {"Lvl34Gasoline", "Lvl24Gasoline"},
     {},
     "Level24PickPositions"},
    {25, "LevelPosition25", "Level25Objects", {}, {}, "Level25PickPositions"},
    {26, "LevelPosition26", "Level26Objects", {}, {}, "Level26PickPositions"},
    {27, "LevelPosition27", "Level27Objects", {"Lvl32Gasoline"}, {}, "Level27PickPositions"},
    {28, "LevelPosition37", "Level28Objects", {}, {}, "Level28PickPositions"},
    {29, "LevelPosition29", "Level29Objects", {"Lvl24Gasoline"}, {}, "Level29PickPositions"},
    {30, "LevelPosition30", "Level30Objects", {}, {}, "Level30PickPositions"},
};

// Each row becomes a separate test with its own scene, so a failing level doesn't hide the ones
// after it.
class LevelTableTest : public ::testing::TestWithParam<LevelCase> {};

// Runs in two stages on one scene: the first frame carries out the set-up for the stored level,
// then a later frame carries out a revive on the same route. The second stage relies on the
// counters the first has brought back to 0.
TEST_P(LevelTableTest, SwitchesOnItsObjectsAndStartsAtItsStartObject) {
  const LevelCase& c = GetParam();
  LevelScene scene({});
  // The scene is already built at this point, but the director's set-up waits for the first frame,
  // so the level has to be stored before that frame.
  engine::Prefs::SetInt(keys::Level, c.level);
  // Left over from an earlier level: the set-up clears them.
  LevelManger::OneChance = 1;
  // Both counters are static members and outlive a scene. Non-zero values here give the later
  // checks for 0 something to prove.
  LevelManger::checkpointpick = 4;
  // The set-up has to run even with the game clock stopped, and has to bring the scale back to 1.
  engine::Time::SetTimeScale(0);
  scene.Frames(1);

  // The expected list is the full set of names, so an object wrongly left on fails the test just
  // as a missing one does. Level 8 expects six names: its group, one fuel set and four signs and
  // scenery objects.
  std::vector<std::string> expected{c.group};
  expected.insert(expected.end(), c.fuelSets.begin(), c.fuelSets.end());
  expected.insert(expected.end(), c.signs.begin(), c.signs.end());
  std::vector<std::string> on = scene.ActiveAmong(LevelScene::SwitchedByLevel());
  // Both lists are sorted because vectors compare element by element. Level 24's row names
  // Lvl34Gasoline before Lvl24Gasoline, while ActiveAmong reports them the other way round.
  std::sort(expected.begin(), expected.end());
  std::sort(on.begin(), on.end());
  EXPECT_EQ(on, expected);
  ExpectAt(scene.Obj("LevelManger"), scene.Obj(c.start), c.start);
  EXPECT_EQ(scene.director->getLevel, c.level);
  EXPECT_EQ(LevelManger::OneChance, 0);
  EXPECT_EQ(LevelManger::checkpointpick, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
  // The scene builds this panel and the hand brake switched on, so finding them off shows that the
  // set-up did it.
  EXPECT_FALSE(scene.Active("CarControllPAnel"));
  EXPECT_FALSE(scene.Active("HandBrake"));

  // The same route's revive points: one crossing puts the director at the list's first entry.
  engine::Prefs::SetInt(keys::Car, 4);
  // The counter starts at 1 and the list at 0, so a count of 1 has to lead to entry 0. OneChance
  // is raised again because the set-up has just cleared it.
  LevelManger::checkpointpick = 1;
  LevelManger::OneChance = 1;
  scene.Frames(1);
  // Pick objects carry marker numbers that no start object has, so a director still standing at
  // its start can't pass. For level 1 the entry is marker 19, at (57, 9.5, -38).
  ExpectAt(scene.Obj("LevelManger"), scene.Obj(std::string(c.pickList) + "0"), c.pickList);
}

// A suite instance takes its rows from kLevels, so a level added there is tested without further
// code.
INSTANTIATE_TEST_SUITE_P(AllThirty, LevelTableTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           // Test names must be unique and made of letters and digits, so the
                           // level number serves: level 17 is reported as Level17 and not by its
                           // index, 16.
                           return "Level" + std::to_string(info.param.level);
                         });

// Tries the numbers just beyond both ends of the table, 0 and 31, and a negative one, each in a
// fresh scene.
TEST(LevelOutsideTheTable, LeavesTheMapAndTheDirectorAsAuthored) {
  for (int level : {0, 31, -2}) {
    LevelScene scene({});
    engine::Prefs::SetInt(keys::Level, level);
    // The second frame would show a change that comes only after the set-up's own frame.
    scene.Frames(2);
    EXPECT_TRUE(scene.ActiveAmong(LevelScene::SwitchedByLevel()).empty()) << level;
    const Vec3 p = scene.Obj("LevelManger").transform().localPosition();
    // Compared exactly, without a tolerance, since a director that was never moved keeps the very
    // same floats.
    EXPECT_EQ(p, kDirectorAuthored) << level;
    EXPECT_EQ(scene.director->trn->terrainLayers.at(0)->name, "authoredLayer") << level;
    EXPECT_EQ(render::RenderSettings::Current().skybox->name, "authoredSky") << level;
    EXPECT_FALSE(scene.Active("Snow") || scene.Active("Rain")) << level;
    // The rest of the set-up still runs.
    EXPECT_FALSE(scene.Active("CarControllPAnel")) << level;
    // The stored number is kept as it is, not clamped into the table's range: 31 stays 31.
    EXPECT_EQ(scene.director->getLevel, level);
  }
}

// What a preset or a pair of them leaves: paint set, sky, lights, ambient, road, weather.
struct Look {
  // The word "authored" is no texture set; it makes ExpectLook look for the single layer the scene
  // was built with.
  const char* paint;  // a texture set, or "authored"
  const char* sky;
  float dirLight;
  // Held apart from dirLight because a preset can give the two lights different values: the snow
  // preset sets 0.2 and 0.1.
  float dirLightCity;
  float ambient;
  const char* road;
  bool snow;
  bool rain;
};
// These are 0.55 and 0.95, values that no preset row here sets, so a light or ambient level left
// alone can't be mistaken for one a preset chose.
constexpr float kL = kAuthoredLight;
constexpr float kA = kAuthoredAmbient;

// Compares the whole look, including the parts a preset should leave alone. A failed size check
// ends only this helper; the calling test goes on to its next row.
void ExpectLook(const LevelScene& scene, const Look& look, const std::string& what) {
  const auto& layers = scene.director->trn->terrainLayers;
  if (std::string(look.paint) == "authored") {
    ASSERT_EQ(layers.size(), 1u) << what;
    EXPECT_EQ(layers[0]->name, "authoredLayer") << what;
  } else {
    // Textures are compared as shared pointers, layer by layer and in order, so an equal-looking
    // copy would not pass. The sizes must match first, or the loop could index past the layers.
    const auto& set = scene.TextureSet(look.paint);
    ASSERT_EQ(layers.size(), set.size()) << what;
    for (std::size_t i = 0; i < set.size(); ++i)
      EXPECT_EQ(layers[i]->diffuseTexture, set[i]) << what;
  }
  EXPECT_EQ(render::RenderSettings::Current().skybox->name, look.sky) << what;
  EXPECT_FLOAT_EQ(scene.director->dirLight->intensity, look.dirLight) << what;
  EXPECT_FLOAT_EQ(scene.director->DirLightCity->intensity, look.dirLightCity) << what;
  EXPECT_FLOAT_EQ(render::RenderSettings::Current().ambientIntensity, look.ambient) << what;
  // Read from the object registered as "road", not from the director's field, so the answer still
  // concerns the original road after a test has swapped that field.
  EXPECT_EQ(scene.Obj("road").GetComponent<render::MeshRenderer>()->material()->name, look.road)
      << what;
  // Obj looks the child up in the scene's own map, so it is still found under "Snow" or "Rain"
  // after a test has renamed it.
  EXPECT_EQ(scene.Active("Snow"), look.snow) << what;
  EXPECT_EQ(scene.Active("Rain"), look.rain) << what;
}

// Calls each preset directly through a member pointer. Authored values in a row mark what the
// preset must not touch: the grass row differs from the untouched scene only in its paint.
TEST(Presets, EachSetsOnlyWhatItsRowHolds) {
  const std::pair<void (LevelManger::*)(), Look> presets[] = {
      {&LevelManger::ChangeMaterialsForRocks,
       {"RockTexture", "a", 0.7f, 0.7f, 0.3f, "roadRock", false, false}},
      {&LevelManger::ChangeMaterialsForSnow,
       {"TerrainTexture2", "a", 0.2f, 0.1f, 0.2f, "roadMat2", true, false}},
      {&LevelManger::ChangeMaterialsForBLackSnow,
       {"BlackSnowTexture", "a", 0.4f, 0.4f, 0.2f, "roadMat2", true, false}},
      {&LevelManger::ChangeMaterialsForMud,
       {"HardRockTexture", "a", 1.0f, 1.0f, 0.6f, "roadRock", false, false}},
      {&LevelManger::ChangeMaterialsForEvening,
       {"authored", "e", 0.3f, 0.3f, 0.1f, "authoredRoad", false, true}},
      {&LevelManger::ChangeMaterialsForNight,
       {"authored", "d", 0.2f, 0.2f, 0.1f, "roadMat1", false, false}},
      {&LevelManger::ChangeMaterialsForGrass,
       {"TerrainTexture1", "authoredSky", kL, kL, kA, "authoredRoad", false, false}},
      {&LevelManger::ChangeMaterialsForGrass2,
       {"TerrainTexture3", "a", 0.5f, 0.5f, 0.1f, "roadMat1", false, false}},
      {&LevelManger::Last121to23,
       {"TerrainTexture1", "b", 0.7f, 0.7f, 0.7f, "roadMat4", false, false}},
      {&LevelManger::LastTwoLevels,
       {"TerrainTexture1", "e", 0.3f, 0.3f, 0.1f, "roadMat4", false, true}},
      {&LevelManger::ChangeMaterialsForOffRoad,
       {"authored", "b", 0.7f, 0.7f, 0.7f, "roadMat4", false, false}},
  };
  // Counts rows from 0 for the failure text, so "preset 4" is the evening row.
  int n = 0;
  for (const auto& [preset, look] : presets) {
    // A new scene for each preset; otherwise the settings of the one before would show up in the
    // authored columns.
    LevelScene scene({});
    scene.Frames(1);  // "Level" 0: the map stays as authored until the preset runs
    (scene.director->*preset)();
    ExpectLook(scene, look, "preset " + std::to_string(n++));
  }
}

// Here the presets run through the set-up of a real level. Level 7 shows the mix: black snow's
// paint and falling snow remain, while sky, lights, ambient and road are those of the night
// preset.
TEST(Presets, ASecondPresetOverwritesWhatBothSetAndKeepsTheRest) {
  const std::pair<int, Look> levels[] = {
      // Evening's rain stays under the snow preset's day sky.
      {17, {"TerrainTexture2", "a", 0.2f, 0.1f, 0.2f, "roadMat2", true, true}},
      // Neither night setting survives.
      {18, {"BlackSnowTexture", "a", 0.4f, 0.4f, 0.2f, "roadMat2", true, false}},
      {19, {"TerrainTexture2", "a", 0.2f, 0.1f, 0.2f, "roadMat2", true, false}},
      {20, {"TerrainTexture3", "a", 0.5f, 0.5f, 0.1f, "roadMat1", false, true}},
      {7, {"BlackSnowTexture", "d", 0.2f, 0.2f, 0.1f, "roadMat1", true, false}},
      {16, {"TerrainTexture1", "e", 0.3f, 0.3f, 0.1f, "authoredRoad", false, true}},
      // Only the paint layers change.
      {11, {"TerrainTexture1", "authoredSky", kL, kL, kA, "authoredRoad", false, false}},
      {29, {"TerrainTexture1", "e", 0.3f, 0.3f, 0.1f, "roadMat4", false, true}},
  };
  for (const auto& [level, look] : levels) {
    LevelScene scene({});
    engine::Prefs::SetInt(keys::Level, level);
    scene.Frames(1);
    ExpectLook(scene, look, "level " + std::to_string(level));
  }
}

// A preset that faults part-way keeps what it set before the fault: the weather child comes
// last, except in LastTwoLevels, whose road and rain come before its sky and lights.
TEST(Presets, SetTheirPartsInOrder) {
  // A fault is provoked in one of two ways: the weather child can't be found by name, or the road
  // object has no renderer to take a material.
  struct Case {
    const char* what;
    void (LevelManger::*preset)();
    const char* missingChild;  // renamed away, or nullptr
    bool bareRoad;             // the road object has no renderer
    Look before;               // what the preset had set when it faulted
  };
  // The look left behind gives away the order. Rocks on a bare road has already changed paint,
  // sky, lights and ambient when it faults, while LastTwoLevels on a bare road has changed only
  // the paint. Without its rain, LastTwoLevels also gets as far as the road.
  const Case cases[] = {
      {"Evening without its rain",
       &LevelManger::ChangeMaterialsForEvening,
       "Rain",
       false,
       {"authored", "e", 0.3f, 0.3f, 0.1f, "authoredRoad", false, false}},
      {"Snow without its snow",
       &LevelManger::ChangeMaterialsForSnow,
       "Snow",
       false,
       {"TerrainTexture2", "a", 0.2f, 0.1f, 0.2f, "roadMat2", false, false}},
      {"Rocks on a bare road",
       &LevelManger::ChangeMaterialsForRocks,
       nullptr,
       true,
       {"RockTexture", "a", 0.7f, 0.7f, 0.3f, "authoredRoad", false, false}},
      {"LastTwoLevels without its rain",
       &LevelManger::LastTwoLevels,
       "Rain",
       false,
       {"TerrainTexture1", "authoredSky", kL, kL, kA, "roadMat4", false, false}},
      {"LastTwoLevels on a bare road",
       &LevelManger::LastTwoLevels,
       nullptr,
       true,
       {"TerrainTexture1", "authoredSky", kL, kL, kA, "authoredRoad", false, false}},
  };
  for (const Case& c : cases) {
    LevelScene scene({});
    scene.Frames(1);  // "Level" 0: the map stays as authored until the preset runs
    if (c.missingChild) scene.Obj(c.missingChild).name = "gone";
    // Only the director's reference is swapped. The original road stays in the scene with its
    // authored material, which is what ExpectLook then reads.
    if (c.bareRoad) scene.director->road = scene.engine.CreateObject("bare road");
    // The preset is called by the test and not from an engine callback, so the exception arrives
    // here instead of becoming a " failed: " log line, and the scene's closing check still holds.
    EXPECT_THROW((scene.director->*c.preset)(), std::runtime_error) << c.what;
    ExpectLook(scene, c.before, c.what);
  }
}

// Each case lists the keys that should hold 1 afterwards. Levels 10 and 20 mark only the key with
// the A, and levels outside 1 to 30 mark nothing.
TEST(UnlockLevels, MarksTheLevelAndUsesTheAKeysForTenAndTwenty) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {7, {"Level7"}},    {1, {"Level1"}}, {30, {"Level30"}}, {10, {"Level10A"}},
      {20, {"Level20A"}}, {0, {}},         {31, {}},
  };
  for (const auto& [level, written] : cases) {
    LevelScene scene({});
    engine::Prefs::SetInt(keys::Level, level);
    scene.Frames(1);
    scene.director->UnlockLevels();
    // Goes through both key forms of all thirty levels, 60 keys a case, so a stray mark shows as
    // well as a missing one. For level 10, Level10A must read 1 and Level10 must read 0.
    for (int n = 1; n <= 30; ++n) {
      for (const std::string& key : {keys::Numbered(keys::Level, n), keys::LevelMarkA(n)}) {
        const bool want = std::find(written.begin(), written.end(), key) != written.end();
        EXPECT_EQ(engine::Prefs::GetInt(key), want ? 1 : 0) << "level " << level << ", " << key;
      }
    }
  }
}

}  // namespace
}  // namespace level_test
