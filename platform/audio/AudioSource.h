#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"

namespace audio {

// Plays a clip through a group of a mixer. The play position runs on the
// unscaled clock (a paused game keeps its music) at `pitch` speed; a clip that
// is not looping stops at its end. Enabling the source (and first waking it)
// starts the clip when playOnAwake is set; disabling it stops it.
class AudioSource : public engine::Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  std::shared_ptr<AudioMixer> mixer;  // empty: straight to the speakers
  std::string outputGroup;            // a group of mixer, such as "Music"

  // From the start. Does nothing without a clip, or while the source is disabled
  // or its object inactive.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  double time() const { return time_; }
  void SetTime(double seconds);

  // Moves the play position on by seconds of the clip.
  void Advance(double seconds);
  // The amplitude factor heard now: volume times the group's gain; 0 while
  // muted or not playing.
  float OutputGain() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  ENGINE_FIELDS(clip, volume, pitch, loop, playOnAwake, mute, mixer, outputGroup)

 private:
  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
  double time_ = 0.0;
};

}  // namespace audio
