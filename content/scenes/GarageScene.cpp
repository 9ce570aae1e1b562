// The garage: the four trucks turning on the yard's platform, one at a time,
// with the name of the one on show; the truck tiles with their prices or ticks
// and a frame around the truck on show; the purchase offer with the truck's
// lock and price and its paint job; the paint swatches of truck 1 and the
// not-enough-coins panel with its coin video.
#include <string>
#include <vector>

#include "content/art/MusicTracks.h"
#include "content/art/OwnedTruckSwitch.h"
#include "content/art/OwnershipBadge.h"
#include "content/art/Palette.h"
#include "content/art/PickedPaintSwitch.h"
#include "content/art/Showroom.h"
#include "content/art/TruckOnShowSwitch.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShowTruck.h"
#include "game/ads/RewardedVideoCoins.h"
#include "game/menus/gerragecontrol.h"
#include "game/state/Keys.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

using game::gerragecontrol;

constexpr int kTruckCount = 4;

// The colour materials in material-index order: entry m is what material index m
// of the colour buttons picks.
struct Paint {
  const char* name;
  render::Color color;
};
constexpr Paint kPaints[] = {
    {"Yellow", {1.0f, 0.80f, 0.10f}}, {"Green", {0.16f, 0.62f, 0.22f}},
    {"Blue", {0.15f, 0.35f, 0.85f}},  {"SeaGreen", {0.13f, 0.62f, 0.58f}},
    {"Desi", {0.88f, 0.45f, 0.14f}},  {"Red", {0.82f, 0.11f, 0.11f}},
};

// The three repainted parts of truck 1, the fields that carry them, and how
// much of the paint's brightness each part shows (the roof and stripe darker).
struct BodyPart {
  const char* name;
  gerragecontrol::Objects gerragecontrol::*part;
  gerragecontrol::Materials gerragecontrol::*paints;
  float shade;
};
constexpr BodyPart kBodyParts[] = {
    {"Body", &gerragecontrol::TruckBody, &gerragecontrol::Tex, 1.0f},
    {"Cabin", &gerragecontrol::TruckBody1, &gerragecontrol::Tex1, 1.0f},
    {"Trim", &gerragecontrol::TruckBody2, &gerragecontrol::Tex2, 0.7f},
};

// The swatches left to right (colour values 1 to 6), with the material index each shows.
struct ColorButton {
  const char* name;
  const char* handler;
  int material;
};
constexpr ColorButton kColorButtons[] = {
    {"RedButton", "ClickRed", 5},           {"YellowButton", "ClickYellow", 0},
    {"GreenButton", "ClickGreen", 1},       {"BlueButton", "ClickBlue", 2},
    {"SeaGreenButton", "ClickSeaGreen", 3}, {"DesiButton", "ClickDesi", 4},
};

// The trucks: the price on the tile and the offer, the ownership key's number
// ("Car" followed by it; 0: always owned) and the paint job's price.
struct TruckTile {
  art::TruckLook look;
  const char* price;
  int ownedKey;
  const char* paintPrice;
};
constexpr TruckTile kTiles[] = {
    {art::TruckLook::Cargo, "", 0, ""},
    {art::TruckLook::Dumper, "3000", 1, "500"},
    {art::TruckLook::Timber, "5000", 2, "1000"},
    {art::TruckLook::Tanker, "8000", 3, "1500"},
};
// LockColors entries by truck: the paint job of truck t takes off entry
// kPaintLockOfTruck[t - 1]; entry 2 belongs to no truck.
constexpr int kPaintLockOfTruck[] = {-1, 0, 1, 3};
constexpr int kColorLocks = 4;

// The camera stands further back than the main menu's and looks just right of
// the platform, so the truck turns in the gap between the tiles and the offer
// (kShowOffset reference pixels from the middle of the screen).
const art::ShowroomView kGarageView{{0.65f, 4.6f, -17.0f}, {0.65f, 1.1f, 0.0f}, 42.0f};
constexpr float kShowOffset = -35;

// The tiles' column at the left.
constexpr float kTileTop = -128, kTileStep = 104;
constexpr kit::Vec2 kTileSize{330, 90};

void BuildTrucks(engine::Engine& e, gerragecontrol& garage) {
  engine::GameObject* platform = art::Showroom::Build(e, kGarageView);
  for (int t = 1; t <= kTruckCount; ++t) {
    art::TruckParts parts =
        ShowTruck(e, kTiles[t - 1].look, "Truck" + std::to_string(t), platform, t == 1);
    garage.Cars.emplace_back(parts.root);
    if (t != 1) continue;
    engine::GameObject* painted[] = {parts.body, parts.cabin, parts.trim};
    for (int k = 0; k < 3; ++k) {
      const BodyPart& bp = kBodyParts[k];
      (garage.*bp.part).emplace_back(painted[k]);
      for (const Paint& paint : kPaints) {
        const render::Color c{paint.color.r * bp.shade, paint.color.g * bp.shade,
                              paint.color.b * bp.shade};
        (garage.*bp.paints)
            .push_back(render::Material::Create(std::string(bp.name) + paint.name,
                                                render::ShaderKind::Lit, c));
      }
    }
  }
}

void BuildTopBar(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  ui::Button* back = kit::RoundButton(e, "BackButton", canvas, palette::kSecondary, "arrow-left");
  kit::Pin(&back->gameObject(), kit::kTopLeft, {28, -24}, {76, 76});
  back->image()->sprite = ui::Sprite::FromShape("BackFace", "circle");
  back->AddListener(garage, "back");
  back->role = ui::ButtonRole::Back;
  kit::Caption(e, "Title",
               kit::Pin(kit::Object(e, "TitleBox", canvas), kit::kTopLeft, {124, -24}, {400, 76}),
               "GARAGE", 54, ui::TextAnchor::MiddleLeft);
  garage.score = kit::CoinCounter(e, canvas);

  // The name of the truck on show, over the platform.
  engine::GameObject* names =
      kit::Pin(kit::Object(e, "TruckNames", canvas), kit::kTop, {kShowOffset, -112}, {480, 60});
  auto* nameSwitch = names->AddComponent<TruckOnShowSwitch>();
  for (const TruckTile& tile : kTiles) {
    engine::GameObject* slot = kit::Stretch(kit::Object(e, "NameOnShow", names));
    kit::Caption(e, "Name", slot, art::TruckModel::DisplayName(tile.look), 44);
    nameSwitch->perTruck.emplace_back(slot);
  }
}

// A lock, a coin and a price in gold, left to right, as high as the row.
void PriceRow(engine::Engine& e, engine::GameObject* row, const char* price, float height) {
  kit::Icon(e, "LockIcon",
            kit::Pin(kit::Object(e, "LockIconBox", row), kit::kLeft, {0, 0}, {height, height}),
            "lock", palette::kLock);
  kit::Icon(e, "CoinIcon",
            kit::Pin(kit::Object(e, "CoinIconBox", row), kit::kLeft, {height * 1.15f, 0},
                     {height * 0.9f, height * 0.9f}),
            "coin", palette::kGold);
  kit::Caption(e, "Price",
               kit::Pin(kit::Object(e, "PriceBox", row), kit::kLeft, {height * 2.25f, 0},
                        {height * 3.4f, height}),
               price, static_cast<int>(height * 0.8f), ui::TextAnchor::MiddleLeft)
      ->color = palette::kGold;
}

void BuildTiles(engine::Engine& e, engine::GameObject* canvas) {
  // The orange frame around the tile of the truck on show, drawn under the tiles.
  engine::GameObject* frames = kit::Stretch(kit::Object(e, "TileFrames", canvas));
  auto* frameSwitch = frames->AddComponent<TruckOnShowSwitch>();
  for (int t = 1; t <= kTruckCount; ++t) {
    engine::GameObject* frame =
        kit::Pin(kit::Object(e, "TileFrame" + std::to_string(t), frames), kit::kTopLeft,
                 {22, kTileTop + 6 - (t - 1) * kTileStep}, kTileSize + kit::Vec2{12, 12});
    auto* image = frame->AddComponent<ui::Image>();
    image->color = palette::kAction;
    image->raycastTarget = false;
    frameSwitch->perTruck.emplace_back(frame);
  }
}

void BuildTileButtons(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  for (int t = 1; t <= kTruckCount; ++t) {
    const TruckTile& info = kTiles[t - 1];
    const std::string n = std::to_string(t);
    ui::Button* tile = kit::Button(e, "Car" + n + "Button", canvas, garage, "Clickcar" + n);
    tile->image()->color = palette::kCard;
    kit::Pin(&tile->gameObject(), kit::kTopLeft, {28, kTileTop - (t - 1) * kTileStep}, kTileSize);
    engine::GameObject* g = &tile->gameObject();
    // The truck's own colour on its icon.
    kit::Icon(e, "Glyph", kit::Pin(kit::Object(e, "Icon", g), kit::kLeft, {16, 0}, {60, 60}),
              "truck", art::TruckModel::BodyColor(info.look));
    kit::Caption(e, "Caption",
                 kit::Pin(kit::Object(e, "CaptionBox", g), kit::kTopLeft, {92, -10}, {230, 36}),
                 art::TruckModel::DisplayName(info.look), 26, ui::TextAnchor::MiddleLeft);
    // Under the name: the price while the truck is locked, a tick once it is owned.
    engine::GameObject* owned =
        kit::Pin(kit::Object(e, "Owned", g), kit::kBottomLeft, {92, 14}, {230, 30});
    kit::Icon(e, "Tick", kit::Pin(kit::Object(e, "TickBox", owned), kit::kLeft, {0, 0}, {24, 24}),
              "check", palette::kGood);
    kit::Caption(e, "OwnedText",
                 kit::Pin(kit::Object(e, "OwnedTextBox", owned), kit::kLeft, {34, 0}, {190, 30}),
                 t == 1 ? "FREE" : "OWNED", 22, ui::TextAnchor::MiddleLeft)
        ->color = palette::kGood;
    engine::GameObject* locked =
        kit::Pin(kit::Object(e, "Locked", g), kit::kBottomLeft, {92, 14}, {230, 28});
    PriceRow(e, locked, info.price, 26);
    auto* badge = g->AddComponent<OwnershipBadge>();
    if (info.ownedKey) badge->key = game::keys::Numbered(game::keys::Car, info.ownedKey);
    badge->owned = owned;
    badge->locked = locked;
  }
}

// The paint job button of the offer: per truck, its price and the paint's lock
// (the entries of LockColors).
// It is offered only while the truck on show is owned: paint never buys a truck.
void BuildPaintJob(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  engine::GameObject* holder = kit::Stretch(kit::Object(e, "PaintOfferHolder", canvas));
  engine::GameObject* offer = kit::Pin(kit::Object(e, "PaintOffer", holder, false),
                                       kit::kBottomRight, {-28, 150}, {400, 92});
  offer->AddComponent<ui::Image>()->color = palette::kCard;
  auto* shown = holder->AddComponent<OwnedTruckSwitch>();
  shown->target = offer;
  for (const TruckTile& tile : kTiles) {
    shown->ownedKeys.push_back(
        tile.ownedKey ? game::keys::Numbered(game::keys::Car, tile.ownedKey) : std::string());
  }
  ui::Button* paint = kit::FaceButton(e, "BuyColorsButton", offer, palette::kPurple, "", 22);
  kit::Pin(&paint->gameObject(), kit::kCenter, {0, 0}, {360, 60});
  paint->AddListener(garage, "purchaseColors");
  auto* paintSwitch = paint->gameObject().AddComponent<TruckOnShowSwitch>();
  std::vector<engine::GameObject*> paintLocks(kColorLocks, nullptr);
  for (int t = 1; t <= kTruckCount; ++t) {
    engine::GameObject* slot =
        kit::Stretch(kit::Object(e, "PaintJob" + std::to_string(t), &paint->gameObject()));
    paintSwitch->perTruck.emplace_back(slot);
    const int lock = kPaintLockOfTruck[t - 1];
    if (lock < 0) continue;
    kit::Caption(e, "PaintCaption",
                 kit::Pin(kit::Object(e, "PaintCaptionBox", slot), kit::kLeft, {58, 0}, {180, 50}),
                 "PAINT JOB", 24, ui::TextAnchor::MiddleLeft);
    engine::GameObject* price =
        kit::Pin(kit::Object(e, "PaintPrice", slot), kit::kRight, {-14, 0}, {116, 40});
    kit::Icon(e, "Coin", kit::Pin(kit::Object(e, "CoinBox", price), kit::kLeft, {0, 0}, {30, 30}),
              "coin", palette::kGold);
    kit::Caption(e, "Price",
                 kit::Pin(kit::Object(e, "PriceBox", price), kit::kRight, {0, 0}, {80, 40}),
                 kTiles[t - 1].paintPrice, 24, ui::TextAnchor::MiddleLeft)
        ->color = palette::kGold;
    engine::GameObject* badge =
        kit::Pin(kit::Object(e, "ColorLock" + std::to_string(lock + 1), slot), kit::kLeft, {14, -2},
                 {34, 34});
    kit::Icon(e, "Lock", badge, "lock", palette::kLock);
    paintLocks[lock] = badge;
  }
  // The entry that no truck's paint job takes off stays hidden.
  for (int c = 0; c < kColorLocks; ++c) {
    if (!paintLocks[c])
      paintLocks[c] = kit::Object(e, "ColorLock" + std::to_string(c + 1), offer, false);
    garage.LockColors.emplace_back(paintLocks[c]);
  }
}

void BuildOffer(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  garage.nextBtn =
      kit::FaceButton(e, "NextButton", canvas, palette::kAction, "NEXT", 44, "chevron-right");
  kit::Pin(&garage.nextBtn->gameObject(), kit::kBottomRight, {-28, 28}, {320, 104});
  garage.nextBtn->AddListener(garage, "next");
  garage.nextBtn->role = ui::ButtonRole::Main;
  garage.nextBtn->lockedReason = "LOCKED: buy this truck first";

  engine::GameObject* offer = kit::Pin(kit::Object(e, "PurchaseItem", canvas, false),
                                       kit::kBottomRight, {-28, 150}, {400, 232});
  offer->AddComponent<ui::Image>()->color = palette::kCard;
  garage.PurchaseItem = offer;
  kit::Caption(e, "OfferTitle",
               kit::Pin(kit::Object(e, "OfferTitleBox", offer), kit::kTop, {0, -12}, {380, 40}),
               "UNLOCK THIS TRUCK", 26)
      ->color = palette::kTextSoft;
  // The lock and price of each locked truck; the garage shows the one on show.
  for (int t = 2; t <= kTruckCount; ++t) {
    engine::GameObject* lock = kit::Pin(kit::Object(e, "Lock" + std::to_string(t), offer, false),
                                        kit::kTop, {0, -56}, {300, 70});
    auto* plate = lock->AddComponent<ui::Image>();
    plate->sprite = ui::Sprite::FromShape("LockPlate", "capsule");
    plate->color = palette::kTrack;
    plate->raycastTarget = false;
    PriceRow(e, kit::Pin(kit::Object(e, "PriceRow", lock), kit::kCenter, {-4, 0}, {232, 46}),
             kTiles[t - 1].price, 46);
    garage.LockImage.emplace_back(lock);
  }
  ui::Button* buy =
      kit::FaceButton(e, "BuyTruckButton", offer, palette::kGood, "BUY TRUCK", 32, "coin");
  kit::Pin(&buy->gameObject(), kit::kTop, {0, -138}, {360, 76});
  buy->AddListener(garage, "purchaseItem");
}

void BuildPaintPanel(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  engine::GameObject* colors =
      kit::Pin(kit::Object(e, "CargoColorsPanel", canvas), kit::kBottomLeft, {380, 28}, {540, 130});
  colors->AddComponent<ui::Image>()->color = palette::kCardSoft;
  garage.CargoColorsPanel = colors;
  kit::Caption(
      e, "PaintLabel",
      kit::Pin(kit::Object(e, "PaintLabelBox", colors), kit::kTopLeft, {20, -6}, {300, 34}),
      "PAINT", 24, ui::TextAnchor::MiddleLeft)
      ->color = palette::kTextSoft;
  // A white ring around the swatch last picked, drawn under the swatches.
  auto* rings = colors->AddComponent<PickedPaintSwitch>();
  for (int k = 0; k < 6; ++k) {
    engine::GameObject* ring = kit::Pin(kit::Object(e, "Picked" + std::to_string(k + 1), colors),
                                        kit::kBottomLeft, {10 + k * 72.0f, 8}, {74, 74});
    auto* image = ring->AddComponent<ui::Image>();
    image->sprite = ui::Sprite::FromShape("PickedRing", "circle");
    image->color = palette::kText;
    image->raycastTarget = false;
    rings->perColor.emplace_back(ring);
  }
  int k = 0;
  for (const ColorButton& b : kColorButtons) {
    ui::Button* swatch = kit::Button(e, b.name, colors, garage, b.handler);
    kit::Pin(&swatch->gameObject(), kit::kBottomLeft, {16 + k++ * 72.0f, 14}, {62, 62});
    swatch->image()->sprite = ui::Sprite::FromShape(b.name, "circle");
    swatch->image()->color = kPaints[b.material].color;
  }
  ui::Button* select = kit::RoundButton(e, "SelectButton", colors, palette::kGood, "check");
  kit::Pin(&select->gameObject(), kit::kRight, {-14, -8}, {78, 78});
  select->image()->sprite = ui::Sprite::FromShape("SelectFace", "circle");
  select->AddListener(garage, "SelectCar");
}

void BuildLessCash(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  engine::GameObject* lessCash = kit::Panel(e, "LessCashPanel", canvas, palette::kDim, false);
  garage.LessCashPanel = lessCash;
  engine::GameObject* card =
      kit::Pin(kit::Object(e, "LessCashCard", lessCash), kit::kCenter, {0, 0}, {660, 420});
  card->AddComponent<ui::Image>()->color = palette::kCard;
  kit::Icon(e, "Coin", kit::Pin(kit::Object(e, "CoinBox", card), kit::kTop, {0, -24}, {96, 96}),
            "coin", palette::kGold);
  kit::Caption(e, "LessCashTitle",
               kit::Pin(kit::Object(e, "LessCashTitleBox", card), kit::kTop, {0, -126}, {620, 56}),
               "NOT ENOUGH COINS", 44);
  kit::Caption(e, "LessCashText",
               kit::Pin(kit::Object(e, "LessCashTextBox", card), kit::kTop, {0, -184}, {600, 80}),
               "Deliver cargo to earn coins,\nor watch a short video for 100 coins.", 26,
               ui::TextAnchor::MiddleCenter, false)
      ->color = palette::kTextSoft;

  // The coin video: 100 coins per tap, shown at once in the counter.
  auto* coins = card->AddComponent<game::RewardedVideoCoins>();
  coins->scoretxt = garage.score;
  engine::GameObject* thanks =
      kit::Pin(kit::Object(e, "CoinsAdded", card, false), kit::kBottom, {0, 122}, {600, 36});
  kit::Caption(e, "CoinsAddedText", thanks, "+100 coins added!", 26)->color = palette::kGold;
  coins->NetWorkError = thanks;
  ui::Button* video =
      kit::FaceButton(e, "CoinVideoButton", card, palette::kPurple, "+100", 34, "video");
  kit::Pin(&video->gameObject(), kit::kBottomLeft, {40, 28}, {270, 88});
  video->AddListener(*coins, "ShowRewardedAd1");
  ui::Button* ok = kit::FaceButton(e, "LessCashOkButton", card, palette::kGood, "OK", 36);
  kit::Pin(&ok->gameObject(), kit::kBottomRight, {-40, 28}, {270, 88});
  kit::BindPanelSwitch(*ok, *lessCash, false);
  ok->role = ui::ButtonRole::Back;
}

}  // namespace

void BuildGarageScene(engine::Engine& e) {
  auto* garage = e.CreateObject("GarageManager")->AddComponent<gerragecontrol>();
  garage->volumesound = kit::Music(e, "GarageMusic", kit::SceneMixer("GarageMixer"));
  garage->volumesound->clip = music::TuneFor(music::Screen::Garage);
  BuildTrucks(e, *garage);

  engine::GameObject* canvas = kit::Canvas(e, "GarageCanvas");
  BuildTopBar(e, canvas, *garage);
  BuildTiles(e, canvas);
  BuildTileButtons(e, canvas, *garage);
  BuildPaintPanel(e, canvas, *garage);
  BuildOffer(e, canvas, *garage);
  BuildPaintJob(e, canvas, *garage);
  BuildLessCash(e, canvas, *garage);
}

}  // namespace content
