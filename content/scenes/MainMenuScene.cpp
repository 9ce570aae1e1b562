// The main menu, "LevelScene": the yard with the player's truck turning on its
// platform, the play and quick-ride buttons, the coin counter, the music switch
// and volume, rate, more, store and share buttons, more-games tiles, the quick
// ride (colour) panel and the quit dialog.
#include <string>

#include "content/art/LinkNotice.h"
#include "content/art/MusicTracks.h"
#include "content/art/Palette.h"
#include "content/art/Showroom.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/ShowTruck.h"
#include "game/ads/MenuAds.h"
#include "game/menus/SceneManager.h"
#include "game/menus/Share.h"
#include "game/menus/StoreLinks.h"
#include "game/settings/Settings.h"
#include "game/state/Keys.h"
#include "platform/ui/Image.h"

namespace content {

namespace {

using kit::Vec2;

// The truck last chosen in the garage, the cargo truck before any choice.
art::TruckLook TruckOfSave() {
  const int car = engine::Prefs::GetInt(game::keys::Car);
  return car >= 1 && car <= 4 ? static_cast<art::TruckLook>(car) : art::TruckLook::Cargo;
}

// The round buttons under the play buttons, each bound to one handler.
struct RoundRow {
  const char* name;
  const char* icon;
  render::Color color;
  const char* label;
};
constexpr RoundRow kRoundButtons[] = {
    {"RateUsButton", "star", palette::kGold, "RATE"},
    {"MoreButton", "menu", palette::kSecondary, "MORE"},
    {"StoreButton", "cart", palette::kGood, "STORE"},
    {"ShareButton", "share", palette::kPurple, "SHARE"},
};
constexpr const char* kRoundHandlers[] = {"OnRateUsClick", "OnMoreBtnClick", "onStoreClick"};

// The three more-games tiles at the bottom right.
struct PromoRow {
  const char* name;
  const char* handler;
  const char* icon;
  render::Color color;
};
constexpr PromoRow kPromos[] = {
    {"PromoButtonA", "PromoLinkA", "truck", {0.85f, 0.17f, 0.14f}},
    {"PromoButtonB", "PromoLinkB", "box", {0.20f, 0.45f, 0.78f}},
    {"PromoButtonC", "PromoLinkC", "fuel", {0.12f, 0.55f, 0.36f}},
};

void BuildMainPanel(engine::Engine& e, engine::GameObject* main, game::SceneManager& menu,
                    game::Share& share, game::StoreLinks& links, engine::GameObject& quit) {
  // The logo at the top left.
  engine::GameObject* logo =
      kit::Pin(kit::Object(e, "Logo", main), kit::kTopLeft, {40, -26}, {520, 130});
  kit::Caption(e, "LogoTitle",
               kit::Pin(kit::Object(e, "LogoTitleBox", logo), kit::kTop, {0, 0}, {520, 84}),
               "TRELVANE", 72, ui::TextAnchor::MiddleLeft);
  kit::Caption(e, "LogoSubtitle",
               kit::Pin(kit::Object(e, "LogoSubtitleBox", logo), kit::kBottom, {0, 0}, {520, 40}),
               "CARGO TRUCK DRIVER", 28, ui::TextAnchor::MiddleLeft)
      ->color = palette::kGold;

  menu.score = kit::CoinCounter(e, main);
  // The counter sits left of the quit button in the top right corner.
  kit::Pin(&menu.score->transform().parent()->gameObject(), kit::kTopRight, {-124, -24}, {230, 64});

  ui::Button* play = kit::FaceButton(e, "PlayButton", main, palette::kAction, "PLAY", 54, "play");
  kit::Pin(&play->gameObject(), kit::kLeft, {40, 90}, {420, 120});
  play->AddListener(menu, "onPlayClick");
  play->role = ui::ButtonRole::Main;

  ui::Button* colors =
      kit::FaceButton(e, "ColorsButton", main, palette::kSecondary, "QUICK RIDE", 32, "flag");
  kit::Pin(&colors->gameObject(), kit::kLeft, {40, -40}, {420, 90});
  colors->AddListener(menu, "onbackClick");
  // The menu's handler only shows the panel; the wiring brings the truck on
  // show and puts the main panel away until the panel's back button.
  kit::BindPanelSwitch(*colors, *menu.Truck, true);
  kit::BindPanelSwitch(*colors, *main, false);

  for (int i = 0; i < 4; ++i) {
    const RoundRow& r = kRoundButtons[i];
    engine::GameObject* slot = kit::Pin(kit::Object(e, std::string(r.name) + "Slot", main),
                                        kit::kLeft, {40 + i * 108.0f, -160}, {96, 124});
    ui::Button* b = kit::RoundButton(e, r.name, slot, r.color, r.icon);
    kit::Pin(&b->gameObject(), kit::kTop, {0, 0}, {88, 88});
    b->image()->sprite = ui::Sprite::FromShape(std::string(r.name) + "Face", "circle");
    kit::Caption(e, "Label",
                 kit::Pin(kit::Object(e, "LabelBox", slot), kit::kBottom, {0, 0}, {110, 30}),
                 r.label, 20);
    if (i < 3) {
      b->AddListener(menu, kRoundHandlers[i]);
    } else {
      b->AddListener(share, "shareText");
    }
  }

  // Music: the switch and the volume slider on one card at the bottom left.
  engine::GameObject* music =
      kit::Pin(kit::Object(e, "MusicCard", main), kit::kBottomLeft, {40, 30}, {470, 96});
  auto* card = music->AddComponent<ui::Image>();
  card->color = palette::kCard;
  menu.sound = kit::Button(e, "MusicButton", music, menu, "onMusicOnOffClick");
  kit::Pin(&menu.sound->gameObject(), kit::kLeft, {14, 0}, {72, 72});
  menu.sound->image()->sprite = menu.soundOn;
  menu.sound->image()->color = palette::kText;
  kit::Caption(
      e, "MusicLabel",
      kit::Pin(kit::Object(e, "MusicLabelBox", music), kit::kTopLeft, {104, -8}, {300, 30}),
      "MUSIC VOLUME", 20, ui::TextAnchor::MiddleLeft)
      ->color = palette::kTextSoft;
  // The slider shows the saved music volume, which it also sets.
  menu.volumeSlider = kit::Slider(e, "VolumeSlider", music,
                                  game::settings::Get(game::settings::Id::MusicVolume) / 100.0f);
  kit::Pin(&menu.volumeSlider->gameObject(), kit::kBottomLeft, {104, 14}, {340, 40});

  // The quit dialog: no handler of the menu opens it, its button's wiring does.
  // The button keeps to the top right corner, away from the thumbs.
  ui::Button* exit = kit::RoundButton(e, "ExitButton", main, palette::kDanger, "close");
  kit::Pin(&exit->gameObject(), kit::kTopRight, {-28, -18}, {76, 76});
  exit->image()->sprite = ui::Sprite::FromShape("ExitFace", "circle");
  exit->AddListener(menu, "onExitClick");
  // Escape asks before quitting, as this button does.
  exit->role = ui::ButtonRole::Back;
  kit::BindPanelSwitch(*exit, quit, true);

  // More games: three tiles on a card at the bottom right.
  engine::GameObject* promos =
      kit::Pin(kit::Object(e, "MoreGames", main), kit::kBottomRight, {-28, 28}, {372, 150});
  auto* promoCard = promos->AddComponent<ui::Image>();
  promoCard->color = palette::kCardSoft;
  promoCard->raycastTarget = false;
  kit::Caption(e, "MoreGamesLabel",
               kit::Pin(kit::Object(e, "MoreGamesLabelBox", promos), kit::kTop, {0, -4}, {340, 34}),
               "MORE TRUCK GAMES", 20)
      ->color = palette::kTextSoft;
  for (int i = 0; i < 3; ++i) {
    const PromoRow& p = kPromos[i];
    ui::Button* b = kit::RoundButton(e, p.name, promos, p.color, p.icon);
    kit::Pin(&b->gameObject(), kit::kBottomLeft, {18 + i * 116.0f, 16}, {100, 92});
    b->AddListener(links, p.handler);
  }
}

void BuildColorPanel(engine::Engine& e, engine::GameObject* colors, game::SceneManager& menu,
                     art::TruckLook look) {
  engine::GameObject* card =
      kit::Pin(kit::Object(e, "QuickRideCard", colors), kit::kLeft, {40, 0}, {470, 520});
  card->AddComponent<ui::Image>()->color = palette::kCard;
  kit::Caption(e, "QuickRideTitle",
               kit::Pin(kit::Object(e, "QuickRideTitleBox", card), kit::kTop, {0, -30}, {430, 60}),
               "QUICK RIDE", 48);
  kit::Caption(e, "QuickRideText",
               kit::Pin(kit::Object(e, "QuickRideTextBox", card), kit::kTop, {0, -104}, {400, 126}),
               "Skip the garage and\ntake your truck\nstraight to the levels.", 28,
               ui::TextAnchor::MiddleCenter, false)
      ->color = palette::kTextSoft;
  // The truck that goes, the one turning beside the card.
  kit::Caption(e, "QuickRideTruck",
               kit::Pin(kit::Object(e, "QuickRideTruckBox", card), kit::kTop, {0, -236}, {400, 44}),
               art::TruckModel::DisplayName(look), 32)
      ->color = palette::kGold;
  ui::Button* next =
      kit::FaceButton(e, "ColorsNextButton", card, palette::kAction, "GO!", 44, "chevron-right");
  kit::Pin(&next->gameObject(), kit::kBottom, {0, 130}, {380, 104});
  next->AddListener(menu, "OnColorsPanelNextClick");
  next->role = ui::ButtonRole::Main;
  ui::Button* back =
      kit::FaceButton(e, "ColorsBackButton", card, palette::kSecondary, "BACK", 30, "arrow-left");
  kit::Pin(&back->gameObject(), kit::kBottom, {0, 30}, {380, 80});
  back->AddListener(menu, "OnColorsPanelBackClick");
  back->role = ui::ButtonRole::Back;
}

void BuildQuitDialog(engine::Engine& e, engine::GameObject* quit, game::SceneManager& menu) {
  quit->AddComponent<ui::Image>()->color = palette::kDim;
  kit::Stretch(quit);
  engine::GameObject* card =
      kit::Pin(kit::Object(e, "QuitCard", quit), kit::kCenter, {0, 0}, {640, 360});
  card->AddComponent<ui::Image>()->color = palette::kCard;
  kit::Caption(e, "QuitTitle",
               kit::Pin(kit::Object(e, "QuitTitleBox", card), kit::kTop, {0, -28}, {600, 64}),
               "LEAVING ALREADY?", 46);
  kit::Caption(e, "QuitQuestion",
               kit::Pin(kit::Object(e, "QuitQuestionBox", card), kit::kTop, {0, -110}, {580, 90}),
               "Do you really want to quit?\nYour coins and levels are saved.", 28,
               ui::TextAnchor::MiddleCenter, false)
      ->color = palette::kTextSoft;
  ui::Button* yes = kit::FaceButton(e, "YesButton", card, palette::kDanger, "QUIT", 34);
  kit::Pin(&yes->gameObject(), kit::kBottomLeft, {40, 34}, {260, 92});
  yes->AddListener(menu, "YesNoClick", 1);
  ui::Button* no = kit::FaceButton(e, "NoButton", card, palette::kGood, "KEEP DRIVING", 30);
  kit::Pin(&no->gameObject(), kit::kBottomRight, {-40, 34}, {260, 92});
  no->AddListener(menu, "YesNoClick", 0);
  no->AddListener(menu, "onExitBackClick");
  no->role = ui::ButtonRole::Back;
}

// Said over everything, so that a link tapped is seen to do something.
void BuildLinkNotice(engine::Engine& e, engine::GameObject* canvas) {
  engine::GameObject* holder = kit::Object(e, "LinkNotice", canvas);
  auto* notice = holder->AddComponent<LinkNotice>();
  engine::GameObject* note =
      kit::Pin(kit::Object(e, "LinkNoticePanel", holder), kit::kTop, {0, -118}, {820, 96});
  auto* plate = note->AddComponent<ui::Image>();
  plate->color = palette::kCard;
  plate->raycastTarget = false;
  notice->panel = note;
  notice->text = kit::Caption(e, "LinkNoticeText",
                              kit::Pin(kit::Object(e, "LinkNoticeBox", note), kit::kCenter,
                                       {0, 0}, {790, 86}),
                              "", 26, ui::TextAnchor::MiddleCenter, false);
}

}  // namespace

void BuildMainMenuScene(engine::Engine& e) {
  engine::GameObject* manager = e.CreateObject("MenuManager");
  auto* menu = manager->AddComponent<game::SceneManager>();
  auto* share = manager->AddComponent<game::Share>();
  auto* links = manager->AddComponent<game::StoreLinks>();
  e.CreateObject("MenuAds")->AddComponent<game::MenuAds>();

  menu->audi = audio::AudioMixer::Create("MainMixer");
  menu->audi->ExposeParameter("Music", 0.0f, "Music");
  menu->volumeAudio = kit::Music(e, "MenuMusic", menu->audi);
  menu->volumeAudio->clip = music::TuneFor(music::Screen::Menu);
  menu->soundOn = ui::Sprite::FromShape("SoundOn", "sound");
  menu->soundOff = ui::Sprite::FromShape("SoundOff", "sound-off");

  engine::GameObject* platform = art::Showroom::Build(e);
  const art::TruckLook look = TruckOfSave();
  // The truck shown with the quick-ride panel, hidden until it opens.
  menu->Truck = ShowTruck(e, look, "MenuTruck", platform, false).root;

  engine::GameObject* canvas = kit::Canvas(e, "MenuCanvas");
  engine::GameObject* main = kit::Object(e, "MainMenuPanel", canvas);
  engine::GameObject* colors = kit::Object(e, "ColorSelectionPanel", canvas, false);
  engine::GameObject* quit = kit::Object(e, "QuitPanel", canvas, false);
  menu->MainMenuPanel = main;
  menu->ColorSelectionPanel = colors;
  menu->QuitPanel = quit;
  // The same truck turns beside the main panel, and goes away with it.
  ShowTruck(e, look, "ShowroomTruck", platform, true)
      .root->transform()
      .SetParent(&main->transform(), true);

  BuildMainPanel(e, main, *menu, *share, *links, *quit);
  BuildColorPanel(e, colors, *menu, look);
  BuildQuitDialog(e, quit, *menu);
  BuildLinkNotice(e, canvas);
  // The settings: a fifth round button beside share, over everything once open.
  game::SettingsScreen* settings = BuildSettingsPanel(e, canvas);
  engine::GameObject* slot = kit::Pin(kit::Object(e, "SettingsButtonSlot", main), kit::kLeft,
                                      {40 + 4 * 108.0f, -160}, {96, 124});
  ui::Button* open = kit::RoundButton(e, "SettingsButton", slot, palette::kSecondary, "gear");
  kit::Pin(&open->gameObject(), kit::kTop, {0, 0}, {88, 88});
  open->image()->sprite = ui::Sprite::FromShape("SettingsFace", "circle");
  open->AddListener(*settings, "Open");
  kit::Caption(e, "Label",
               kit::Pin(kit::Object(e, "LabelBox", slot), kit::kBottom, {0, 0}, {110, 30}),
               "SETTINGS", 20);
}

}  // namespace content
