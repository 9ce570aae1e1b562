// Audio sources in a run: play on awake, the play position, groups and mixers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio/AudioSource.h"
#include "support/Recorder.h"

using audio::AudioClip;
using audio::AudioMixer;
using audio::AudioSource;

namespace {

// Each test gets its own engine, half-second clip and mixer. Make() puts a source into the engine
// once it is running, unlike the first test, which builds its sources inside the scene builder.
class Sources : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  std::shared_ptr<AudioClip> beep = AudioClip::Create("beep", 0.5);  // half a second
  std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Master");

  AudioSource* Make(bool playOnAwake, bool loop, bool active = true) {
    engine::GameObject* g = h.engine.CreateObject("Speaker");
    // The active state is set before the component is added, so a source asked for as inactive
    // never gets a moment of being alive. On an active object the source awakes inside
    // AddComponent, before the lines below set its clip and flags, so these tests call Play()
    // themselves.
    g->SetActive(active);
    auto* s = g->AddComponent<AudioSource>();
    s->clip = beep;
    s->playOnAwake = playOnAwake;
    s->loop = loop;
    s->mixer = mixer;
    s->outputGroup = "Music";
    return s;
  }
};

TEST(AudioSource, PlayOnAwakeStartsWhenTheObjectFirstComesAlive) {
  AudioSource* now = nullptr;
  AudioSource* later = nullptr;
  // The sources are made inside the scene builder because awaking waits until the build is over,
  // and by then the clip is set. playOnAwake is left at its default, which this test therefore
  // expects to be on.
  testing_support::EngineHarness scene([&](engine::Engine& e) {
    auto make = [&](const char* name, bool active) {
      engine::GameObject* g = e.CreateObject(name);
      g->SetActive(active);
      auto* s = g->AddComponent<AudioSource>();
      s->clip = AudioClip::Create("music", 10);
      return s;
    };
    now = make("vtm", true);
    later = make("levelvolume", false);
  });
  EXPECT_TRUE(now->isPlaying());
  EXPECT_FALSE(later->isPlaying());
  later->gameObject().SetActive(true);
  EXPECT_TRUE(later->isPlaying());
}

TEST_F(Sources, AClipThatDoesNotLoopStopsAtItsEnd) {
  AudioSource* s = Make(false, false);
  s->Play();
  h.Frames(20, 0.02);  // 0.4 s
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.4, 1e-9);
  // Five more frames bring the position to 0.5 s, the clip's length. A source that ran out reports
  // time 0, not the end position.
  h.Frames(5, 0.02);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0);
}

TEST_F(Sources, ALoopingClipWrapsAndTheGameClocksSpeedDoesNotMatter) {
  AudioSource* s = Make(false, true);
  s->Play();
  // Had the source followed the scaled clock, its position would stay at 0. It has to advance by
  // real frame time: 0.7 s less one clip length of 0.5 s leaves 0.2 s.
  h.engine.SetTimeScale(0);  // the game paused: its music goes on
  h.Frames(35, 0.02);        // 0.7 s of a 0.5 s clip
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2, 1e-6);
}

TEST_F(Sources, StopPauseAndDisableTable) {
  // Each row acts on a new looping source, so the clip's end cannot be what stopped it. No frame
  // is run between the act and the checks, so the state must change within the call. A paused
  // source counts as not playing.
  struct Case {
    const char* what;
    std::function<void(AudioSource&)> act;
    bool playing;
    bool paused;
  };
  const Case cases[] = {
      {"stop", [](AudioSource& s) { s.Stop(); }, false, false},
      {"pause", [](AudioSource& s) { s.Pause(); }, false, true},
      {"pause then unpause",
       [](AudioSource& s) {
         s.Pause();
         s.UnPause();
       },
       true, false},
      {"disable", [](AudioSource& s) { s.SetEnabled(false); }, false, false},
      {"deactivate", [](AudioSource& s) { s.gameObject().SetActive(false); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioSource* s = Make(false, true);
    s->Play();
    c.act(*s);
    EXPECT_EQ(s->isPlaying(), c.playing);
    EXPECT_EQ(s->isPaused(), c.paused);
  }
}

TEST_F(Sources, PlayNeedsAClipAndALiveSource) {
  AudioSource* silent = Make(false, false);
  silent->clip = nullptr;
  silent->Play();
  EXPECT_FALSE(silent->isPlaying());

  // playOnAwake is on here, yet neither it nor the explicit Play() may start a source whose object
  // is inactive. The call is ignored and leaves nothing playing.
  AudioSource* hidden = Make(true, false, false);
  hidden->Play();
  EXPECT_FALSE(hidden->isPlaying());
}

TEST_F(Sources, WhatIsHeardIsTheVolumeTimesTheGroupsLevel) {
  // The parameter and the group it sets share the name Music, which is also the output group
  // Make() gives the source. It starts at 0 dB, a factor of 1, so the volume of 0.6 comes through
  // unchanged.
  mixer->ExposeParameter("Music", 0.0f, "Music");
  AudioSource* s = Make(false, true);
  s->volume = 0.6f;
  EXPECT_EQ(s->OutputGain(), 0.0f) << "not playing yet";
  s->Play();
  EXPECT_NEAR(s->OutputGain(), 0.6f, 1e-6);

  mixer->SetFloat("Music", -80.0f);  // the music switch turned off
  EXPECT_EQ(s->OutputGain(), 0.0f);
  // -20 dB is a factor of 0.1, so 0.6 becomes 0.06. At -80 dB above, the factor is exactly 0,
  // which is why that check allows no tolerance.
  mixer->SetFloat("Music", -20.0f);
  EXPECT_NEAR(s->OutputGain(), 0.06f, 1e-6);

  s->outputGroup = "Effects";  // a group the parameter does not set
  EXPECT_NEAR(s->OutputGain(), 0.6f, 1e-6);
  s->mute = true;
  EXPECT_EQ(s->OutputGain(), 0.0f);
}

TEST(AudioClip, TheGeneratorFillsEveryFrameOfEveryChannel) {
  auto clip = AudioClip::Create("tone", 0.01, 2, 8000, [](double t, int channel) {
    return channel == 0 ? static_cast<float>(std::sin(2 * std::numbers::pi * 440 * t)) : 0.25f;
  });
  // 0.01 s at 8000 frames a second makes 80 frames, and two channels make 160 samples.
  EXPECT_EQ(clip->frames(), 80);
  EXPECT_DOUBLE_EQ(clip->length(), 0.01);
  EXPECT_FALSE(clip->generated());
  const std::vector<float>& s = clip->samples();
  ASSERT_EQ(s.size(), 160u);
  EXPECT_FLOAT_EQ(s[0], 0.0f);
  // Samples are interleaved: channel c of frame f sits at 2 * f + c. Frame 5 is at t = 5 / 8000 s,
  // with its tone at index 10 and the constant second channel at index 11.
  EXPECT_NEAR(s[2 * 5], std::sin(2 * std::numbers::pi * 440 * 5 / 8000.0), 1e-6);
  EXPECT_FLOAT_EQ(s[2 * 5 + 1], 0.25f);
}

TEST(AudioClip, SamplesMustMakeWholeFrames) {
  AudioClip stereo("stereo", 0, 2);
  // Three samples cannot be split over two channels, so they are refused; four make two frames.
  EXPECT_THROW(stereo.SetSamples({0.1f, 0.2f, 0.3f}), std::invalid_argument);
  stereo.SetSamples({0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(stereo.frames(), 2);
  EXPECT_THROW(AudioClip("surround", 10, 6), std::invalid_argument);
}

}  // namespace
