/*
 * Makes the screen objects the scene builders share, each maker adding the components and
 * placement its widget needs and returning the part a caller is likely to adjust. Small makers
 * feed larger ones: Object creates, Pin or Stretch places, and Button, Icon and Caption are
 * combined into faced and round buttons. Clicks reach handlers by name through AddListener. Sound
 * is set up here too, with a looping source and a mixer that starts at the saved switch's level.
 */
#include "content/scenes/SceneKit.h"

#include "content/art/Backdrop.h"
#include "content/art/Palette.h"
#include "content/art/ProgressFill.h"
#include "content/scenes/PanelSwitch.h"
#include "game/state/Keys.h"
#include "platform/ui/Canvas.h"

namespace content::kit {

namespace {
// The saved music switch's "off" value, and the mixer levels in decibels.
constexpr int kMusicOff = 1;
// In amplitude, -80 dB is a factor of 10^(-80/20) = 0.0001, in effect silence, while 0 dB leaves
// the music unchanged.
constexpr float kSilentDb = -80.0f;
constexpr float kFullDb = 0.0f;
// Every canvas is 720 reference pixels high (it scales with the screen's height).
}  // namespace

engine::GameObject* Canvas(engine::Engine& e, std::string name, int sortingOrder) {
  engine::GameObject* g = e.CreateObject(std::move(name));
  auto* c = g->AddComponent<ui::Canvas>();
  // The whole 1280 x 720 layout shows at every window shape, from 4:3 to 21:9.
  c->matchWidthOrHeight = 1.0f;
  // Matching height alone would cut narrow windows: at 1024 x 768 the scale 768/720 leaves only
  // 960 reference pixels of width for a 1280 layout.
  c->expand = true;
  c->sortingOrder = sortingOrder;
  return g;
}

engine::GameObject* Object(engine::Engine& e, std::string name, engine::GameObject* parent,
                           bool active) {
  // A null parent makes a root object.
  engine::GameObject* g = e.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
  g->SetActive(active);
  return g;
}

engine::GameObject* Pin(engine::GameObject* g, Vec2 anchor, Vec2 position, Vec2 size) {
  // An existing rect is reused, so a widget can be placed again: the main menu pins the finished
  // coin counter a second time to clear its quit button.
  ui::UiRect* r = g->GetComponent<ui::UiRect>();
  if (!r) r = g->AddComponent<ui::UiRect>();
  r->Pin(anchor, position, size);
  return g;
}

engine::GameObject* Stretch(engine::GameObject* g, float inset) {
  ui::UiRect* r = g->GetComponent<ui::UiRect>();
  if (!r) r = g->AddComponent<ui::UiRect>();
  r->Fill(inset);
  return g;
}

engine::GameObject* Panel(engine::Engine& e, std::string name, engine::GameObject* parent,
                          const render::Color& color, bool active) {
  engine::GameObject* g = Stretch(Object(e, std::move(name), parent, active));
  g->AddComponent<ui::Image>()->color = color;
  return g;
}

ui::Image* Landscape(engine::Engine& e, std::string name, engine::GameObject* parent) {
  engine::GameObject* g = Object(e, std::move(name), parent);
  auto* r = g->AddComponent<ui::UiRect>();
  // Both anchors share x = 0.5 and span the full height, so with a zero sizeDelta the rect has the
  // parent's height and no width of its own. The width comes from widthPerHeight, which keeps the
  // picture's proportions on any screen.
  r->anchorMin = {0.5f, 0.0f};
  r->anchorMax = {0.5f, 1.0f};
  r->sizeDelta = {0.0f, 0.0f};
  r->widthPerHeight = art::kLandscapeAspect;
  auto* image = g->AddComponent<ui::Image>();
  image->sprite = art::LandscapeSprite();
  image->raycastTarget = false;
  return image;
}

ui::Image* Icon(engine::Engine& e, std::string name, engine::GameObject* parent, std::string shape,
                const render::Color& color) {
  // The name is copied here because the sprite below takes it too.
  engine::GameObject* g = Stretch(Object(e, name, parent));
  auto* image = g->AddComponent<ui::Image>();
  image->sprite = ui::Sprite::FromShape(std::move(name), std::move(shape));
  image->color = color;
  image->raycastTarget = false;
  return image;
}

ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent) {
  engine::GameObject* g = Object(e, std::move(name), parent);
  // FaceButton and RoundButton colour the button through image(), so it needs this Image.
  g->AddComponent<ui::Image>();
  return g->AddComponent<ui::Button>();
}

ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent,
                   engine::Component& target, std::string_view handler, std::optional<int> arg) {
  ui::Button* b = Button(e, std::move(name), parent);
  b->AddListener(target, handler, arg);
  return b;
}

ui::Button* FaceButton(engine::Engine& e, std::string name, engine::GameObject* parent,
                       const render::Color& color, std::string caption, int fontSize,
                       std::string iconShape) {
  ui::Button* b = Button(e, std::move(name), parent);
  b->image()->color = color;
  // The icon takes a square at the left as high as the caption is big.
  const float iconSide = iconShape.empty() ? 0.0f : fontSize * 1.25f;
  if (!iconShape.empty()) {
    engine::GameObject* slot =
        Pin(Object(e, "Icon", &b->gameObject()), kLeft, {fontSize * 0.7f, 0}, {iconSide, iconSide});
    Icon(e, "Glyph", slot, std::move(iconShape), palette::kText);
  }
  if (!caption.empty()) {
    ui::Text* t = Caption(e, "Caption", &b->gameObject(), std::move(caption), fontSize);
    auto* r = t->gameObject().GetComponent<ui::UiRect>();
    // Keeps the caption clear of the icon. At font size 54 the icon is 67.5 wide and starts at
    // 37.8, so the text is 105.3 narrower than the button and its centre moves right by half of
    // that, 52.65; its right edge stays put. The tests use iconSide because iconShape has been
    // moved from by now.
    r->sizeDelta = {-iconSide - (iconSide > 0 ? fontSize * 0.7f : 0.0f), 0};
    r->anchoredPosition = {(iconSide > 0 ? iconSide + fontSize * 0.7f : 0.0f) / 2, 0};
  }
  return b;
}

ui::Button* RoundButton(engine::Engine& e, std::string name, engine::GameObject* parent,
                        const render::Color& color, std::string iconShape) {
  ui::Button* b = Button(e, std::move(name), parent);
  b->image()->color = color;
  // The inset of 14 leaves a 60-pixel icon on an 88-pixel button, and follows whatever size the
  // caller pins later.
  engine::GameObject* glyph = Stretch(Object(e, "Icon", &b->gameObject()), 14);
  Icon(e, "Glyph", glyph, std::move(iconShape), palette::kText);
  return b;
}

void BindPanelSwitch(ui::Button& button, engine::GameObject& panel, bool show) {
  // Each call adds its own switch, so one button can drive several objects: the quick-ride button
  // shows the truck with one and hides the main panel with another.
  auto* s = button.gameObject().AddComponent<PanelSwitch>();
  s->target = &panel;
  // These names must match the handlers PanelSwitch declares.
  button.AddListener(*s, show ? "Show" : "Hide");
}

ui::Text* Label(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text) {
  auto* t = Object(e, std::move(name), parent)->AddComponent<ui::Text>();
  t->text = std::move(text);
  return t;
}

ui::Text* Caption(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text,
                  int fontSize, ui::TextAnchor alignment, bool bold) {
  ui::Text* t = Label(e, std::move(name), parent, std::move(text));
  // The text takes its size from its parent, so callers pin a box first and put the caption inside
  // it.
  Stretch(&t->gameObject());
  t->fontSize = fontSize;
  t->alignment = alignment;
  t->bold = bold;
  t->color = palette::kText;
  return t;
}

ui::Slider* Slider(engine::Engine& e, std::string name, engine::GameObject* parent, float value) {
  engine::GameObject* g = Object(e, std::move(name), parent);
  // An invisible Image makes the whole track a place to touch.
  auto* hit = g->AddComponent<ui::Image>();
  hit->color = palette::kClear;
  auto* s = g->AddComponent<ui::Slider>();
  s->SetValue(value);
  return s;
}

ui::Text* CoinCounter(engine::Engine& e, engine::GameObject* parent) {
  engine::GameObject* capsule =
      Pin(Object(e, "CoinCounter", parent), kTopRight, {-28, -24}, {230, 64});
  auto* plate = capsule->AddComponent<ui::Image>();
  plate->sprite = ui::Sprite::FromShape("CoinPlate", "capsule");
  plate->color = palette::kCard;
  plate->raycastTarget = false;
  engine::GameObject* coin = Pin(Object(e, "CoinIcon", capsule), kLeft, {6, 0}, {54, 54});
  Icon(e, "Coin", coin, "coin", palette::kGold);
  // The number centred in the capsule's part right of the coin.
  ui::Text* number = Caption(e, "Score", capsule, "0", 32);
  auto* r = number->gameObject().GetComponent<ui::UiRect>();
  // In the 230-wide capsule this gives a 150-wide area centred at 145, from 70 to 220, clear of
  // the coin, which ends at 60.
  r->sizeDelta = {-80, 0};
  r->anchoredPosition = {30, 0};
  number->color = palette::kGold;
  // The number must stay a direct child of the capsule: the main menu reaches the capsule through
  // this text's parent.
  return number;
}

engine::GameObject* ProgressBar(engine::Engine& e, engine::GameObject* parent, Vec2 anchor,
                                Vec2 position, Vec2 size, float seconds) {
  engine::GameObject* well = Pin(Object(e, "ProgressWell", parent), anchor, position, size);
  auto* wellImage = well->AddComponent<ui::Image>();
  wellImage->sprite = ui::Sprite::FromShape("ProgressWell", "capsule");
  wellImage->color = palette::kTrack;
  wellImage->raycastTarget = false;
  engine::GameObject* bar = Stretch(Object(e, "ProgressBar", well), 4);
  auto* barImage = bar->AddComponent<ui::Image>();
  barImage->sprite = ui::Sprite::FromShape("ProgressBar", "capsule");
  barImage->color = palette::kAction;
  barImage->raycastTarget = false;
  // The filling part gets the time, but the well around it is what the caller receives.
  bar->AddComponent<ProgressFill>()->seconds = seconds;
  return well;
}

audio::AudioSource* Music(engine::Engine& e, std::string name,
                          std::shared_ptr<audio::AudioMixer> mixer) {
  auto* s = e.CreateObject(std::move(name))->AddComponent<audio::AudioSource>();
  s->loop = true;
  if (mixer) {
    // The source shares ownership, so a caller may pass a temporary, as the loading scene does
    // with SceneMixer. The group name below must match the one given to ExposeParameter.
    s->mixer = std::move(mixer);
    s->outputGroup = "Music";
  }
  return s;
}

std::shared_ptr<audio::AudioMixer> SceneMixer(std::string name) {
  auto mixer = audio::AudioMixer::Create(std::move(name));
  // Read once, when the mixer is made; a later change of the switch does not reach it from here.
  // Any saved value other than 1 means full level.
  const bool off = engine::Prefs::GetInt(game::keys::Sound) == kMusicOff;
  mixer->ExposeParameter("Music", off ? kSilentDb : kFullDb, "Music");
  return mixer;
}

}  // namespace content::kit
