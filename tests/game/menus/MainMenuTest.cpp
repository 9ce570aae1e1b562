// The main menu: music switch, volume, colour panel, quit dialog, store links.
#include <gtest/gtest.h>

#include "MenuHarness.h"
#include "game/level/PlayUI.h"
#include "game/menus/SceneManager.h"
#include "game/state/Keys.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

using testing_menus::MenuHarness;

constexpr float kSceneMusicDb = -6.0f;  // the mixer's own level, before the game sets it

// Builds the menu scene with sound, slider, texts and panels in known starting states. Sprites
// have distinct names so that tests can tell which face the switch is showing.
struct MainMenu {
  SceneManager* menu = nullptr;
  std::shared_ptr<ui::Sprite> sceneFace = ui::Sprite::FromShape("SceneFace", "square");

  void Build(engine::Engine& e) {
    menu = e.CreateObject("Menu")->AddComponent<SceneManager>();
    for (auto [field, name] : {std::pair{&SceneManager::MainMenuPanel, "MainMenuPanel"},
                               std::pair{&SceneManager::QuitPanel, "QuitPanel"},
                               std::pair{&SceneManager::ColorSelectionPanel, "ColorSelectionPanel"},
                               std::pair{&SceneManager::Truck, "Truck"}}) {
      menu->*field = e.CreateObject(name);
    }
    // The panels start hidden, so a test finding one visible knows that the menu or the test
    // itself opened it. Truck stays visible, which lets the colour panel test see it being hidden.
    menu->MainMenuPanel->SetActive(false);
    menu->ColorSelectionPanel->SetActive(false);
    menu->QuitPanel->SetActive(false);
    menu->audi = audio::AudioMixer::Create("Mixer");
    menu->audi->ExposeParameter("Music", kSceneMusicDb, "Music");
    engine::GameObject* sw = e.CreateObject("Sound");
    sw->AddComponent<ui::Image>()->sprite = sceneFace;
    menu->sound = sw->AddComponent<ui::Button>();
    menu->soundOn = ui::Sprite::FromShape("SoundOn", "on");
    menu->soundOff = ui::Sprite::FromShape("SoundOff", "off");
    menu->score = e.CreateObject("Score")->AddComponent<ui::Text>();
    menu->volumeSlider = e.CreateObject("Slider")->AddComponent<ui::Slider>();
    // Differs from the value left in BgMusicVal by the slider test, so that test can tell the old
    // volume from the slider's own.
    menu->volumeSlider->SetValue(0.3f);
    menu->volumeAudio = e.CreateObject("Music")->AddComponent<audio::AudioSource>();
  }
  float MusicDb() const {
    float db = 0;
    // A failed read would leave db at 0, which is also the real level for music switched on, so
    // the result of the call has to be checked too.
    EXPECT_TRUE(menu->audi->GetFloat("Music", db));
    return db;
  }
  std::shared_ptr<ui::Sprite> Face() const { return menu->sound->image()->sprite; }
};

// Unlike the garage and level selection fixtures, this one runs no frame after opening. Tests can
// therefore check what opening alone has done and then step through the first frame themselves.
struct MenuFixture {
  MainMenu m;
  std::unique_ptr<MenuHarness> h;
  // Opens the menu with the saved settings that prepare() writes first.
  explicit MenuFixture(std::function<void()> prepare = {}) {
    h = std::make_unique<MenuHarness>(scenes::LevelScene, [this, prepare](engine::Engine& e) {
      if (prepare) prepare();
      m.Build(e);
    });
  }
};

// With 0 or an unknown number saved, opening leaves the mixer at -6 and the face from the scene,
// and counts the music as on, so the first press mutes it. From 1 the press switches on at 0 dB
// rather than back to -6, and stores 2.
TEST(MainMenuMusic, TheSavedSwitchSetsTheMixerAndTheFirstPressFlipsIt) {
  struct Case {
    int saved;
    float dbAtOpen;
    const char* faceAtOpen;
    bool onAtOpen;
    float dbAfterPress;
    const char* faceAfterPress;
    int savedAfterPress;
  };
  const Case cases[] = {
      {0, kSceneMusicDb, "SceneFace", true, -80, "SoundOff", 1},  // fresh install
      {1, -80, "SoundOff", false, 0, "SoundOn", 2},
      {2, 0, "SoundOn", true, -80, "SoundOff", 1},
      {7, kSceneMusicDb, "SceneFace", true, -80, "SoundOff", 1},  // any other value
  };
  for (const Case& c : cases) {
    MenuFixture f([&] {
      // For 0 the key is left unwritten, as on a fresh install, and later reads return 0.
      if (c.saved) engine::Prefs::SetInt(keys::Sound, c.saved);
    });
    SCOPED_TRACE("Sound = " + std::to_string(c.saved));
    EXPECT_EQ(f.m.MusicDb(), c.dbAtOpen);
    EXPECT_EQ(f.m.Face()->name, c.faceAtOpen);
    EXPECT_EQ(f.m.menu->isSoundon, c.onAtOpen);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Sound), c.saved) << "opening the menu stores nothing";
    f.m.menu->onMusicOnOffClick();
    EXPECT_EQ(f.m.MusicDb(), c.dbAfterPress);
    EXPECT_EQ(f.m.Face()->name, c.faceAfterPress);
    EXPECT_EQ(f.m.menu->isSoundon, !c.onAtOpen);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Sound), c.savedAfterPress);
  }
}

// Each frame copies BgMusicVal to the audio source before it takes the slider's value. Frame 1
// plays 0.9 and stores 0.3, and frame 2 plays 0.3. After the slider moves to 0.6, frame 3 still
// plays 0.3 and frame 4 plays 0.6.
TEST(MainMenuMusic, TheMusicFollowsTheSliderOneFrameLate) {
  MenuFixture f([] { SceneManager::BgMusicVal = 0.9f; });  // left by an earlier visit
  f.h->Frames(1);
  EXPECT_FLOAT_EQ(f.m.menu->volumeAudio->volume, 0.9f)
      << "the first frame still plays the old volume";
  EXPECT_FLOAT_EQ(SceneManager::BgMusicVal, 0.3f) << "back to the slider's scene value";
  f.h->Frames(1);
  EXPECT_FLOAT_EQ(f.m.menu->volumeAudio->volume, 0.3f);
  f.m.menu->volumeSlider->SetValue(0.6f);
  f.h->Frames(1);
  EXPECT_FLOAT_EQ(f.m.menu->volumeAudio->volume, 0.3f);
  EXPECT_FLOAT_EQ(SceneManager::BgMusicVal, 0.6f);
  f.h->Frames(1);
  EXPECT_FLOAT_EQ(f.m.menu->volumeAudio->volume, 0.6f);
}

TEST(MainMenu, OpeningRestartsTheClockShowsTheMainPanelAndClearsTheNextLevelFlag) {
  // The flag and the clock are set to the opposite of what is expected, and Build hides the main
  // panel, so all three checks need the menu to act. No frame is run, so this must happen while
  // the scene opens.
  MenuFixture f([] {
    PlayUI::IsNextLevelButtonClick = true;
    engine::Time::SetTimeScale(0);
  });
  EXPECT_EQ(f.h->engine.timeScale(), 1);
  EXPECT_TRUE(f.m.menu->MainMenuPanel->activeSelf());
  EXPECT_FALSE(PlayUI::IsNextLevelButtonClick);
}

TEST(MainMenu, TheCoinTextIsWrittenOnTheFirstFrameOnly) {
  MenuFixture f([] { engine::Prefs::SetInt(keys::Score, 1480); });
  f.h->Frames(1);
  EXPECT_EQ(f.m.menu->score->text, "1480");
  // A balance changed behind the menu's back does not reach the text: three frames later it still
  // shows 1480. Code that changes coins while the menu is open has to write the text itself.
  engine::Prefs::SetInt(keys::Score, 100);
  f.h->Frames(3);
  EXPECT_EQ(f.m.menu->score->text, "1480");
}

TEST(MainMenuQuit, YesQuitsNoHidesTheDialogAndOtherValuesDoNothing) {
  struct Case {
    int answer;
    bool quits;
    bool dialogShown;
  };
  // A yes leaves the dialog open while the quit is pending, a no closes it, and 2 stands for
  // values that match neither answer.
  for (const Case& c : {Case{1, true, true}, Case{0, false, false}, Case{2, false, true}}) {
    MenuFixture f;
    f.m.menu->QuitPanel->SetActive(true);
    f.m.menu->YesNoClick(c.answer);
    // The harness records the request instead of ending the process, which is why the remaining
    // cases can still run.
    EXPECT_EQ(f.h->app().quitRequested(), c.quits) << c.answer;
    EXPECT_EQ(f.m.menu->QuitPanel->activeSelf(), c.dialogShown) << c.answer;
    EXPECT_TRUE(f.m.menu->MainMenuPanel->activeSelf()) << c.answer;
  }
}

TEST(MainMenuColours, ThePanelOpensAndClosesBackToTheMainPanel) {
  MenuFixture f;
  // Despite its name, this handler opens the colour panel.
  f.m.menu->onbackClick();
  EXPECT_TRUE(f.m.menu->ColorSelectionPanel->activeSelf());
  // Hidden by hand, because opening the menu has already shown it and the check below would
  // otherwise pass without the handler doing anything.
  f.m.menu->MainMenuPanel->SetActive(false);
  f.m.menu->OnColorsPanelBackClick();
  EXPECT_FALSE(f.m.menu->Truck->activeSelf());
  EXPECT_FALSE(f.m.menu->ColorSelectionPanel->activeSelf());
  EXPECT_TRUE(f.m.menu->MainMenuPanel->activeSelf());
}

// Stored trucks 1 to 4 are kept, and the numbers just outside that range, 0 and 5, as well as -1,
// are replaced by 1 before level selection opens.
TEST(MainMenuColours, NextMakesSureATruckIsChosenBeforeLevelSelection) {
  struct Case {
    int car;
    int after;
  };
  for (const Case& c : {Case{0, 1}, Case{5, 1}, Case{-1, 1}, Case{1, 1}, Case{3, 3}, Case{4, 4}}) {
    MenuFixture f([&] {
      if (c.car) engine::Prefs::SetInt(keys::Car, c.car);
    });
    f.m.menu->OnColorsPanelNextClick();
    EXPECT_EQ(engine::Prefs::GetInt(keys::Car), c.after) << "Car was " << c.car;
    EXPECT_EQ(f.h->SceneAfterFrame(), scenes::LevelSelection);
  }
}

TEST(MainMenu, TheRateMoreAndStoreButtonsOpenTheAppsStorePage) {
  MenuFixture f;
  // Changed from the default so that the page address must be built from the running app's
  // identifier and not from a fixed name.
  f.h->app().identifier = "com.example.trucks_two";
  f.m.menu->OnRateUsClick();
  f.m.menu->OnMoreBtnClick();
  f.m.menu->onStoreClick();
  const std::string page = "https://play.google.com/store/apps/details?id=com.example.trucks_two";
  // Comparing the full list shows that each of the three buttons opens the page exactly once.
  EXPECT_EQ(f.h->app().openedUrls, (std::vector<std::string>{page, page, page}));
}

TEST(MainMenu, TheExitHandlersDoNothing) {
  MenuFixture f;
  f.m.menu->onExitClick();
  f.m.menu->onExitBackClick();
  EXPECT_FALSE(f.m.menu->QuitPanel->activeSelf());
  EXPECT_FALSE(f.h->app().quitRequested());
  // Runs a frame first, so a scene load requested by either handler would have had the chance to
  // take effect.
  EXPECT_EQ(f.h->SceneAfterFrame(), scenes::LevelScene);
}

}  // namespace
}  // namespace game
