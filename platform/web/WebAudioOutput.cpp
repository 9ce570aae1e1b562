// The sound device in the browser: SDL2's Web Audio output, opened directly (the
// web build has no SDL2_mixer; the game's own VoiceMixer does the mixing). The
// browser keeps the audio context suspended until the player first taps or
// presses a key; the page resumes it then.
#include <SDL.h>

#include <cstring>

#include "platform/window/AudioOutput.h"

namespace window {
namespace {

SDL_AudioDeviceID device = 0;

}  // namespace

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
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = [](void* self, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));  // the voices add themselves in
    PostMix(self, stream, bytes);
  };
  want.userdata = this;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    problem_ = std::string("no sound device: ") + SDL_GetError();
    return;
  }
  open_ = true;
  SDL_PauseAudioDevice(device, 0);
}

AudioOutput::~AudioOutput() {
  if (open_) SDL_CloseAudioDevice(device);
  device = 0;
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
