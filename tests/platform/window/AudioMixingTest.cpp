// What the player hears: each source's volume times its mixer group's level in
// decibels, at the clip's pitch, looping or not; and silence without a device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/window/AudioOutput.h"
#include "platform/window/VoiceMixer.h"
#include "support/Recorder.h"

namespace {

constexpr int kRate = 1000;  // a slow device keeps the buffers small
constexpr int kBuffer = 100;

class AudioMixingTest : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  std::shared_ptr<audio::AudioMixer> mixer = audio::AudioMixer::Create("Master");
  window::VoiceMixer voices{kRate};

  void SetUp() override { mixer->ExposeParameter("Music", 0.0f, "Music"); }
  audio::AudioSource* Source(std::shared_ptr<audio::AudioClip> clip, float volume,
                             const std::string& group = "Music") {
    auto* s = h.engine.CreateObject("Speaker")->AddComponent<audio::AudioSource>();
    s->clip = std::move(clip);
    s->volume = volume;
    s->mixer = mixer;
    s->outputGroup = group;
    s->Play();
    return s;
  }
  static std::shared_ptr<audio::AudioClip> Constant(float level, double seconds = 1.0) {
    return audio::AudioClip::Create("tone", seconds, 1, kRate,
                                    [level](double, int) { return level; });
  }
  // The left channel of one buffer mixed now.
  std::vector<float> Buffer() {
    std::vector<float> out(kBuffer * 2, 0.0f);
    voices.Mix(out.data(), kBuffer);
    std::vector<float> left(kBuffer);
    for (int i = 0; i < kBuffer; ++i) left[i] = out[i * 2];
    return left;
  }
  // Past the first buffer, in which a new voice fades in.
  std::vector<float> Settled() {
    voices.Sync(h.engine);
    Buffer();
    return Buffer();
  }
};

struct Level {
  float volume;
  float musicDb;
  float heard;  // times the clip's own level
};
const Level kLevels[] = {
    {1.0f, 0.0f, 1.0f},   {0.5f, 0.0f, 0.5f},    {1.0f, -20.0f, 0.1f}, {0.8f, -6.0206f, 0.4f},
    {1.0f, -80.0f, 0.0f}, {1.0f, -100.0f, 0.0f}, {1.5f, 0.0f, 1.0f},  // volume stops at 1
};

void PrintTo(const Level& l, std::ostream* os) {
  *os << "volume " << l.volume << " at " << l.musicDb << " dB";
}

class Levels : public AudioMixingTest, public testing::WithParamInterface<Level> {};

TEST_P(Levels, AreTheSourceVolumeTimesTheGroupsDecibelGain) {
  Source(Constant(0.5f), GetParam().volume);
  mixer->SetFloat("Music", GetParam().musicDb);
  const std::vector<float> left = Settled();
  EXPECT_NEAR(left[10], 0.5f * GetParam().heard, 1e-4);
  EXPECT_NEAR(left[kBuffer - 1], 0.5f * GetParam().heard, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Each, Levels, testing::ValuesIn(kLevels));

TEST_F(AudioMixingTest, ASourceOutsideTheMusicGroupIgnoresTheMusicLevel) {
  Source(Constant(0.5f), 1.0f, "Effects");
  mixer->SetFloat("Music", -80.0f);
  EXPECT_NEAR(Settled()[50], 0.5f, 1e-4);
}

TEST_F(AudioMixingTest, ALevelChangeRampsOverOneBufferInsteadOfClicking) {
  Source(Constant(1.0f), 1.0f);
  Settled();
  mixer->SetFloat("Music", -80.0f);
  voices.Sync(h.engine);
  const std::vector<float> ramp = Buffer();
  EXPECT_GT(ramp[0], 0.9f);
  EXPECT_NEAR(ramp[kBuffer / 2], 0.5f, 0.02f);
  EXPECT_NEAR(ramp[kBuffer - 1], 0.0f, 1e-6);
  EXPECT_NEAR(Buffer()[0], 0.0f, 1e-6);
}

TEST_F(AudioMixingTest, PitchPlaysTheClipFasterAndALoopWrapsToItsStart) {
  // The clip's value is its own time, 0..0.2 s.
  auto ramp = audio::AudioClip::Create("ramp", 0.2, 1, kRate,
                                       [](double t, int) { return static_cast<float>(t); });
  audio::AudioSource* s = Source(ramp, 1.0f);
  s->pitch = 2.0f;
  s->loop = true;
  const std::vector<float> left = Settled();  // frames 200..398 of the clip at double speed
  // 200 clip frames are 0.2 s: the second buffer starts at the clip's start again.
  EXPECT_NEAR(left[0], 0.0f, 0.003f);
  EXPECT_NEAR(left[40], 0.080f, 0.003f);
  EXPECT_NEAR(left[99], 0.198f, 0.003f);
}

TEST_F(AudioMixingTest, AClipThatDoesNotLoopFallsSilentAtItsEnd) {
  Source(Constant(1.0f, 0.15), 1.0f);  // 150 frames
  const std::vector<float> left = Settled();
  EXPECT_GT(left[40], 0.99f);
  EXPECT_EQ(left[60], 0.0f);
}

TEST_F(AudioMixingTest, StoppedPausedAndHiddenSourcesHaveNoVoice) {
  audio::AudioSource* s = Source(Constant(0.5f), 1.0f);
  voices.Sync(h.engine);
  EXPECT_EQ(voices.voiceCount(), 1u);
  s->Pause();
  voices.Sync(h.engine);
  EXPECT_EQ(voices.GainOf(*s), 0.0f) << "a paused voice keeps its place, silent";
  s->Stop();
  voices.Sync(h.engine);
  EXPECT_EQ(voices.voiceCount(), 0u);
  s->Play();
  s->gameObject().SetActive(false);
  voices.Sync(h.engine);
  EXPECT_EQ(voices.voiceCount(), 0u);
}

TEST(AudioOutput, WithoutASoundDeviceTheGameCarriesOnSilently) {
  const char* was = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = was ? was : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    window::AudioOutput out;
    EXPECT_FALSE(out.available());
    EXPECT_FALSE(out.problem().empty());
    testing_support::EngineHarness h;
    out.Attach(&h.engine);
    h.Frames(3);  // its render step does nothing, and throws nothing
    out.Attach(nullptr);
  }
  if (was)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
