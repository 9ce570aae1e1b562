// The sound output, the same on the desktop and in the page; only the device it
// opens differs (MixerDevice.cpp here, platform/web/WebAudioDevice.cpp in the page).
#include "platform/window/AudioOutput.h"

#include <SDL.h>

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
  open_ = OpenDevice();
}

AudioOutput::~AudioOutput() {
  if (open_) CloseDevice();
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
