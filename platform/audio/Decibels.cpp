/*
 * Converts decibels to amplitude factors as 10^(db/20), and back.
 */
#include "platform/audio/Decibels.h"

#include <cmath>

namespace audio {

float DbToLinear(float db) {
  // Written as a negated comparison so that NaN gives silence too.
  if (!(db > kSilenceDb)) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

float LinearToDb(float linear) {
  static const float kSilenceLinear = std::pow(10.0f, kSilenceDb / 20.0f);
  if (!(linear > kSilenceLinear)) return kSilenceDb;
  return 20.0f * std::log10(linear);
}

}  // namespace audio
