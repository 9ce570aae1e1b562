#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace audio {

// A mixer of named output groups whose levels are exposed parameters in
// decibels (kSilenceDb silences a group). A scene exposes "Music" for the music
// group; the game sets it to -80 or 0.
class AudioMixer {
 public:
  std::string name;

  AudioMixer() = default;
  explicit AudioMixer(std::string name) : name(std::move(name)) {}
  static std::shared_ptr<AudioMixer> Create(std::string name) {
    return std::make_shared<AudioMixer>(std::move(name));
  }

  // Exposes parameter at db as the level of group (when one is named).
  void ExposeParameter(std::string parameter, float db = 0.0f, std::string group = {});
  bool HasParameter(std::string_view parameter) const;

  // False, and nothing changes, for a parameter that is not exposed.
  bool SetFloat(std::string_view parameter, float db);
  bool GetFloat(std::string_view parameter, float& db) const;
  // Back to the level it was exposed at; false for an unknown parameter.
  bool ClearFloat(std::string_view parameter);

  // The amplitude factor of a group: its parameter's level, or 1 for a group
  // that has none (or for no group).
  float GroupGain(std::string_view group) const;

 private:
  struct Parameter {
    float initial = 0.0f;
    float value = 0.0f;
  };
  std::map<std::string, Parameter, std::less<>> parameters_;
  std::map<std::string, std::string, std::less<>> groupParameter_;
};

}  // namespace audio
