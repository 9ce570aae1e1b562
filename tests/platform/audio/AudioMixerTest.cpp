// The mixer's exposed parameters and the group levels they set.
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"

using audio::AudioMixer;

namespace {

// Sets mixer parameters in decibels and reads them back both as the stored value and as the linear
// gain of the group they drive. SetUp exposes one parameter, Music, on the group of the same name,
// so other names are unknown unless a test exposes them.
class Mixer : public testing::Test {
 protected:
  std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Master");
  void SetUp() override { mixer->ExposeParameter("Music", 0.0f, "Music"); }
};

TEST_F(Mixer, AnExposedParameterSetsItsGroupsLevel) {
  struct Case {
    float db;
    float gain;
  };
  // Gain is 10 to the power of dB / 20, so -20 dB gives 0.1. By that formula -80 dB would be
  // 0.0001, but the expected value is 0: this level counts as silence.
  const Case cases[] = {{-80.0f, 0.0f}, {0.0f, 1.0f}, {-20.0f, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.db);
    EXPECT_TRUE(mixer->SetFloat("Music", c.db));
    float read = 99;
    EXPECT_TRUE(mixer->GetFloat("Music", read));
    EXPECT_EQ(read, c.db);
    EXPECT_NEAR(mixer->GroupGain("Music"), c.gain, 1e-6);
  }
}

TEST_F(Mixer, UnknownParametersAreRefusedAndChangeNothing) {
  mixer->SetFloat("Music", -10.0f);
  EXPECT_FALSE(mixer->SetFloat("music", -80.0f)) << "names are case-sensitive";
  EXPECT_FALSE(mixer->SetFloat("Effects", -80.0f));
  // A marker value, so a refused read that wrote to it would be noticed.
  float read = 42;
  EXPECT_FALSE(mixer->GetFloat("Effects", read));
  EXPECT_EQ(read, 42) << "the out value is left alone";
  EXPECT_TRUE(mixer->GetFloat("Music", read));
  EXPECT_EQ(read, -10.0f);
  EXPECT_FALSE(mixer->HasParameter("Effects"));
}

TEST_F(Mixer, GroupsWithoutAParameterPlayAtFullLevel) {
  // Silencing Music shows that its level does not leak into other groups.
  mixer->SetFloat("Music", -80.0f);
  EXPECT_EQ(mixer->GroupGain("Effects"), 1.0f);
  EXPECT_EQ(mixer->GroupGain(""), 1.0f);
}

TEST_F(Mixer, ClearingAParameterRestoresItsExposedLevel) {
  mixer->ExposeParameter("Engine", -6.0f, "Engine");
  mixer->SetFloat("Engine", -80.0f);
  EXPECT_TRUE(mixer->ClearFloat("Engine"));
  float read = 0;
  mixer->GetFloat("Engine", read);
  // Clearing returns to the -6 dB given when the parameter was exposed, not to 0 dB.
  EXPECT_EQ(read, -6.0f);
  EXPECT_FALSE(mixer->ClearFloat("Nothing"));
}

}  // namespace
