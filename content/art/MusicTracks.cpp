#include "content/art/MusicTracks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace content::music {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kBars = 4;
constexpr int kSteps = 16;  // eighth notes in two bars; the lead repeats every two bars
constexpr int kRest = -99;

struct Tune {
  Screen screen;
  const char* name;
  double bpm;
  int root;           // MIDI note of the key
  int chords[kBars];  // chord roots, semitones above the key
  bool minor[kBars];  // minor or major triad
  int lead[kSteps];   // degrees of the major pentatonic scale, or kRest
  double pad, bass, leadLevel, hats;
};

// One row per screen; the tunes differ in tempo, key, harmony and density.
constexpr Tune kTunes[] = {
    {Screen::Splash,
     "SplashTheme",
     92,
     62,
     {0, 7, 9, 5},
     {false, false, true, false},
     {0, kRest, 2, kRest, 4, kRest, 5, kRest, 4, kRest, 2, kRest, 1, kRest, kRest, kRest},
     0.16,
     0.10,
     0.09,
     0.0},
    {Screen::Menu,
     "MenuTheme",
     118,
     60,
     {0, 9, 5, 7},
     {false, true, false, false},
     {0, 2, 4, 2, 5, 4, 2, kRest, 4, 5, 7, 5, 4, 2, 1, kRest},
     0.11,
     0.16,
     0.10,
     0.035},
    {Screen::Garage,
     "GarageGroove",
     104,
     57,
     {0, 3, 5, 3},
     {true, false, false, false},
     {0, kRest, 0, 2, kRest, 4, kRest, 2, 5, kRest, 4, kRest, 2, 1, 0, kRest},
     0.09,
     0.20,
     0.09,
     0.045},
    {Screen::LevelSelection,
     "RoadAhead",
     132,
     64,
     {0, 5, 9, 7},
     {false, false, true, false},
     {4, 5, 7, 5, 4, 2, 4, kRest, 2, 4, 5, 4, 2, 1, 0, kRest},
     0.09,
     0.18,
     0.10,
     0.05},
    {Screen::Loading,
     "Idling",
     84,
     55,
     {0, 8, 3, 10},
     {true, false, false, false},
     {kRest, kRest, 4, kRest, kRest, kRest, 2, kRest, kRest, kRest, 5, kRest, kRest, 4, kRest,
      kRest},
     0.15,
     0.09,
     0.07,
     0.02},
    {Screen::Level,
     "OpenRoad",
     112,
     59,
     {0, 5, 7, 5},
     {false, false, false, true},
     {0, kRest, 2, 4, kRest, 2, 0, kRest, 5, kRest, 4, 2, kRest, 4, kRest, kRest},
     0.08,
     0.15,
     0.07,
     0.04},
};

constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

double Frequency(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A soft triangle wave of that phase in cycles.
double Triangle(double cycles) {
  const double f = cycles - std::floor(cycles);
  return 4.0 * std::abs(f - 0.5) - 1.0;
}

double Sine(double cycles) {
  return std::sin(2.0 * kPi * cycles);
}

// Repeatable noise for the hats: the same sample on every run.
double Noise(std::uint32_t n) {
  n = (n << 13) ^ n;
  n = n * (n * n * 15731u + 789221u) + 1376312589u;
  return 1.0 - static_cast<double>(n & 0x7fffffffu) / 1073741824.0;
}

int LeadNote(const Tune& tune, int degree) {
  const int octave = degree >= 0 ? degree / 5 : -1 - (-degree - 1) / 5;
  const int step = degree - octave * 5;
  return tune.root + 12 + 12 * octave + kPentatonic[step];
}

float Sample(const Tune& tune, double t) {
  const double beatLength = 60.0 / tune.bpm;
  const double beat = t / beatLength;
  const int bar = static_cast<int>(beat / 4.0) % kBars;
  const int chordRoot = tune.root + tune.chords[bar];
  const int third = tune.minor[bar] ? 3 : 4;
  double out = 0.0;

  // Pad: the triad an octave below the key, a slow swell inside each bar.
  const double barPhase = std::fmod(beat, 4.0) / 4.0;
  const double swell = 0.75 + 0.25 * std::sin(kPi * barPhase);
  for (int interval : {0, third, 7}) {
    const double f = Frequency(chordRoot - 12 + interval);
    out += tune.pad * swell * (0.7 * Sine(f * t) + 0.3 * Triangle(f * t * 1.002)) / 3.0;
  }

  // Bass: the chord root on every beat, the fifth on the off-beat half.
  const double beatFrac = beat - std::floor(beat);
  const int beatInBar = static_cast<int>(beat) % 4;
  const int bassNote = chordRoot - 24 + (beatInBar == 3 ? 7 : 0);
  out += tune.bass * std::exp(-4.0 * beatFrac) * Triangle(Frequency(bassNote) * t);

  // Lead: eighth notes on the major pentatonic scale, plucked.
  const double eighth = beat * 2.0;
  const int step = static_cast<int>(eighth) % kSteps;
  const double stepFrac = eighth - std::floor(eighth);
  if (tune.lead[step] != kRest) {
    const double f = Frequency(LeadNote(tune, tune.lead[step]));
    const double env = std::min(1.0, stepFrac * 40.0) * std::exp(-3.5 * stepFrac);
    out += tune.leadLevel * env * (0.6 * Sine(f * t) + 0.4 * Triangle(f * t));
  }

  // Hats on the off-beats.
  if (tune.hats > 0.0 && beatFrac >= 0.5) {
    const double since = (beatFrac - 0.5) * beatLength;
    out += tune.hats * std::exp(-60.0 * since) * Noise(static_cast<std::uint32_t>(t * 44100.0));
  }
  return static_cast<float>(std::clamp(out, -1.0, 1.0));
}

const Tune& TuneOf(Screen screen) {
  for (const Tune& tune : kTunes)
    if (tune.screen == screen) return tune;
  return kTunes[0];
}

}  // namespace

std::shared_ptr<audio::AudioClip> TuneFor(Screen screen) {
  const Tune& tune = TuneOf(screen);
  const double seconds = kBars * 4 * 60.0 / tune.bpm;
  return audio::AudioClip::Create(tune.name, seconds, 1, 44100,
                                  [&tune](double t, int) { return Sample(tune, t); });
}

}  // namespace content::music
