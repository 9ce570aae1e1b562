/*
 * Builds the key-binding table as a hidden, dimmed panel and returns the RemapScreen component
 * that runs it. Each action gets a row with a label and one button per slot; the buttons report to
 * the screen by a flat number, and their texts are handed over in that same order. Two hidden
 * notes, one for the awaited key and one for a swap question, follow the table and are wired to
 * the same screen.
 */
#include "content/scenes/RemapPanel.h"

#include <string>

#include "content/scenes/FitWidth.h"
#include "content/scenes/SceneKit.h"

namespace content {
namespace {

using game::settings::kSlots;
using kit::Vec2;

constexpr Vec2 kCard{1160, 660};
// Opaque, so that the settings card under the table does not show through.
constexpr render::Color kOpaqueCard{palette::kCard.r, palette::kCard.g, palette::kCard.b, 1.0f};
// Rows start 8 below the column titles, which end at -112. The bottom buttons begin 568 down the
// 660-high card, so ten rows fit (the tenth ends at -554) and an eleventh would run into them.
constexpr float kRowHeight = 44, kRowsTop = -120;
constexpr float kLabelWidth = 330, kCellWidth = 220, kCellGap = 14;
// Both arrays are indexed by slot and need an entry for each of kSlots, in the same order.
constexpr const char* kSlotTitles[] = {"KEY", "SECOND KEY", "GAMEPAD"};
constexpr const char* kSlotNames[] = {"Key", "AltKey", "Pad"};

// Slots 0, 1 and 2 start at 370, 604 and 838; the last cell ends at 1058, inside the 1160-wide
// card.
float CellX(int slot) {
  // From the card's left: the label, then the three cells.
  return 40 + kLabelWidth + slot * (kCellWidth + kCellGap);
}

// A centred note with its text, over the table, hidden.
engine::GameObject* Note(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                         Vec2 size, ui::Text*& text) {
  engine::GameObject* shade = kit::Panel(e, name, parent, palette::kDim, false);
  kit::Stretch(shade);
  engine::GameObject* card = kit::Pin(kit::Object(e, name + "Card", shade), kit::kCenter, {0, 0},
                                      size);
  card->AddComponent<ui::Image>()->color = kOpaqueCard;
  text = kit::Caption(e, name + "Text",
                      kit::Pin(kit::Object(e, name + "TextBox", card), kit::kTop, {0, -20},
                               {size.x - 40, 120}),
                      "", 28);
  // The card is returned so that callers can add buttons to it; its parent, the shade, is the
  // object to show or hide.
  return card;
}

}  // namespace

game::RemapScreen* BuildRemapPanel(engine::Engine& e, engine::GameObject* parent) {
  engine::GameObject* panel = kit::Panel(e, "RemapPanel", parent, palette::kDim, false);
  kit::Stretch(panel);
  auto* screen = panel->AddComponent<game::RemapScreen>();
  screen->panel = panel;
  engine::GameObject* card = kit::Pin(kit::Object(e, "RemapCard", panel), kit::kCenter, {0, 0},
                                      kCard);
  card->AddComponent<ui::Image>()->color = kOpaqueCard;
  card->AddComponent<FitWidth>()->width = kCard.x;
  kit::Caption(e, "RemapTitle",
               kit::Pin(kit::Object(e, "RemapTitleBox", card), kit::kTop, {0, -14}, {700, 56}),
               "CONTROLS", 42);
  for (int s = 0; s < kSlots; ++s) {
    kit::Caption(e, std::string(kSlotNames[s]) + "Title",
                 kit::Pin(kit::Object(e, std::string(kSlotNames[s]) + "TitleBox", card),
                          kit::kTopLeft, {CellX(s), -78}, {kCellWidth, 34}),
                 kSlotTitles[s], 20)
        ->color = palette::kTextSoft;
  }
  for (int a = 0; a < engine::Bindings::kActions; ++a) {
    const auto action = static_cast<engine::Action>(a);
    const std::string name = engine::ActionName(action);
    const float top = kRowsTop - a * kRowHeight;
    kit::Caption(e, name + "Label",
                 kit::Pin(kit::Object(e, name + "LabelBox", card), kit::kTopLeft, {40, top},
                          {kLabelWidth - 20, kRowHeight - 6}),
                 engine::ActionLabel(action), 22, ui::TextAnchor::MiddleLeft);
    for (int s = 0; s < kSlots; ++s) {
      ui::Button* cell = kit::FaceButton(e, name + kSlotNames[s], card, palette::kSecondary, "-",
                                         22);
      kit::Pin(&cell->gameObject(), kit::kTopLeft, {CellX(s), top}, {kCellWidth, kRowHeight - 6});
      // The number packs action and slot: with three slots, the second cell of action 2 is 2 * 3 +
      // 1 = 7, and its text is also element 7 of cells. Both loops must keep this order.
      cell->AddListener(*screen, "Listen", a * kSlots + s);
      if (a == 0 && s == 0) cell->role = ui::ButtonRole::Main;
      std::vector<ui::Text*> texts = cell->gameObject().GetComponentsInChildren<ui::Text>(true);
      // FaceButton makes no Text for an empty caption, so the "-" is what gives the cell one. A
      // null would still take its place in cells, keeping later indexes right.
      screen->cells.emplace_back(texts.empty() ? nullptr : texts.front());
    }
  }
  ui::Button* reset = kit::FaceButton(e, "RemapResetButton", card, palette::kSecondary,
                                      "RESET TO DEFAULTS", 24, "restart");
  kit::Pin(&reset->gameObject(), kit::kBottomLeft, {40, 22}, {360, 70});
  reset->AddListener(*screen, "ResetDefaults");
  ui::Button* done =
      kit::FaceButton(e, "RemapDoneButton", card, palette::kGood, "DONE", 28, "arrow-left");
  kit::Pin(&done->gameObject(), kit::kBottomRight, {-40, 22}, {260, 70});
  done->AddListener(*screen, "Close");
  done->role = ui::ButtonRole::Back;

  ui::Text* text = nullptr;
  engine::GameObject* waitCard = Note(e, panel, "RemapWait", {760, 200}, text);
  screen->waitPanel = &waitCard->transform().parent()->gameObject();
  // Stored before the second Note call overwrites text.
  screen->waitText = text;
  // The text box ends 140 below the card's top and the two buttons start at 156, so this card
  // needs its extra height.
  engine::GameObject* swapCard = Note(e, panel, "RemapSwap", {760, 260}, text);
  screen->swapPanel = &swapCard->transform().parent()->gameObject();
  screen->swapText = text;
  ui::Button* yes = kit::FaceButton(e, "RemapSwapYes", swapCard, palette::kGood, "SWAP", 30);
  kit::Pin(&yes->gameObject(), kit::kBottomRight, {-30, 24}, {240, 80});
  yes->AddListener(*screen, "ConfirmSwap");
  yes->role = ui::ButtonRole::Main;
  ui::Button* no = kit::FaceButton(e, "RemapSwapNo", swapCard, palette::kSecondary, "KEEP", 30);
  kit::Pin(&no->gameObject(), kit::kBottomLeft, {30, 24}, {240, 80});
  no->AddListener(*screen, "CancelSwap");
  no->role = ui::ButtonRole::Back;
  return screen;
}

}  // namespace content
