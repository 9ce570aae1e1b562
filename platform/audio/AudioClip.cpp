/*
 * Holds a clip's interleaved samples and fills them from its generator on demand. Create turns a
 * length in seconds into frames, the constructor checks the format, and samples() calls Generate
 * while the buffer is empty. SetSamples puts ready-made samples in place instead, which keeps
 * samples() from running the generator.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace audio {

AudioClip::AudioClip(std::string n, int frames, int channels, int sampleRate, Generator g)
    : name(std::move(n)),
      generator(std::move(g)),
      frames_(frames),
      channels_(channels),
      sampleRate_(sampleRate) {
  if (frames < 0 || (channels != 1 && channels != 2) || sampleRate <= 0) {
    // The message uses the member name, since the parameter n has been moved from.
    throw std::invalid_argument("audio clip \"" + name +
                                "\" needs a frame count of 0 or more, 1 "
                                "or 2 channels and a positive sample rate, not " +
                                std::to_string(frames) + ", " + std::to_string(channels) + " and " +
                                std::to_string(sampleRate));
  }
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, double seconds, int channels,
                                             int sampleRate, Generator generator) {
  // Rounded, so that a product a hair under a whole number does not lose a frame; 0.5 s at 44100
  // gives 22050.
  const auto frames = static_cast<int>(std::lround(seconds * sampleRate));
  return std::make_shared<AudioClip>(std::move(name), frames, channels, sampleRate,
                                     std::move(generator));
}

const std::vector<float>& AudioClip::samples() {
  // A clip of 0 frames stays empty, so each call generates again, at no cost and with the same
  // empty result.
  if (samples_.empty()) Generate();
  return samples_;
}

void AudioClip::SetSamples(std::vector<float> interleaved) {
  if (interleaved.size() % channels_ != 0) {
    throw std::invalid_argument("audio clip \"" + name + "\" has " + std::to_string(channels_) +
                                " channels, so " + std::to_string(interleaved.size()) +
                                " samples do not make whole frames");
  }
  // Six samples in two channels make 3 frames. The count is taken before the move empties
  // interleaved.
  frames_ = static_cast<int>(interleaved.size() / channels_);
  samples_ = std::move(interleaved);
}

void AudioClip::Generate() {
  // Without a generator these zeros are the result: silence of the clip's full length. The cast
  // makes the product a size_t, beyond int's range.
  samples_.assign(static_cast<std::size_t>(frames_) * channels_, 0.0f);
  if (!generator) return;
  for (int f = 0; f < frames_; ++f) {
    // Taken from the frame number rather than summed up, so that rounding errors do not grow along
    // the clip.
    const double t = static_cast<double>(f) / sampleRate_;
    for (int c = 0; c < channels_; ++c)
      samples_[static_cast<std::size_t>(f) * channels_ + c] = generator(t, c);
  }
}

}  // namespace audio
