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

bool AudioOutput::OpenDevice() {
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
    return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void AudioOutput::CloseDevice() {
  SDL_CloseAudioDevice(device);
  device = 0;
}

}  // namespace window
