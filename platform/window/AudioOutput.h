#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/window/VoiceMixer.h"

namespace window {

// The sound device through SDL2_mixer, playing the current run's audio sources.
// With no device (none on the machine, or SDL_AUDIODRIVER naming none) it stays
// silent: `available()` is false and `problem()` says why; the game carries on.
class AudioOutput final : public engine::System {
 public:
  static constexpr int kRate = 44100;

  explicit AudioOutput(bool mute = false);
  ~AudioOutput() override;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // The run whose sources play; nullptr stops them.
  void Attach(engine::Engine* e);
  bool available() const { return open_; }
  const std::string& problem() const { return problem_; }
  VoiceMixer& mixer() { return mixer_; }

  // Once a frame, in the engine's render step.
  void Render() override;

 private:
  // The platform's sound device, mixing through PostMix (MixerDevice.cpp, or the
  // page's WebAudioDevice.cpp); false, with problem_ saying why, when there is none.
  bool OpenDevice();
  void CloseDevice();
  static void PostMix(void* self, unsigned char* stream, int bytes);

  VoiceMixer mixer_{kRate};
  engine::Engine* engine_ = nullptr;
  bool subsystem_ = false;
  bool open_ = false;
  std::string problem_;
};

}  // namespace window
