/*
 * Builds the settings screen from a table: each section in kSections becomes a tab button and a
 * group of rows, and each row gets a minus button, a value text and a plus button.
 * BuildSettingsPanel adds the SettingsScreen component before these, because they are stored in
 * its lists and call it when pressed. The buttons name the screen's methods as strings, so a
 * method renamed there must be renamed here too.
 */
#include "content/scenes/SettingsPanel.h"

#include <string>
#include <vector>

#include "content/scenes/FitWidth.h"
#include "content/scenes/RemapPanel.h"
#include "content/scenes/SceneKit.h"
#include "game/settings/Settings.h"

namespace content {
namespace {

using game::settings::Id;
using kit::Vec2;

// The id supplies both the key that names the row's objects and the number its buttons pass to the
// screen; the label is only shown.
struct Row {
  Id id;
  const char* label;
};
struct Section {
  const char* title;
  std::vector<Row> rows;
};
// The order here is the order of the tabs and of the screen's sections list. CONTROLS must stay at
// index 3, where BuildSettingsPanel adds two more buttons, and the tab widths assume five
// sections.
const Section kSections[] = {
    {"SOUND",
     {{Id::MusicVolume, "MUSIC VOLUME"},
      {Id::EffectsVolume, "EFFECTS VOLUME"},
      {Id::MuteInBackground, "MUTE WHEN AWAY"}}},
    {"GRAPHICS",
     {{Id::Quality, "QUALITY"},
      {Id::RenderScale, "RENDER SCALE"},
      {Id::Shadows, "SHADOWS"},
      {Id::Fog, "FOG"},
      {Id::DrawDistance, "DRAW DISTANCE"},
      {Id::WeatherDensity, "WEATHER"},
      {Id::FrameCap, "FRAME CAP"},
      {Id::Vsync, "VSYNC"},
      {Id::Fullscreen, "FULL SCREEN"}}},
    {"CAMERA",
     {{Id::ChaseDistance, "CHASE DISTANCE"},
      {Id::ChaseHeight, "CHASE HEIGHT"},
      {Id::FieldOfView, "FIELD OF VIEW"},
      {Id::CameraShake, "CAMERA SHAKE"}}},
    {"CONTROLS",
     {{Id::SteerSensitivity, "STEERING"},
      {Id::DeadZone, "STICK DEAD ZONE"},
      {Id::Rumble, "PAD RUMBLE"}}},
    {"GAME", {{Id::Hints, "SHOW HINTS"}, {Id::Units, "SPEED UNITS"}, {Id::RouteMap, "ROUTE MAP"}}},
};
constexpr Vec2 kCard{1160, 640};
// Two columns of five give room for ten rows in a section; GRAPHICS, the longest, has nine.
constexpr int kRowsPerColumn = 5;
constexpr float kRowHeight = 66, kRowTop = -190;
constexpr float kGap = 14;  // between the columns and at the card's sides, reference pixels

// A widget across the share x0..x1 of its parent's width, height high, top below its top.
engine::GameObject* Span(engine::GameObject* g, float x0, float x1, float top, float height) {
  // Reuses the rectangle of a widget that already has one, such as a finished button, and adds one
  // to a bare object.
  auto* r = g->GetComponent<ui::UiRect>();
  if (!r) r = g->AddComponent<ui::UiRect>();
  r->anchorMin = {x0, 1};
  r->anchorMax = {x1, 1};
  r->pivot = {0.5f, 1};
  r->anchoredPosition = {0, top};
  // A negative width is taken off the anchored share, 14 on each side with the centred pivot. Half
  // of a 1160 wide card is 580, which leaves a row 552 wide.
  r->sizeDelta = {-2 * kGap, height};
  return g;
}

void BuildRow(engine::Engine& e, engine::GameObject* section, game::SettingsScreen& screen,
              const Row& row, int index) {
  const int column = index / kRowsPerColumn, line = index % kRowsPerColumn;
  // Drops the first nine characters of the setting's key; substr throws if a key is shorter than
  // that.
  const std::string name = std::string(game::settings::Of(row.id).key).substr(9);
  // Two columns that share the card's width, however wide the screen lets it be.
  engine::GameObject* g = Span(kit::Object(e, name + "Row", section), column * 0.5f,
                               column * 0.5f + 0.5f, kRowTop - line * kRowHeight, 56);
  auto* plate = g->AddComponent<ui::Image>();
  plate->color = palette::kCardSoft;
  plate->raycastTarget = false;
  kit::Caption(e, "Label", kit::Pin(kit::Object(e, "LabelBox", g), kit::kLeft, {16, 0}, {210, 50}),
               row.label, 20, ui::TextAnchor::MiddleLeft);
  const int id = static_cast<int>(row.id);
  ui::Button* less = kit::FaceButton(e, name + "Less", g, palette::kSecondary, "-", 34);
  kit::Pin(&less->gameObject(), kit::kRight, {-186, 0}, {56, 48});
  less->AddListener(screen, "Decrease", id);
  ui::Text* value = kit::Caption(
      e, "Value", kit::Pin(kit::Object(e, name + "Value", g), kit::kRight, {-70, 0}, {112, 50}), "",
      22);
  value->color = palette::kGold;
  // The two lists run in parallel: valueIds[k] is the setting whose value is shown in values[k],
  // so both must grow together.
  screen.values.emplace_back(value);
  screen.valueIds.push_back(id);
  ui::Button* more = kit::FaceButton(e, name + "More", g, palette::kSecondary, "+", 34);
  kit::Pin(&more->gameObject(), kit::kRight, {-10, 0}, {56, 48});
  more->AddListener(screen, "Increase", id);
}

}  // namespace

game::SettingsScreen* BuildSettingsPanel(engine::Engine& e, engine::GameObject* canvas) {
  engine::GameObject* panel = kit::Panel(e, "SettingsPanel", canvas, palette::kDim, false);
  kit::Stretch(panel);
  auto* screen = panel->AddComponent<game::SettingsScreen>();
  screen->panel = panel;
  engine::GameObject* card =
      kit::Pin(kit::Object(e, "SettingsCard", panel), kit::kCenter, {0, 0}, kCard);
  card->AddComponent<ui::Image>()->color = palette::kCard;
  card->AddComponent<FitWidth>()->width = kCard.x;
  kit::Caption(e, "SettingsTitle",
               kit::Pin(kit::Object(e, "SettingsTitleBox", card), kit::kTop, {0, -20}, {600, 60}),
               "SETTINGS", 46);

  // The same counter places the tab, is the argument of ShowSection and matches the index in tabs
  // and sections.
  int s = 0;
  for (const Section& section : kSections) {
    ui::Button* tab = kit::FaceButton(e, std::string(section.title) + "Tab", card,
                                      palette::kSecondary, section.title, 24);
    // The float divisor matters, as whole-number division would put every left edge at 0. Tab 2
    // spans 0.4 to 0.6 of the card.
    Span(&tab->gameObject(), s / 5.0f, (s + 1) / 5.0f, -104, 60);
    // Replaces the width set by Span: tabs give up 7 on each side instead of 14, so neighbours
    // stand 14 apart.
    tab->gameObject().GetComponent<ui::UiRect>()->sizeDelta.x = -kGap;
    tab->AddListener(*screen, "ShowSection", s);
    if (s == 0) tab->role = ui::ButtonRole::Main;
    screen->tabs.emplace_back(tab->image());
    engine::GameObject* rows = kit::Stretch(kit::Object(e, section.title, card, s == 0));
    screen->sections.emplace_back(rows);
    int i = 0;
    for (const Row& row : section.rows) BuildRow(e, rows, *screen, row, i++);
    ++s;
  }
  // Tilt is calibrated where there is a tilt sensor; this build has none.
  ui::Button* calibrate = kit::FaceButton(e, "CalibrateButton", screen->sections[3].get(),
                                          palette::kSecondary, "CALIBRATE TILT: NO TILT SENSOR", 22);
  Span(&calibrate->gameObject(), 0.5f, 1.0f, kRowTop, 56);
  calibrate->AddListener(*screen, "Calibrate");
  calibrate->interactable = false;
  calibrate->lockedReason = "No tilt sensor on this device";

  // The remap table lies over the whole settings screen.
  ui::Button* remap = kit::FaceButton(e, "RemapButton", screen->sections[3].get(),
                                      palette::kSecondary, "REMAP CONTROLS", 22);
  Span(&remap->gameObject(), 0.5f, 1.0f, kRowTop - kRowHeight, 56);
  // The remap panel is built here because the listener needs its component; its parent is the
  // whole panel, not the card.
  remap->AddListener(*BuildRemapPanel(e, panel), "Open");

  ui::Button* back =
      kit::FaceButton(e, "SettingsBackButton", card, palette::kGood, "DONE", 30, "arrow-left");
  kit::Pin(&back->gameObject(), kit::kBottom, {0, 26}, {300, 76});
  back->AddListener(*screen, "Close");
  back->role = ui::ButtonRole::Back;
  screen->fps = kit::Caption(
      e, "Fps", kit::Pin(kit::Object(e, "FpsBox", card), kit::kBottomRight, {-30, 34}, {200, 50}),
      "", 24, ui::TextAnchor::MiddleRight);
  screen->fps->color = palette::kTextSoft;
  // Comes last, once the tabs, sections and value texts are all in the screen's lists.
  screen->ShowSection(0);
  return screen;
}

}  // namespace content
