// Decibel arithmetic of the mixer levels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Decibels.h"

namespace {

TEST(Decibels, LevelsAndAmplitudesMatch) {
  struct Case {
    float db;
    float linear;
  };
  const Case cases[] = {
      {0.0f, 1.0f},      // full level
      {-20.0f, 0.1f},    // a tenth of the amplitude
      {-40.0f, 0.01f},   //
      {-6.0206f, 0.5f},  // half
      {20.0f, 10.0f},    // boost
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.db);
    // The tolerance grows with the amplitude: 1e-6 around 0.01 but 1e-3 around 10.
    EXPECT_NEAR(audio::DbToLinear(c.db), c.linear, c.linear * 1e-4);
    EXPECT_NEAR(audio::LinearToDb(c.linear), c.db, 1e-3);
  }
}

TEST(Decibels, MinusEightyAndBelowIsSilence) {
  for (float db : {-80.0f, -81.0f, -1000.0f, -INFINITY}) {
    EXPECT_EQ(audio::DbToLinear(db), 0.0f) << db;
  }
  EXPECT_GT(audio::DbToLinear(-79.9f), 0.0f);
  // Zero and negative amplitudes have no logarithm, and 1e-5 would be -100 dB, below the floor;
  // each gives the silence level instead.
  for (float linear : {0.0f, -1.0f, 1e-5f}) {
    EXPECT_EQ(audio::LinearToDb(linear), audio::kSilenceDb) << linear;
  }
}

TEST(Decibels, RoundTripsAcrossTheRange) {
  // The range starts above -80 dB, because levels from there down become 0 and cannot be turned
  // back into the level they came from.
  for (float db = -79.0f; db <= 10.0f; db += 0.5f) {
    EXPECT_NEAR(audio::LinearToDb(audio::DbToLinear(db)), db, 1e-3) << db;
  }
}

}  // namespace
