/*
 * Holds the constant table of map looks and returns a row by its Id. Rows store pointers to
 * LevelManger members instead of materials or textures, so the table can be built at compile time,
 * and LevelManger::ApplyPreset reads the actual assets from its own object through them. A null
 * pointer or an empty optional leaves that part of the map alone.
 */
#include "game/level/LevelPreset.h"

#include <array>

namespace game {
namespace {

using L = LevelManger;

// Paint layers, sky, dirLight, DirLightCity, ambient, road material, weather child.
constexpr std::array<LevelPreset, LevelPreset::kCount> kPresets{{
    {LevelPreset::Rocks,
     "ChangeMaterialsForRocks",
     &L::RockTexture,
     &L::a,
     0.7f,
     0.7f,
     0.3f,
     &L::roadRock,
     {}},
    {LevelPreset::Snow, "ChangeMaterialsForSnow", &L::TerrainTexture2, &L::a, 0.2f, 0.1f, 0.2f,
     &L::roadMat2, "Snow"},
    {LevelPreset::BLackSnow, "ChangeMaterialsForBLackSnow", &L::BlackSnowTexture, &L::a, 0.4f, 0.4f,
     0.2f, &L::roadMat2, "Snow"},
    {LevelPreset::Mud,
     "ChangeMaterialsForMud",
     &L::HardRockTexture,
     &L::a,
     1.0f,
     1.0f,
     0.6f,
     &L::roadRock,
     {}},
    {LevelPreset::Evening, "ChangeMaterialsForEvening", nullptr, &L::e, 0.3f, 0.3f, 0.1f, nullptr,
     "Rain"},
    {LevelPreset::Night,
     "ChangeMaterialsForNight",
     nullptr,
     &L::d,
     0.2f,
     0.2f,
     0.1f,
     &L::roadMat1,
     {}},
    {LevelPreset::Grass,
     "ChangeMaterialsForGrass",
     &L::TerrainTexture1,
     nullptr,
     {},
     {},
     {},
     nullptr,
     {}},
    {LevelPreset::Grass2,
     "ChangeMaterialsForGrass2",
     &L::TerrainTexture3,
     &L::a,
     0.5f,
     0.5f,
     0.1f,
     &L::roadMat1,
     {}},
    {LevelPreset::Last121to23,
     "Last121to23",
     &L::TerrainTexture1,
     &L::b,
     0.7f,
     0.7f,
     0.7f,
     &L::roadMat4,
     {}},
    {LevelPreset::LastTwoLevels, "LastTwoLevels", &L::TerrainTexture1, &L::e, 0.3f, 0.3f, 0.1f,
     &L::roadMat4, "Rain", true},
    {LevelPreset::OffRoad,
     "ChangeMaterialsForOffRoad",
     nullptr,
     &L::b,
     0.7f,
     0.7f,
     0.7f,
     &L::roadMat4,
     {}},
}};

// Compares each row's id with its index, since Get looks rows up by position. Swapping the Snow
// and Mud rows, for instance, would put id 3 at index 1 and stop the build.
constexpr bool RowsInIdOrder() {
  for (std::size_t i = 0; i < kPresets.size(); ++i)
    if (kPresets[i].id != static_cast<LevelPreset::Id>(i)) return false;
  return true;
}
static_assert(RowsInIdOrder(), "the preset table must list its rows in Id order");

}  // namespace

const LevelPreset& LevelPreset::Get(Id id) {
  return kPresets.at(id);
}

}  // namespace game
