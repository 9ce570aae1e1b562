/*
 * Keeps a decibel level under each parameter name and a map from groups to the parameter that sets
 * their level. ExposeParameter fills both, SetFloat and ClearFloat change the level, and GroupGain
 * follows a group to its parameter and converts the level to a factor.
 */
#include "platform/audio/AudioMixer.h"

#include <stdexcept>

#include "platform/audio/Decibels.h"

namespace audio {

void AudioMixer::ExposeParameter(std::string parameter, float db, std::string group) {
  if (parameter.empty()) {
    throw std::invalid_argument("mixer \"" + name + "\" cannot expose a parameter without a name");
  }
  // Copies parameter, so it has to come before the move below. Naming a group again points it at
  // the new parameter.
  if (!group.empty()) groupParameter_.insert_or_assign(std::move(group), parameter);
  // Exposing a parameter again resets both its current level and the one ClearFloat returns to.
  parameters_.insert_or_assign(std::move(parameter), Parameter{db, db});
}

bool AudioMixer::HasParameter(std::string_view parameter) const {
  return parameters_.contains(parameter);
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  it->second.value = db;
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  db = it->second.value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  it->second.value = it->second.initial;
  return true;
}

float AudioMixer::GroupGain(std::string_view group) const {
  auto g = groupParameter_.find(group);
  if (g == groupParameter_.end()) return 1.0f;
  float db = 0.0f;
  GetFloat(g->second, db);
  return DbToLinear(db);
}

}  // namespace audio
