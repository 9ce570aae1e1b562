// The level-selection screen: the group chooser (Mud 1 to 10, Forest 11 to
// 20, City 21 to 30), each group's grid of ten level buttons with their
// locks and the marks of levels already completed, and the loading panel shown
// for 2 seconds before the level.
#include <string>
#include <vector>

#include "content/art/ChosenLevelText.h"
#include "content/art/MusicTracks.h"
#include "content/art/Palette.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/ads/LevelSelectionAds.h"
#include "game/menus/LevelSelection.h"
#include "game/state/Keys.h"

namespace content {

namespace {

// The pictures on the chooser cards: drawn shapes placed in a unit square
// (x, y of the bottom left corner, width, height), white unless tinted.
struct Piece {
  const char* shape;
  float x, y, w, h;
  render::Color color = palette::kText;
};
// The group's own colour, darker: the mud, the windows.
constexpr render::Color Deep(render::Color c) {
  return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f};
}

constexpr render::Color kMud{0.62f, 0.40f, 0.20f};
constexpr render::Color kForest{0.20f, 0.58f, 0.26f};
constexpr render::Color kCity{0.24f, 0.42f, 0.78f};
constexpr render::Color kShadedWhite{0.8f, 0.84f, 0.82f};

// A truck splashing through a puddle.
const std::vector<Piece> kMudPicture = {
    {"capsule", 0.0f, 0.12f, 1.0f, 0.13f, Deep(kMud)},
    {"circle", 0.0f, 0.3f, 0.09f, 0.09f, Deep(kMud)},
    {"circle", 0.07f, 0.42f, 0.06f, 0.06f, Deep(kMud)},
    {"circle", 0.91f, 0.32f, 0.08f, 0.08f, Deep(kMud)},
    {"truck", 0.06f, 0.14f, 0.88f, 0.75f},
};
// Three pines, the middle one in front. A shape keeps its proportions in the
// middle of its box, so the pines get square boxes; a triangle's foot is 12 %
// of its side above its box's bottom, where the trunk ends.
const std::vector<Piece> kForestPicture = {
    {"square", 0.23f, 0.06f, 0.06f, 0.15f, kShadedWhite},
    {"square", 0.71f, 0.06f, 0.06f, 0.15f, kShadedWhite},
    {"triangle", -0.02f, 0.133f, 0.56f, 0.56f, kShadedWhite},
    {"triangle", 0.46f, 0.133f, 0.56f, 0.56f, kShadedWhite},
    {"square", 0.47f, 0.06f, 0.06f, 0.15f},
    {"triangle", 0.1f, 0.104f, 0.8f, 0.8f},
};
// A skyline of three towers with their windows lit.
const std::vector<Piece> kCityPicture = [] {
  struct Tower {
    float x, w, h;
    render::Color color;
  };
  constexpr Tower kTowers[] = {{0.04f, 0.28f, 0.52f, kShadedWhite},
                               {0.68f, 0.28f, 0.66f, kShadedWhite},
                               {0.34f, 0.32f, 0.9f, palette::kText}};
  std::vector<Piece> out;
  for (const Tower& t : kTowers) {
    out.push_back({"square", t.x, 0.06f, t.w, t.h, t.color});
    for (float y = 0.14f; y + 0.08f < 0.06f + t.h - 0.06f; y += 0.13f) {
      for (float col : {0.2f, 0.58f})
        out.push_back({"square", t.x + t.w * col, y, t.w * 0.22f, 0.07f, Deep(kCity)});
    }
  }
  return out;
}();

struct Group {
  const char* grid;
  const char* chooser;
  const char* handler;
  engine::Ref<engine::GameObject> game::LevelSelection::*field;
  const char* title;
  const std::vector<Piece>* picture;
  render::Color color;
};
const Group kGroups[] = {
    {"MudLvl", "MudButton", "ClickMud", &game::LevelSelection::MudLvl, "MUD", &kMudPicture, kMud},
    {"ForestLvl", "ForestButton", "ClickForest", &game::LevelSelection::ForestLvl, "FOREST",
     &kForestPicture, kForest},
    {"CityLvl", "CityButton", "ClickCity", &game::LevelSelection::CityLvl, "CITY", &kCityPicture,
     kCity},
};
constexpr int kLevelsPerGroup = 10;
constexpr int kColumns = 5;
// The loading panel's bar ends with the screen's own 2-second wait.
constexpr float kLoadingSeconds = 2.0f;

void BuildTopBar(engine::Engine& e, engine::GameObject* panel, game::LevelSelection& select) {
  ui::Button* back = kit::RoundButton(e, "BackButton", panel, palette::kSecondary, "arrow-left");
  kit::Pin(&back->gameObject(), kit::kTopLeft, {28, -24}, {76, 76});
  back->image()->sprite = ui::Sprite::FromShape("BackFace", "circle");
  back->AddListener(select, "Back");
  back->role = ui::ButtonRole::Back;
  kit::Caption(e, "Title",
               kit::Pin(kit::Object(e, "TitleBox", panel), kit::kTopLeft, {124, -24}, {600, 76}),
               "SELECT LEVEL", 54, ui::TextAnchor::MiddleLeft);
  // The balance as it stands when the screen opens; nothing here spends coins.
  kit::CoinCounter(e, panel)->text = std::to_string(engine::Prefs::GetInt(game::keys::Score));
}

void BuildChooserCard(engine::Engine& e, engine::GameObject* chooser, game::LevelSelection& select,
                      const Group& g, int index, int first) {
  ui::Button* card = kit::Button(e, g.chooser, chooser, select, g.handler);
  card->image()->color = g.color;
  if (index == 0) card->role = ui::ButtonRole::Main;
  kit::Pin(&card->gameObject(), kit::kCenter, {(index - 1) * 370.0f, -30}, {340, 420});
  kit::BindPanelSwitch(*card, *chooser, false);
  constexpr float kSide = 170;
  engine::GameObject* box =
      kit::Pin(kit::Object(e, "IconBox", &card->gameObject()), kit::kTop, {0, -40}, {kSide, kSide});
  for (const Piece& p : *g.picture) {
    engine::GameObject* at = kit::Pin(kit::Object(e, "Piece", box), kit::kBottomLeft,
                                      {p.x * kSide, p.y * kSide}, {p.w * kSide, p.h * kSide});
    kit::Icon(e, "Icon", at, p.shape, p.color);
  }
  kit::Caption(
      e, "Name",
      kit::Pin(kit::Object(e, "NameBox", &card->gameObject()), kit::kTop, {0, -230}, {320, 70}),
      g.title, 56);
  kit::Caption(
      e, "Range",
      kit::Pin(kit::Object(e, "RangeBox", &card->gameObject()), kit::kBottom, {0, 40}, {320, 50}),
      "LEVELS " + std::to_string(first) + " - " + std::to_string(first + kLevelsPerGroup - 1), 28)
      ->color = {1, 1, 1, 0.85f};
}

// The lock of a level button: a dark round badge with the lock icon.
engine::GameObject* LevelLock(engine::Engine& e, const std::string& name,
                              engine::GameObject* button) {
  // A badge in the button's corner, so that the level's number stays readable.
  engine::GameObject* lock =
      kit::Pin(kit::Object(e, name, button), kit::kBottomRight, {-8, 8}, {54, 54});
  auto* plate = lock->AddComponent<ui::Image>();
  plate->sprite = ui::Sprite::FromShape(name, "circle");
  plate->color = {0.08f, 0.09f, 0.14f, 0.9f};
  plate->raycastTarget = false;
  kit::Icon(e, "LockIcon", kit::Stretch(kit::Object(e, "LockIconBox", lock), 11), "lock",
            palette::kLock);
  return lock;
}

// The mark of a level already completed: the three gold stars of the level-complete panel, in a
// row along the button's top edge, the middle one larger as there.
struct StarSpot {
  float x, y, side;
};
constexpr StarSpot kDoneStars[] = {{-36, -10, 30}, {0, -4, 38}, {36, -10, 30}};

void DoneMark(engine::Engine& e, engine::GameObject* button) {
  engine::GameObject* mark = kit::Pin(kit::Object(e, "Done", button), kit::kTop, {0, 0}, {120, 48});
  for (const StarSpot& s : kDoneStars)
    kit::Icon(e, "Star", kit::Pin(kit::Object(e, "StarBox", mark), kit::kTop, {s.x, s.y}, {s.side, s.side}),
              "star", palette::kGold);
}

void BuildGrid(engine::Engine& e, engine::GameObject* panel, engine::GameObject* chooser,
               game::LevelSelection& select, const Group& g, int& level) {
  engine::GameObject* grid =
      kit::Pin(kit::Object(e, g.grid, panel, false), kit::kCenter, {0, -40}, {960, 520});
  grid->AddComponent<ui::Image>()->color = palette::kCardSoft;
  select.*g.field = grid;
  const int first = level;
  kit::Caption(e, "GridTitle",
               kit::Pin(kit::Object(e, "GridTitleBox", grid), kit::kTop, {0, -18}, {600, 60}),
               std::string(g.title) + "  -  LEVELS " + std::to_string(first) + " - " +
                   std::to_string(first + kLevelsPerGroup - 1),
               36);
  // Back to the three groups, inside this screen.
  ui::Button* modes =
      kit::FaceButton(e, "ModesButton", grid, palette::kSecondary, "MODES", 24, "chevron-left");
  kit::Pin(&modes->gameObject(), kit::kTopLeft, {18, -14}, {190, 64});
  kit::BindPanelSwitch(*modes, *chooser, true);
  kit::BindPanelSwitch(*modes, *grid, false);
  modes->role = ui::ButtonRole::Back;
  // The keys and the pad start on the first open level not yet delivered.
  ui::Button* firstToPlay = nullptr;
  ui::Button* lastOpen = nullptr;

  for (int k = 0; k < kLevelsPerGroup; ++k, ++level) {
    const std::string n = std::to_string(level);
    ui::Button* b = kit::FaceButton(e, "Level" + n + "Button", grid, g.color, n, 60);
    const int col = k % kColumns, row = k / kColumns;
    kit::Pin(&b->gameObject(), kit::kCenter, {(col - 2) * 178.0f, row == 0 ? 40.0f : -150.0f},
             {150, 150});
    b->AddListener(select, "Level" + n);
    const bool done = engine::Prefs::GetInt(game::keys::Numbered(game::keys::Level, level)) == 1;
    if (done) DoneMark(e, &b->gameObject());
    const int opener = level == 1 ? 0 : game::LevelSelection::UnlockedByLevel(level - 2);
    const bool open =
        opener == 0 || engine::Prefs::GetInt(game::keys::Numbered(game::keys::Level, opener)) == 1;
    if (open) lastOpen = b;
    if (open && !done && !firstToPlay) firstToPlay = b;
    // Level 1 is always usable: it has neither an entry in Levels nor a lock.
    if (level == 1) continue;
    b->lockedReason = "LOCKED: deliver level " + std::to_string(opener) + " first";
    select.Levels.emplace_back(b);
    select.Levellocks.emplace_back(LevelLock(e, "Lock" + n, &b->gameObject()));
  }
  if (ui::Button* main = firstToPlay ? firstToPlay : lastOpen) main->role = ui::ButtonRole::Main;
}

void BuildLoadingPanel(engine::Engine& e, engine::GameObject* canvas,
                       game::LevelSelection& select) {
  engine::GameObject* loading = kit::Panel(e, "LoadingScreen", canvas, palette::kScreen, false);
  kit::Landscape(e, "Landscape", loading);
  select.loadingscreen = loading;
  engine::GameObject* card =
      kit::Pin(kit::Object(e, "LoadingCard", loading), kit::kCenter, {0, 10}, {700, 330});
  card->AddComponent<ui::Image>()->color = palette::kCard;
  kit::Icon(e, "Truck", kit::Pin(kit::Object(e, "TruckBox", card), kit::kTop, {0, -22}, {120, 120}),
            "truck", palette::kAction);
  kit::Caption(e, "LoadingText",
               kit::Pin(kit::Object(e, "LoadingTextBox", card), kit::kTop, {0, -146}, {640, 56}),
               "LOADING...", 44);
  // Which level is on its way.
  ui::Text* level = kit::Caption(
      e, "LevelText",
      kit::Pin(kit::Object(e, "LevelTextBox", card), kit::kTop, {0, -202}, {640, 40}), "", 28);
  level->color = palette::kGold;
  level->gameObject().AddComponent<ChosenLevelText>();
  kit::ProgressBar(e, card, kit::kBottom, {0, 36}, {560, 26}, kLoadingSeconds);
}

}  // namespace

void BuildLevelSelectionScene(engine::Engine& e) {
  auto* select = e.CreateObject("LevelSelection")->AddComponent<game::LevelSelection>();
  e.CreateObject("LevelSelectionAds")->AddComponent<game::LevelSelectionAds>();
  select->levelvolume =
      kit::Music(e, "LevelSelectionMusic", kit::SceneMixer("LevelSelectionMixer"));
  select->levelvolume->clip = music::TuneFor(music::Screen::LevelSelection);

  engine::GameObject* canvas = kit::Canvas(e, "LevelSelectionCanvas");
  kit::Panel(e, "Backdrop", canvas, palette::kScreen);
  kit::Landscape(e, "Landscape", canvas);
  engine::GameObject* panel = kit::Stretch(kit::Object(e, "LevelPanel", canvas));
  select->levelpanel = panel;
  BuildTopBar(e, panel, *select);

  engine::GameObject* chooser = kit::Stretch(kit::Object(e, "LvlMode", panel));
  select->LvlMode = chooser;
  int level = 1;
  for (int i = 0; i < 3; ++i) {
    BuildChooserCard(e, chooser, *select, kGroups[i], i, level);
    BuildGrid(e, panel, chooser, *select, kGroups[i], level);
  }
  BuildLoadingPanel(e, canvas, *select);
}

}  // namespace content
