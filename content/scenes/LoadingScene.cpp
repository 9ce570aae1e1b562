// The loading scene on the way home from a level: the painted road, a card
// with the truck emblem, a bar that fills over the 5-second wait, and a tip.
#include "content/art/MusicTracks.h"
#include "content/art/MusicVolume.h"
#include "content/art/Palette.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/state/LoadingClock.h"
#include "game/state/loadingToMain.h"

namespace content {

namespace {
// The bar ends with loadingToMain's own 5-second wait.
constexpr float kLoadingSeconds = 5.0f;
}  // namespace

void BuildLoadingScene(engine::Engine& e) {
  engine::GameObject* loader = e.CreateObject("Loading");
  // Entered from panels that stop the clock: the clock restarts with the scene.
  loader->AddComponent<game::LoadingClock>();
  loader->AddComponent<game::loadingToMain>();

  audio::AudioSource* tune = kit::Music(e, "LoadingMusic", kit::SceneMixer("LoadingMixer"));
  tune->clip = music::TuneFor(music::Screen::Loading);
  tune->gameObject().AddComponent<MusicVolume>()->source = tune;

  engine::GameObject* canvas = kit::Canvas(e, "LoadingCanvas");
  kit::Panel(e, "Backdrop", canvas, palette::kScreen);
  kit::Landscape(e, "Landscape", canvas);
  engine::GameObject* card =
      kit::Pin(kit::Object(e, "LoadingCard", canvas), kit::kCenter, {0, 20}, {720, 330});
  card->AddComponent<ui::Image>()->color = palette::kCard;
  kit::Icon(e, "Home", kit::Pin(kit::Object(e, "HomeBox", card), kit::kTop, {0, -22}, {110, 110}),
            "home", palette::kAction);
  kit::Caption(e, "LoadingText",
               kit::Pin(kit::Object(e, "LoadingTextBox", card), kit::kTop, {0, -142}, {660, 60}),
               "HEADING HOME...", 46);
  kit::Caption(e, "Tip", kit::Pin(kit::Object(e, "TipBox", card), kit::kTop, {0, -200}, {660, 50}),
               "Tip: brake before the bends and your cargo stays on board.", 24,
               ui::TextAnchor::MiddleCenter, false)
      ->color = palette::kTextSoft;
  kit::ProgressBar(e, card, kit::kBottom, {0, 34}, {580, 26}, kLoadingSeconds);
}

}  // namespace content
