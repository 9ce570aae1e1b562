#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"

namespace window {

// The voices of the playing audio sources, mixed on the audio thread. The main
// thread syncs them from the sources once a frame (clip, loop, pitch, and the
// gain heard: volume times the mixer group's level in decibels); the audio
// thread renders them at their own pace. SDL2_mixer's chunks cannot change
// pitch or start mid-way, so sources are voices of this mixer, which adds
// itself to SDL2_mixer's output.
class VoiceMixer {
 public:
  // A clip's samples, copied once so the audio thread never reads game data.
  struct Samples {
    std::vector<float> data;  // interleaved
    int channels = 1;
    int rate = 44100;
    int frames() const { return static_cast<int>(data.size()) / channels; }
  };
  struct Voice {
    std::shared_ptr<const Samples> samples;
    std::weak_ptr<audio::AudioClip> clip;
    double position = 0.0;  // in the clip's frames
    float pitch = 1.0f;
    float gain = 0.0f;       // what the source asks for
    float heardGain = 0.0f;  // what the last buffer ended at (gain changes ramp, never click)
    bool loop = false;
    bool finished = false;
  };
  // How far the voice and its source may drift apart before the voice jumps
  // to the source's time (a restart, a seek).
  static constexpr double kResyncSeconds = 0.15;

  explicit VoiceMixer(int deviceRate = 44100) : deviceRate_(deviceRate) {}

  // Main thread: voices follow e's sources (active, enabled, playing or paused).
  void Sync(const engine::Engine& e);
  void Clear();
  // Audio thread: adds every voice into out (frames x 2 floats, left then right).
  void Mix(float* out, int frames);

  // Main thread: the volume of every sound but the music, and of all sound
  // (0 while the window is away, when the player asks for that); both 0..1.
  void SetVolumes(float effects, float master) {
    effectsVolume_ = effects;
    master_ = master;
  }

  std::size_t voiceCount() const;
  // The gain a source's voice plays at now (0 when it has none).
  float GainOf(const engine::Component& source) const;

 private:
  std::shared_ptr<const Samples> SamplesOf(const std::shared_ptr<audio::AudioClip>& clip);

  int deviceRate_;
  float effectsVolume_ = 1.0f, master_ = 1.0f;
  mutable std::mutex mutex_;
  std::map<const engine::Handle*, Voice> voices_;
  std::map<const audio::AudioClip*,
           std::pair<std::weak_ptr<audio::AudioClip>, std::shared_ptr<const Samples>>>
      samples_;
};

}  // namespace window
