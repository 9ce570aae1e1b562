#pragma once
// The game's music, synthesised in code: one looping tune per screen, each a
// four-bar loop of pad chords, a bass line, a pentatonic lead and soft hats.
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace content::music {

enum class Screen { Splash, Menu, Garage, LevelSelection, Loading, Level };

// A clip of exactly four bars, so that it loops without a seam. Samples are
// made the first time the clip is played.
std::shared_ptr<audio::AudioClip> TuneFor(Screen screen);

}  // namespace content::music
