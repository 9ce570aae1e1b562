// The main menu, "LevelScene".
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/menus/SceneManager.h"
#include "game/menus/Share.h"
#include "game/menus/StoreLinks.h"
#include "platform/ui/Image.h"

namespace content {

namespace {
// The slider starts at full volume on every visit.
constexpr float kInitialVolume = 1.0f;
}  // namespace

void BuildMainMenuScene(engine::Engine& e) {
  engine::GameObject* manager = e.CreateObject("MenuManager");
  auto* menu = manager->AddComponent<game::SceneManager>();
  auto* share = manager->AddComponent<game::Share>();
  auto* links = manager->AddComponent<game::StoreLinks>();

  menu->audi = audio::AudioMixer::Create("MainMixer");
  menu->audi->ExposeParameter("Music", 0.0f, "Music");
  menu->volumeAudio = kit::Music(e, "MenuMusic", menu->audi);
  menu->soundOn = ui::Sprite::FromShape("SoundOn", "sound-on");
  menu->soundOff = ui::Sprite::FromShape("SoundOff", "sound-off");
  // The truck shown with the colour panel.
  menu->Truck = kit::Object(e, "MenuTruck", nullptr, false);

  engine::GameObject* canvas = kit::Canvas(e, "MenuCanvas");
  engine::GameObject* main = kit::Object(e, "MainMenuPanel", canvas);
  engine::GameObject* colors = kit::Object(e, "ColorSelectionPanel", canvas, false);
  engine::GameObject* quit = kit::Object(e, "QuitPanel", canvas, false);
  menu->MainMenuPanel = main;
  menu->ColorSelectionPanel = colors;
  menu->QuitPanel = quit;

  menu->score = kit::Label(e, "Score", main, "0");
  menu->volumeSlider = kit::Slider(e, "VolumeSlider", main, kInitialVolume);
  kit::Button(e, "PlayButton", main, *menu, "onPlayClick");
  ui::Button* colorsButton = kit::Button(e, "ColorsButton", main, *menu, "onbackClick");
  kit::BindPanelSwitch(*colorsButton, *menu->Truck, true);
  menu->sound = kit::Button(e, "MusicButton", main, *menu, "onMusicOnOffClick");
  menu->sound->image()->sprite = menu->soundOn;
  kit::Button(e, "RateUsButton", main, *menu, "OnRateUsClick");
  kit::Button(e, "MoreButton", main, *menu, "OnMoreBtnClick");
  kit::Button(e, "StoreButton", main, *menu, "onStoreClick");
  kit::Button(e, "ShareButton", main, *share, "shareText");
  kit::Button(e, "PromoButtonA", main, *links, "PromoLinkA");
  kit::Button(e, "PromoButtonB", main, *links, "PromoLinkB");
  kit::Button(e, "PromoButtonC", main, *links, "PromoLinkC");
  // No handler of the menu opens the quit dialog; its button's wiring does.
  ui::Button* exit = kit::Button(e, "ExitButton", main, *menu, "onExitClick");
  kit::BindPanelSwitch(*exit, *quit, true);

  kit::Button(e, "ColorsBackButton", colors, *menu, "OnColorsPanelBackClick");
  kit::Button(e, "ColorsNextButton", colors, *menu, "OnColorsPanelNextClick");

  kit::Label(e, "QuitQuestion", quit, "Do you want to quit?");
  kit::Button(e, "YesButton", quit, *menu, "YesNoClick", 1);
  ui::Button* no = kit::Button(e, "NoButton", quit, *menu, "YesNoClick", 0);
  no->AddListener(*menu, "onExitBackClick");
}

}  // namespace content
