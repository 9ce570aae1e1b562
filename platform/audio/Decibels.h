#pragma once

namespace audio {

// Mixer levels are decibels of gain: 0 is full level, each -20 a tenth of the
// amplitude, and -80 or below is silence.
inline constexpr float kSilenceDb = -80.0f;

// Amplitude factor of a level: 1 at 0 dB, 0 at kSilenceDb and below.
float DbToLinear(float db);
// Level of an amplitude factor: kSilenceDb for 0 (or anything at or below
// kSilenceDb's factor), 0 for 1.
float LinearToDb(float linear);

}  // namespace audio
