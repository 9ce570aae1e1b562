#include "platform/window/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace window {

AudioOutput::AudioOutput(bool mute) {
  if (mute) {
    problem_ = "sound is off";
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem_ = std::string("no audio system: ") + SDL_GetError();
    return;
  }
  subsystem_ = true;
  // Float samples, so the voices mix at full precision; SDL converts for the device.
  if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    problem_ = std::string("no sound device: ") + Mix_GetError();
    return;
  }
  open_ = true;
  Mix_SetPostMix(&AudioOutput::PostMix, this);
}

AudioOutput::~AudioOutput() {
  if (open_) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Attach(engine::Engine* e) {
  if (engine_) engine_->RemoveSystem(this);
  engine_ = e;
  mixer_.Clear();
  if (engine_) engine_->AddSystem(this);
}

void AudioOutput::Render() {
  if (open_ && engine_) mixer_.Sync(*engine_);
}

void AudioOutput::PostMix(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<AudioOutput*>(self);
  out->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace window
