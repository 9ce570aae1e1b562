/*
 * Plays audio sources as resampled stereo voices. Sync copies each source's settings into a voice
 * keyed by its handle and drops voices whose source no longer plays, while Mix moves the positions
 * on and adds the sound to the output. One mutex guards the voices and the sample copies between
 * the two threads.
 */
#include "platform/window/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/AudioSource.h"

namespace window {

// Sync calls this with the mutex already held, so it must not lock it again.
std::shared_ptr<const VoiceMixer::Samples> VoiceMixer::SamplesOf(
    const std::shared_ptr<audio::AudioClip>& clip) {
  auto& [source, samples] = samples_[clip.get()];
  const std::vector<float>& data = clip->samples();
  if (samples && source.lock() == clip && samples->data.size() == data.size()) return samples;
  auto s = std::make_shared<Samples>();
  s->data = data;
  s->channels = clip->channels();
  s->rate = clip->sampleRate();
  source = clip;
  samples = s;
  return samples;
}

void VoiceMixer::Sync(const engine::Engine& e) {
  std::set<const engine::Handle*> seen;
  std::lock_guard lock(mutex_);
  for (audio::AudioSource* s : e.FindObjectsOfType<audio::AudioSource>()) {
    if (!s->enabled() || !s->clip || !(s->isPlaying() || s->isPaused())) continue;
    const engine::Handle* key = s->handle().get();
    seen.insert(key);
    Voice& v = voices_[key];
    // A voice just made has no clip, so it counts as new and gets its samples before they are read
    // below.
    const bool newClip = v.clip.lock() != s->clip;
    if (newClip) {
      v.samples = SamplesOf(s->clip);
      v.clip = s->clip;
    }
    const double rate = v.samples->rate;
    const double length = v.samples->frames() / rate;
    double drift = std::abs(v.position / rate - s->time());
    // Round a loop the short way counts: with a length of 2 s, a voice at 1.95 and a source at
    // 0.02 are 0.07 apart, not 1.93, so there is no jump.
    if (s->loop && length > 0) drift = std::min(drift, length - std::fmod(drift, length));
    if (newClip || drift > kResyncSeconds) {
      v.position = s->time() * rate;
      v.finished = false;
      v.heardGain = newClip ? 0.0f : v.heardGain;
    }
    v.loop = s->loop;
    // A negative pitch becomes 0, so positions never run backwards out of the data.
    v.pitch = std::max(s->pitch, 0.0f);
    // The player's effects volume covers every sound but the music.
    const float share = s->outputGroup == "Music" ? 1.0f : effectsVolume_;
    // A pause only sets the target gain to 0: Mix fades over one buffer, then holds the position.
    v.gain = s->isPaused() ? 0.0f : s->OutputGain() * share * master_;
  }
  std::erase_if(voices_, [&](const auto& kv) { return !seen.contains(kv.first); });
  std::erase_if(samples_, [](const auto& kv) { return kv.second.first.expired(); });
}

void VoiceMixer::Clear() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

void VoiceMixer::Mix(float* out, int frames) {
  std::lock_guard lock(mutex_);
  for (auto& [key, v] : voices_) {
    const Samples& s = *v.samples;
    const int n = s.frames();
    if (n == 0 || v.finished) continue;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device moves 0.5.
    const double step = v.pitch * s.rate / deviceRate_;
    const float from = v.heardGain, to = v.gain;
    if (from == 0.0f && to == 0.0f) {  // paused or silent: time stands still
      continue;
    }
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.loop) {
          v.finished = true;
          break;
        }
        // The remainder keeps the fraction, so the loop stays in time: 100.5 in 100 frames becomes
        // 0.5.
        v.position = std::fmod(v.position, n);
      }
      const int at = static_cast<int>(v.position);
      const float frac = static_cast<float>(v.position - at);
      // Past the last frame, a loop blends into its first frame and a single play holds the last.
      const int next = at + 1 < n ? at + 1 : (v.loop ? 0 : at);
      // Over 4 frames from 0 to 1 the gain runs 0.25, 0.5, 0.75, 1, ending exactly at the target.
      const float g = from + (to - from) * (static_cast<float>(i + 1) / frames);
      for (int c = 0; c < 2; ++c) {
        // A mono clip feeds both sides, and channels beyond the second are not heard.
        const int ch = std::min(c, s.channels - 1);
        const float a = s.data[static_cast<std::size_t>(at) * s.channels + ch];
        const float b = s.data[static_cast<std::size_t>(next) * s.channels + ch];
        out[i * 2 + c] += (a + (b - a) * frac) * g;
      }
      v.position += step;
    }
    v.heardGain = to;
  }
}

std::size_t VoiceMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

// This is the target from the last Sync, not the ramped gain.
float VoiceMixer::GainOf(const engine::Component& source) const {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(source.handle().get());
  return it == voices_.end() ? 0.0f : it->second.gain;
}

}  // namespace window
