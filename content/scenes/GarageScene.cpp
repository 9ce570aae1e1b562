// The garage: the four trucks turning on the yard's platform, one at a time,
// the truck tiles with their locks and prices, the purchase offer, the paint
// swatches of truck 1 and the not-enough-coins panel with its coin video.
#include <string>

#include "content/art/MusicTracks.h"
#include "content/art/Palette.h"
#include "content/art/Showroom.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShowTruck.h"
#include "game/ads/RewardedVideoCoins.h"
#include "game/menus/gerragecontrol.h"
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

// The swatches left to right, with the material index each shows.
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

// The trucks' tiles: the price shown on the lock badge of trucks 2 to 4.
struct TruckTile {
  art::TruckLook look;
  const char* price;
};
constexpr TruckTile kTiles[] = {
    {art::TruckLook::Cargo, ""},
    {art::TruckLook::Dumper, "3000"},
    {art::TruckLook::Timber, "5000"},
    {art::TruckLook::Tanker, "8000"},
};
// LockColors entries by truck: the colour purchase of truck t takes off entry
// kPaintLockOfTruck[t - 1]; entry 2 belongs to no truck.
constexpr int kPaintLockOfTruck[] = {-1, 0, 1, 3};
constexpr int kColorLocks = 4;

void BuildTrucks(engine::Engine& e, gerragecontrol& garage) {
  engine::GameObject* platform = art::Showroom::Build(e);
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
  kit::Caption(e, "Title",
               kit::Pin(kit::Object(e, "TitleBox", canvas), kit::kTopLeft, {124, -24}, {400, 76}),
               "GARAGE", 54, ui::TextAnchor::MiddleLeft);
  garage.score = kit::CoinCounter(e, canvas);
}

void BuildTiles(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  engine::GameObject* tiles[kTruckCount] = {};
  for (int t = 1; t <= kTruckCount; ++t) {
    const std::string n = std::to_string(t);
    ui::Button* tile =
        kit::FaceButton(e, "Car" + n + "Button", canvas, palette::kCard,
                        art::TruckModel::DisplayName(kTiles[t - 1].look), 26, "truck");
    kit::Pin(&tile->gameObject(), kit::kTopLeft, {28, -128 - (t - 1) * 104.0f}, {330, 90});
    tile->AddListener(garage, "Clickcar" + n);
    tiles[t - 1] = &tile->gameObject();
    // The truck's own colour on its icon.
    tile->transform().Find("Icon/Glyph")->gameObject().GetComponent<ui::Image>()->color =
        art::TruckModel::BodyColor(kTiles[t - 1].look);
    if (t == 1) continue;

    // The big lock and price over the truck while it is on show and not owned.
    engine::GameObject* lock =
        kit::Pin(kit::Object(e, "Lock" + n, canvas, false), kit::kTop, {230, -130}, {300, 84});
    auto* plate = lock->AddComponent<ui::Image>();
    plate->sprite = ui::Sprite::FromShape("LockPlate" + n, "capsule");
    plate->color = palette::kCard;
    plate->raycastTarget = false;
    kit::Icon(e, "LockIcon",
              kit::Pin(kit::Object(e, "LockIconBox", lock), kit::kLeft, {14, 0}, {56, 56}), "lock",
              palette::kLock);
    kit::Icon(e, "CoinIcon",
              kit::Pin(kit::Object(e, "CoinIconBox", lock), kit::kLeft, {90, 0}, {48, 48}), "coin",
              palette::kGold);
    kit::Caption(e, "Price",
                 kit::Pin(kit::Object(e, "PriceBox", lock), kit::kLeft, {148, 0}, {140, 60}),
                 kTiles[t - 1].price, 40, ui::TextAnchor::MiddleLeft)
        ->color = palette::kGold;
    garage.LockImage.emplace_back(lock);
  }
  // The paint locks of trucks 2 to 4: a small purple lock on the truck's tile.
  for (int c = 0; c < kColorLocks; ++c) {
    int truck = 0;
    for (int t = 1; t <= kTruckCount; ++t)
      if (kPaintLockOfTruck[t - 1] == c) truck = t;
    engine::GameObject* host = truck ? tiles[truck - 1] : canvas;
    engine::GameObject* badge =
        kit::Object(e, "ColorLock" + std::to_string(c + 1), host, truck != 0);
    kit::Pin(badge, kit::kRight, {-10, 0}, {44, 44});
    auto* face = badge->AddComponent<ui::Image>();
    face->sprite = ui::Sprite::FromShape("PaintLock", "circle");
    face->color = palette::kPurple;
    face->raycastTarget = false;
    kit::Icon(e, "Lock", kit::Stretch(kit::Object(e, "LockBox", badge), 9), "lock", palette::kLock);
    garage.LockColors.emplace_back(badge);
  }
}

void BuildOffer(engine::Engine& e, engine::GameObject* canvas, gerragecontrol& garage) {
  garage.nextBtn =
      kit::FaceButton(e, "NextButton", canvas, palette::kAction, "NEXT", 44, "chevron-right");
  kit::Pin(&garage.nextBtn->gameObject(), kit::kBottomRight, {-28, 28}, {320, 104});
  garage.nextBtn->AddListener(garage, "next");

  engine::GameObject* offer = kit::Pin(kit::Object(e, "PurchaseItem", canvas, false),
                                       kit::kBottomRight, {-28, 150}, {420, 220});
  offer->AddComponent<ui::Image>()->color = palette::kCard;
  garage.PurchaseItem = offer;
  kit::Caption(e, "OfferTitle",
               kit::Pin(kit::Object(e, "OfferTitleBox", offer), kit::kTop, {0, -12}, {400, 44}),
               "UNLOCK THIS TRUCK", 28);
  ui::Button* buy =
      kit::FaceButton(e, "BuyTruckButton", offer, palette::kGood, "BUY TRUCK", 30, "coin");
  kit::Pin(&buy->gameObject(), kit::kTop, {0, -64}, {370, 76});
  buy->AddListener(garage, "purchaseItem");
  ui::Button* paint = kit::FaceButton(e, "BuyColorsButton", offer, palette::kPurple,
                                      "UNLOCK PAINT JOB", 22, "lock");
  kit::Pin(&paint->gameObject(), kit::kBottom, {0, 14}, {370, 58});
  paint->AddListener(garage, "purchaseColors");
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
  int k = 0;
  for (const ColorButton& b : kColorButtons) {
    ui::Button* swatch = kit::Button(e, b.name, colors, garage, b.handler);
    kit::Pin(&swatch->gameObject(), kit::kBottomLeft, {16 + k++ * 72.0f, 14}, {62, 62});
    swatch->image()->sprite = ui::Sprite::FromShape(b.name, "circle");
    swatch->image()->color = kPaints[b.material].color;
  }
  ui::Button* select = kit::RoundButton(e, "SelectButton", colors, palette::kGood, "check");
  kit::Pin(&select->gameObject(), kit::kRight, {-12, -10}, {80, 80});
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
}

}  // namespace

void BuildGarageScene(engine::Engine& e) {
  auto* garage = e.CreateObject("GarageManager")->AddComponent<gerragecontrol>();
  garage->volumesound = kit::Music(e, "GarageMusic", kit::SceneMixer("GarageMixer"));
  garage->volumesound->clip = music::TuneFor(music::Screen::Garage);
  BuildTrucks(e, *garage);

  engine::GameObject* canvas = kit::Canvas(e, "GarageCanvas");
  BuildTopBar(e, canvas, *garage);
  BuildTiles(e, canvas, *garage);
  BuildPaintPanel(e, canvas, *garage);
  BuildOffer(e, canvas, *garage);
  BuildLessCash(e, canvas, *garage);
}

}  // namespace content
