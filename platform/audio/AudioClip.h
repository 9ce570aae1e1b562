#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// Sound made in code: interleaved float samples (-1..1), mono or stereo. A clip
// with a generator fills its samples from it the first time they are needed.
class AudioClip {
 public:
  // The sample of one channel at a time from the clip's start, in seconds.
  using Generator = std::function<float(double seconds, int channel)>;

  std::string name;
  Generator generator;

  AudioClip() = default;
  AudioClip(std::string name, int frames, int channels = 1, int sampleRate = 44100,
            Generator generator = {});
  static std::shared_ptr<AudioClip> Create(std::string name, double seconds, int channels = 1,
                                           int sampleRate = 44100, Generator generator = {});

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int frames() const { return frames_; }
  double length() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0; }

  // frames x channels values; runs the generator if it has not run.
  const std::vector<float>& samples();
  // Replaces the samples (the frame count follows them).
  void SetSamples(std::vector<float> interleaved);
  bool generated() const { return !samples_.empty(); }
  void Generate();

 private:
  int frames_ = 0;
  int channels_ = 1;
  int sampleRate_ = 44100;
  std::vector<float> samples_;
};

}  // namespace audio
