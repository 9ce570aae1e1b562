// The sound device on the desktop: SDL2_mixer's, with the voices mixed in after it.
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/window/AudioOutput.h"

namespace window {

bool AudioOutput::OpenDevice() {
  // Float samples, so the voices mix at full precision; SDL converts for the device.
  if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    problem_ = std::string("no sound device: ") + Mix_GetError();
    return false;
  }
  Mix_SetPostMix(&AudioOutput::PostMix, this);
  return true;
}

void AudioOutput::CloseDevice() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
}

}  // namespace window
