/*
 * Builds the hidden cargo screens and the bar that offers coins for a video. MakeCargoScreens runs
 * MakeScreen once per family, and the family's record supplies the item count and the pointers to
 * the gamemanag members to fill, so one code path serves all four trucks. MakeTile builds each
 * item and returns the pieces that change later; MakeScreen sorts them into the manager's lock
 * list and the lists of CargoShopLook, which switches them while the game runs. All per-item
 * tables and lists share the item's index, so their order must stay the same.
 */
#include "content/level/hud/CargoScreens.h"

#include <cctype>
#include <string>

#include "content/art/TruckModel.h"
#include "content/level/hud/CargoIcons.h"
#include "content/level/hud/CargoShopLook.h"
#include "content/level/hud/HudMakers.h"
#include "content/level/hud/HudStyle.h"
#include "content/level/hud/TankerSwatches.h"
#include "game/level/CargoFamily.h"

namespace content::level::hud {
namespace {

using game::CargoFamily;

// The width of the handler table. The tanker's row ends in a nullptr that is not reached as long
// as its family reports eight items.
constexpr int kMostItems = 9;
// Each family's item handlers, in item order (the tanker has eight).
constexpr const char* kItemHandlers[CargoFamily::kCount][kMostItems] = {
    {"ClickGasCylinder", "ClickOilBarrels", "ClickOilBarrelsB", "ClickWoodenBox", "ClickWood",
     "ClickWoodSlide", "ClickStones", "ClickTractor", "ClickSandBags"},
    {"ClickDumperGasCylinder", "ClickDumperOilBarrels", "ClickDumperOilBarrelsB",
     "ClickDumperWoodenBox", "ClickDumperWood", "ClickDumperWoodSlide", "ClickDumperStones",
     "ClickDumperTractor", "ClickDumperSandBags"},
    {"ClickScaniaGasCylinder", "ClickScaniaOilBarrels", "ClickScaniaOilBarrelsB",
     "ClickScaniaWoodenBox", "ClicScaniakWood", "ClickScaniaWoodSlide", "ClickScaniaStones",
     "ClickScaniaTractor", "ClickScaniaSandBags"},
    {"ClickOil", "ClickDanger", "ClickWater", "ClickWaterDrinking", "ClickMilk", "ClickPetrol",
     "ClickFuel", "ClickMirlFuel", nullptr},
};
// Indexed by family id, like the rows above and kScreens below. Handlers are passed as strings, so
// the compiler does not notice a name that fails to match.
constexpr const char* kPurchaseHandlers[CargoFamily::kCount] = {
    "purchaseCargoItem", "purchaseDumperItem", "purchaseScaniaItem", "purchaseOilTankerItem"};
// In the order of kLoads in CargoIcons.cpp and shared by the three trucks that carry loads; a
// change of order there must be repeated here.
constexpr const char* kLoadNames[kLoadIcons] = {"GAS CYLINDER", "OIL BARRELS", "BLUE BARRELS",
                                                "WOODEN BOX",   "LOGS",        "PLANKS",
                                                "STONES",       "TRACTOR",     "SAND BAGS"};
constexpr const char* kPaintNames[kPaintIcons] = {"OIL",  "DANGER", "WATER", "DRINKING WATER",
                                                  "MILK", "PETROL", "FUEL",  "SPECIAL FUEL"};
// The in-level manager's screen of each family.
constexpr engine::Ref<engine::GameObject> game::gamemanag::*kScreens[CargoFamily::kCount] = {
    &game::gamemanag::CargoCanvas, &game::gamemanag::DumperCanvas, &game::gamemanag::ScaniaCanvas,
    &game::gamemanag::TankerCanvas};

constexpr int kColumns = 3;
// Sized around a grid of three by three: 22 + 3 * 142 + 2 * 12 is 472 of the 490 across, and 104 +
// 3 * 164 + 2 * 12 is 620 of the 648 down.
constexpr Vec2 kCardSize{490, 648};
constexpr Vec2 kTileSize{142, 164};
constexpr float kTileGap = 12;
// Measured from the card's top left corner with y pointing up, hence the negative offset; the 104
// leaves room for the title and the truck's name.
constexpr Vec2 kGridOrigin{22, -104};
// Less than half of kTileGap, so an outline stays clear of the neighbouring tiles.
constexpr float kOutline = 5;

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF, which a plain char may hold. It works byte by byte, so it suits single-byte
  // letters only.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The pieces of one tile the shop's look switches.
struct Tile {
  engine::GameObject *outline, *priceTag, *ownedTag, *lock;
  // Stays null for the loads; only the tanker's tiles set it.
  ui::Image* swatch = nullptr;  // the tanker's paint
};

Tile MakeTile(engine::Engine& e, engine::GameObject* card, const CargoFamily& f, int k,
              game::gamemanag& gm) {
  const bool tanker = f.id == CargoFamily::Tanker;
  // Fills row by row: item 4 is in column 1 of row 1, so it lands at x = 22 + 154 = 176 and y =
  // -104 - 176 = -280.
  const Vec2 at{kGridOrigin.x + (k % kColumns) * (kTileSize.x + kTileGap),
                kGridOrigin.y - (k / kColumns) * (kTileSize.y + kTileGap)};
  // The slot holds the outline and the button as siblings, so the outline can reach beyond the
  // button's edges.
  engine::GameObject* slot =
      Box(e, "Item" + std::to_string(k + 1), card, kit::kTopLeft, at, kTileSize);
  Tile t;
  // The negative inset grows the frame by 5 on every side, to 152 by 174. It is created before the
  // button so that it lies behind it and shows as a border.
  t.outline = kit::Stretch(kit::Object(e, "Picked", slot, false), -kOutline);
  Shape(e, "PickedFrame", t.outline, "rounded", palette::kGold);

  const char* handler = kItemHandlers[f.id][k];
  ui::Button* tile = kit::Button(e, std::string(handler) + "Button", slot, gm, handler);
  kit::Stretch(&tile->gameObject());
  tile->image()->color = kTile;
  engine::GameObject* picture =
      Box(e, "Picture", &tile->gameObject(), kit::kTop, {0, -10}, {tanker ? 124.0f : 100.0f, 84});
  if (tanker) {
    // The tank's image is kept so that MakeScreen can hand it to TankerSwatches.
    t.swatch = PaintIcon(e, picture, k);
  } else {
    LoadIcon(e, picture, k);
  }
  // Sits at 44 from the bottom, just above the price and owned tags, which end at 40.
  Line(e, "Name", &tile->gameObject(), tanker ? kPaintNames[k] : kLoadNames[k], kit::kBottom,
       {0, 44}, {kTileSize.x - 6, 26}, 15);

  // The price tag and the owned tag take the same place; CargoShopLook::Refresh shows exactly one
  // of them.
  t.priceTag = Box(e, "PriceTag", &tile->gameObject(), kit::kBottom, {0, 10}, {112, 30});
  Shape(e, "PriceTagPlate", t.priceTag, "capsule", palette::kTrack);
  Shape(e, "Coin", Box(e, "CoinBox", t.priceTag, kit::kLeft, {4, 0}, {24, 24}), "coin",
        palette::kGold);
  // Written once, when the tile is built. Item 0 gets a price too, but Refresh counts it as owned
  // and hides the tag.
  Line(e, "Price", t.priceTag, std::to_string(CargoFamily::Price(k)), kit::kRight, {-10, 0},
       {74, 28}, 19, palette::kGold, true, ui::TextAnchor::MiddleRight);

  t.ownedTag = Box(e, "OwnedTag", &tile->gameObject(), kit::kBottom, {0, 10}, {112, 30});
  Shape(e, "OwnedTagPlate", t.ownedTag, "capsule", palette::kGood);
  Shape(e, "Check", Box(e, "CheckBox", t.ownedTag, kit::kLeft, {8, 0}, {20, 20}), "check",
        palette::kText);
  // Item 0 needs no purchase, so it reads FREE where a bought item reads OWNED.
  Line(e, "Owned", t.ownedTag, k == 0 ? "FREE" : "OWNED", kit::kRight, {-12, 0}, {76, 28}, 16);

  // The lock: over the tile of the item picked while it is not owned yet.
  t.lock = Box(e, "Lock" + std::to_string(k + 1), &tile->gameObject(), kit::kTop, {0, 0},
               {kTileSize.x, 92}, false);
  // The lock is 92 high from the top of a tile of 164, which leaves the lowest 72 uncovered, so
  // the name and the price can still be read.
  Shape(e, "LockShade", t.lock, "rounded", palette::kDim);
  Shape(e, "LockIcon", Box(e, "LockIconBox", t.lock, kit::kCenter, {0, 2}, {60, 60}), "lock",
        palette::kLock);
  return t;
}

// The buy button: "BUY", a coin and the price of the item picked.
ui::Text* BuyButton(engine::Engine& e, engine::GameObject* screen, const CargoFamily& f,
                    game::gamemanag& gm) {
  ui::Button* buy = kit::Button(e, "BuyButton", screen, gm, kPurchaseHandlers[f.id]);
  kit::Pin(&buy->gameObject(), kit::kBottomRight, {-kMargin, 150}, {320, 92});
  buy->image()->color = palette::kGood;
  // Stored through the family's member pointer, so the manager can reach the button of each truck
  // in its own field.
  gm.*f.buyButton = &buy->gameObject();
  buy->gameObject().SetActive(false);
  Line(e, "BuyCaption", &buy->gameObject(), "BUY", kit::kLeft, {24, 2}, {110, 60}, 38,
       palette::kText, true, ui::TextAnchor::MiddleLeft);
  Shape(e, "Coin", Box(e, "CoinBox", &buy->gameObject(), kit::kLeft, {142, 2}, {44, 44}), "coin",
        palette::kGold);
  // The text is returned because CargoShopLook::Refresh rewrites it with the price of the item
  // picked.
  return Line(e, "BuyPrice", &buy->gameObject(), "200", kit::kRight, {-22, 2}, {120, 60}, 38,
              palette::kText, true, ui::TextAnchor::MiddleRight);
}

void MakeScreen(engine::Engine& e, engine::GameObject* canvas, const CargoFamily& f,
                game::gamemanag& gm) {
  const bool tanker = f.id == CargoFamily::Tanker;
  engine::GameObject* screen =
      kit::Stretch(kit::Object(e, "CargoScreen" + std::to_string(f.id + 1), canvas, false));
  // The screen is created inactive; this field is the manager's handle to it.
  gm.*kScreens[f.id] = screen;

  engine::GameObject* card =
      Box(e, "ItemsCard", screen, kit::kTopLeft, {kMargin, -kMargin}, kCardSize);
  card->AddComponent<ui::Image>()->color = palette::kCard;
  Line(e, "Title", card, tanker ? "CHOOSE A PAINT JOB" : "CHOOSE YOUR CARGO", kit::kTopLeft,
       {24, -16}, {440, 46}, 34, palette::kText, true, ui::TextAnchor::MiddleLeft);
  // Family ids count from 0 and the truck looks from 1, so family 0 takes the name of look 1.
  Line(e, "Truck", card, Upper(art::TruckModel::DisplayName(static_cast<art::TruckLook>(f.id + 1))),
       kit::kTopLeft, {24, -60}, {440, 30}, 22, palette::kGold, true, ui::TextAnchor::MiddleLeft);

  // Its Awake throws unless the family is valid and each list has one entry per item, so the
  // fields and the loop below must be complete before it runs.
  auto* look = screen->AddComponent<CargoShopLook>();
  look->manager = &gm;
  look->family = f.id;
  TankerSwatches* swatches = tanker ? screen->AddComponent<TankerSwatches>() : nullptr;
  if (swatches) swatches->manager = &gm;
  // Each pass appends one entry to every list, so position k means item k in all of them. Skipping
  // a tile would shift the later ones.
  for (int k = 0; k < f.items; ++k) {
    const Tile t = MakeTile(e, card, f, k, gm);
    (gm.*f.lockImages).emplace_back(t.lock);
    look->outlines.emplace_back(t.outline);
    look->priceTags.emplace_back(t.priceTag);
    look->ownedTags.emplace_back(t.ownedTag);
    if (swatches) swatches->swatches.emplace_back(t.swatch);
  }
  // Refresh uses buyPrice without a null check, so it must be set before the component's first
  // Update.
  look->buyPrice = BuyButton(e, screen, f, gm);

  ui::Button* next = Face(e, "CargoNextButton", screen, palette::kAction, "DRIVE", 44,
                          "chevron-right", kit::kBottomRight, {-kMargin, kMargin}, {320, 104});
  // The same handler serves all four screens, unlike the purchase handlers, which differ by
  // family.
  next->AddListener(gm, "ClickNext");
  next->role = ui::ButtonRole::Main;
  gm.*f.nextButton = next;
}

}  // namespace

void MakeCargoScreens(engine::Engine& e, engine::GameObject* canvas, game::gamemanag& gm) {
  // The loop counter becomes the family id, so ids must run from 0 to kCount - 1 without gaps.
  for (int f = 0; f < CargoFamily::kCount; ++f)
    MakeScreen(e, canvas, CargoFamily::Get(static_cast<CargoFamily::Id>(f)), gm);
}

engine::GameObject* MakeShopBar(engine::Engine& e, engine::GameObject* canvas,
                                game::RewardedVideoCoins& coins) {
  engine::GameObject* bar = kit::Stretch(kit::Object(e, "ShopBar", canvas, false));
  // The offset keeps 246 free between the button and the right margin: 230 for the coin counter
  // and a gap of 16.
  ui::Button* video = Face(e, "CoinVideoButton", bar, palette::kPurple, "+100", 28, "video",
                           kit::kTopRight, {-kMargin - 230 - 16, -24}, {176, 64});
  // The press goes to the coins object, not to the level's manager.
  video->AddListener(coins, "ShowRewardedAd1");
  return bar;
}

}  // namespace content::level::hud
