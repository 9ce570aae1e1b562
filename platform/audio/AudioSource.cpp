/*
 * Keeps the state and play position of one clip and works out its loudness. Update feeds the
 * frame's time, scaled by pitch, into Advance, which loops or stops at the clip's end. OutputGain
 * reads the state, so a paused or stopped source gives 0.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace audio {

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  state_ = State::Playing;
  time_ = 0.0;
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  time_ = 0.0;
}

void AudioSource::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::SetTime(double seconds) {
  const double end = clip ? clip->length() : 0.0;
  time_ = std::clamp(seconds, 0.0, end);
}

void AudioSource::Advance(double seconds) {
  if (state_ != State::Playing) return;
  const double end = clip ? clip->length() : 0.0;
  time_ += seconds;
  if (time_ < end) return;
  if (loop && end > 0) {
    // Keeps the overshoot: 2.25 s in a 2 s clip goes on at 0.25 s. The test for end > 0 keeps fmod
    // from dividing by zero.
    time_ = std::fmod(time_, end);
  } else {
    Stop();
  }
}

float AudioSource::OutputGain() const {
  if (mute || state_ != State::Playing) return 0.0f;
  const float group = mixer ? mixer->GroupGain(outputGroup) : 1.0f;
  return std::clamp(volume, 0.0f, 1.0f) * group;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Update() {
  // A negative pitch counts as 0 and holds the position still.
  Advance(gameObject().engine().unscaledDeltaTime() * std::max(pitch, 0.0f));
}

}  // namespace audio
