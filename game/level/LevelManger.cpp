/*
 * Dresses the map for the level saved under the Level key and puts its own object back on the
 * route after a revive. Start looks up the level's row once, runs its presets, which all pass
 * through ApplyPreset, then switches on the row's objects and takes the start pose. Update polls
 * the static OneChance and calls Revive, which finds the same row again through getLevel and
 * chooses a point by checkpointpick.
 */
#include "game/level/LevelManger.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/driving/LevelFail.h"
#include "game/driving/LevelFailCube.h"
#include "game/level/LevelPreset.h"
#include "game/level/LevelTable.h"
#include "game/level/ListEntry.h"
#include "game/level/ReviveLoadTable.h"
#include "game/state/Keys.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TerrainLayer.h"

namespace game {

// This and the ten methods below are separate functions because a level row holds its presets as
// parameterless member pointers (LevelTable::Preset), which cannot carry a preset id.
void LevelManger::ChangeMaterialsForRocks() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Rocks));
}
void LevelManger::ChangeMaterialsForSnow() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Snow));
}
void LevelManger::ChangeMaterialsForBLackSnow() {
  ApplyPreset(LevelPreset::Get(LevelPreset::BLackSnow));
}
void LevelManger::ChangeMaterialsForMud() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Mud));
}
void LevelManger::ChangeMaterialsForEvening() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Evening));
}
void LevelManger::ChangeMaterialsForNight() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Night));
}
void LevelManger::ChangeMaterialsForGrass() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Grass));
}
void LevelManger::ChangeMaterialsForGrass2() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Grass2));
}
void LevelManger::Last121to23() {
  ApplyPreset(LevelPreset::Get(LevelPreset::Last121to23));
}
void LevelManger::LastTwoLevels() {
  ApplyPreset(LevelPreset::Get(LevelPreset::LastTwoLevels));
}
void LevelManger::ChangeMaterialsForOffRoad() {
  ApplyPreset(LevelPreset::Get(LevelPreset::OffRoad));
}

// Writes only the parts the row holds. Paint layers go first; the road and weather step then runs
// either before the sky or after the ambient light, depending on roadAndWeatherFirst.
void LevelManger::ApplyPreset(const LevelPreset& preset) {
  auto roadAndWeather = [&] {
    if (preset.roadMaterial) {
      auto* renderer = road->GetComponent<render::MeshRenderer>();
      if (!renderer) throw std::runtime_error("LevelManger: the road object has no MeshRenderer");
      renderer->SetMaterial(this->*preset.roadMaterial);
    }
    // Children are only switched on here, so two presets with different weather children leave
    // both active.
    if (!preset.weatherChild.empty()) SwitchOnChild(preset.weatherChild);
  };

  if (preset.paintLayers) {
    // A fresh layer per texture; the terrain keeps its paint, so layer i shows where layer i did.
    std::vector<std::shared_ptr<render::TerrainLayer>> layers;
    // A null texture still gets its own call, under an empty name; skipping it would shift the
    // later layers down one index.
    for (const auto& texture : this->*preset.paintLayers)
      layers.push_back(render::TerrainLayer::Create(texture ? texture->name : "", texture));
    trn->SetLayers(std::move(layers));
  }
  if (preset.roadAndWeatherFirst) roadAndWeather();
  if (preset.sky) render::RenderSettings::Current().skybox = this->*preset.sky;
  // The optional is tested for holding a value, so a row's 0 would be applied; only an empty entry
  // keeps the light as it is.
  if (preset.dirLight) dirLight->intensity = *preset.dirLight;
  if (preset.dirLightCity) DirLightCity->intensity = *preset.dirLightCity;
  if (preset.ambient) render::RenderSettings::Current().ambientIntensity = *preset.ambient;
  if (!preset.roadAndWeatherFirst) roadAndWeather();
}

void LevelManger::SwitchOnChild(std::string_view childName) {
  engine::Transform* child = transform().Find(childName);
  if (!child) {
    throw std::runtime_error("LevelManger: the level director's object has no child named \"" +
                             std::string(childName) + "\"");
  }
  child->gameObject().SetActive(true);
}

void LevelManger::MoveTo(const engine::GameObject& target) {
  // The world pose becomes a local one, so the object lands on target only while its parents add
  // no transform of their own.
  transform().SetLocalPosition(target.transform().position());
  transform().SetLocalRotation(target.transform().rotation());
}

void LevelManger::Start() {
  // OneChance and checkpointpick are static and not tied to this object, so they are reset before
  // a new level can see an earlier one's grant or checkpoint count. The time scale is reset
  // because completing a level leaves it at 0.
  OneChance = 0;
  engine::Time::SetTimeScale(1);
  checkpointpick = 0;
  // The cargo screen comes first; leaving it shows the driving controls again.
  CarControllPAnel->SetActive(false);
  HandBrake->SetActive(false);
  getLevel = engine::Prefs::GetInt(keys::Level);

  const LevelTable::Row* row = LevelTable::Find(getLevel);
  if (!row) return;  // the map stays as authored
  for (LevelTable::Preset preset : row->presets)
    if (preset) (this->*preset)();
  (this->*row->group)->SetActive(true);
  for (LevelTable::Object fuel : row->fuelSets)
    if (fuel) (this->*fuel)->SetActive(true);
  for (LevelTable::Object sign : row->signs)
    if (sign) (this->*sign)->SetActive(true);
  MoveTo(*(this->*row->start));
}

void LevelManger::Update() {
  if (OneChance == 1) Revive();
  // Debounces the fail objects' contacts and the fail zones' entries within one frame only,
  // so that a fail after a revive can still end the level.
  LevelFail::adFlag = false;
  LevelFailCube::adFlag = false;
}

void LevelManger::Revive() {
  LvlFailPanel->SetActive(false);
  engine::Time::SetTimeScale(1);

  const int car = engine::Prefs::GetInt(keys::Car);
  const LevelTable::Row* level = LevelTable::Find(getLevel);
  const ReviveLoadTable::Row* load = ReviveLoadTable::Find(car);
  // Without a row for both the level and the truck nothing is swapped or moved, yet the grant is
  // still used up.
  if (level && load) {
    // The tanker's row has no picked index, so it skips the swap but is still moved below.
    if (load->pickedIndex) {
      const int k = *load->pickedIndex;
      if (k >= 0 && k < ReviveLoadTable::kItems) {
        ObjectList& pairs = this->*load->pairs;
        // Item 3 hides entry 6 and shows entry 7.
        ListEntry(pairs, 2 * k, load->pairsName)->SetActive(false);
        ListEntry(pairs, 2 * k + 1, load->pairsName)->SetActive(true);
      }
    }
    // Back to the last checkpoint passed; before the first one, back to the level's start, and
    // past the end of the list, the list's last point.
    ObjectList& picks = this->*level->pickPositions;
    if (checkpointpick < 1 || picks.empty()) {
      MoveTo(*(this->*level->start));
    } else {
      // With five points, checkpointpick 3 gives entry 2, and 8 gives min(7, 4) = 4. The test
      // above keeps both subtractions from going below zero, which would wrap in an unsigned type.
      const std::size_t entry = std::min<std::size_t>(checkpointpick - 1, picks.size() - 1);
      MoveTo(*picks[entry]);
    }
  }
  // Cleared even when no row was found; otherwise Update would call Revive on every frame.
  OneChance = 0;
}

void LevelManger::UnlockLevels() {
  const LevelTable::Row* row = LevelTable::Find(getLevel);
  if (!row) return;
  // Rows with unlockMarkA get their mark under a different key from the plain numbered one that
  // gamemanag::levelcomplete writes.
  engine::Prefs::SetInt(
      row->unlockMarkA ? keys::LevelMarkA(getLevel) : keys::Numbered(keys::Level, getLevel), 1);
}

}  // namespace game
