#include "content/level/hud/GuidanceHud.h"

#include <algorithm>

#include "content/StationBay.h"
#include "content/level/hud/CrossingMark.h"
#include "content/level/hud/HudMakers.h"
#include "content/level/hud/HudStyle.h"
#include "content/level/hud/PointerSprites.h"
#include "platform/ui/Button.h"

namespace content::level::hud {
namespace {

constexpr Vec2 kCardSize{300, 76};
constexpr float kCardTop = -106;        // under the fuel gauge
constexpr Vec2 kNoticeSize{440, 56};
constexpr float kNoticeTop = -246;      // under the low-fuel warning
constexpr float kMapSide = 184;
constexpr float kMapTop = -118;         // under the pause button
constexpr float kMarkSide = 26, kTruckSide = 30, kHideSide = 64;
constexpr Vec2 kHintSize{640, 80};
constexpr float kHintTop = -312;        // under the notices, over the road ahead
constexpr render::Color kHintPaper{0.06f, 0.09f, 0.15f, 0.9f};
constexpr render::Color kMapPaper{0.07f, 0.10f, 0.16f, 0.82f};

// Each goal's mark on the map: its disc colour and icon.
struct Mark {
  render::Color disc;
  const char* icon;
};
constexpr Mark kMarks[] = {{palette::kAction, "fuel"},      // a station
                           {palette::kSecondary, "flag"},  // a checkpoint
                           {palette::kGold, "map-pin"}};    // the delivery zone

float AlongOf(const RouteLine& line, const engine::Vec3& p) {
  return line.Nearest(p).along;
}

// Half the road a box square to the map's axes covers along the road's direction there.
float ReachOf(const RouteLine& line, const content::Box& b) {
  const RouteLine::Foot f = line.Nearest(b.position);
  return 0.5f * (std::abs(f.tangent.x) * b.size.x + std::abs(f.tangent.z) * b.size.z);
}

}  // namespace

GuidanceHud MakeGuidance(engine::Engine& e, engine::GameObject* canvas, engine::GameObject* shown,
                         ui::Text* lowFuelText) {
  GuidanceHud hud;
  hud.guide = kit::Object(e, "RouteGuide", canvas)->AddComponent<RouteGuide>();
  engine::GameObject* root = kit::Stretch(kit::Object(e, "Guidance", shown));
  RouteGuide& g = *hud.guide;
  g.lowFuelText = lowFuelText;

  // The card: the arrow at its left, the distance and the goal's name beside it.
  engine::GameObject* card = Box(e, "GuidanceCard", root, kit::kTop, {0, kCardTop}, kCardSize, false);
  g.panel = card;
  Shape(e, "GuidancePlate", card, "capsule", palette::kCard);
  engine::GameObject* arrowBox = Box(e, "GuidanceArrowBox", card, kit::kLeft, {10, 0}, {64, 64});
  g.arrow = Shape(e, "GuidanceArrow", arrowBox, "", palette::kGood);
  g.arrow->sprite = PointerSprites::Guide(0);
  g.distance = Line(e, "GuidanceDistance", card, "0 m", kit::kLeft, {84, 10}, {170, 44}, 36,
                    palette::kText, true, ui::TextAnchor::MiddleLeft);
  g.caption = Line(e, "GuidanceGoal", card, "CHECKPOINT", kit::kLeft, {110, -22}, {170, 24}, 18,
                   palette::kTextSoft, true, ui::TextAnchor::MiddleLeft);
  g.goalIcon = Shape(e, "GuidanceGoalIcon",
                     Box(e, "GuidanceGoalIconBox", card, kit::kLeft, {84, -22}, {22, 22}), "flag",
                     palette::kTextSoft);

  // The fuel-bay notice.
  engine::GameObject* notice =
      Box(e, "FuelBayNotice", root, kit::kTop, {0, kNoticeTop}, kNoticeSize, false);
  Shape(e, "FuelBayPlate", notice, "capsule", palette::kAction);
  Shape(e, "FuelBayIcon", Box(e, "FuelBayIconBox", notice, kit::kLeft, {16, 0}, {36, 36}), "fuel",
        palette::kText);
  Line(e, "FuelBayText", notice, "Drive into the fuel bay", kit::kLeft, {62, 0}, {366, 44}, 26,
       palette::kText, true);
  g.bayNotice = notice;

  // The map, and the button that brings it back.
  engine::GameObject* mapCard =
      Box(e, "RouteMap", root, kit::kTopLeft, {kMargin, kMapTop}, {kMapSide, kMapSide});
  auto* paper = mapCard->AddComponent<ui::Image>();
  paper->sprite = ui::Sprite::FromShape("RouteMapPaper", "rounded");
  paper->color = kMapPaper;
  paper->raycastTarget = false;
  // The road and marks go in this layer, under the hide button.
  kit::Stretch(kit::Object(e, "RouteMapLayer", mapCard));
  // The hide button takes a thumb's width at the corner; its face is a small cross.
  ui::Button* hide = kit::Button(e, "HideMapButton", mapCard);
  kit::Pin(&hide->gameObject(), kit::kTopRight, {8, 8}, {kHideSide, kHideSide});
  hide->image()->color = render::Color{0, 0, 0, 0};
  engine::GameObject* face = Box(e, "HideMapFace", &hide->gameObject(), kit::kCenter, {0, 0}, {34, 34});
  Shape(e, "HideMapDisc", face, "circle", palette::kSecondary);
  Shape(e, "HideMapCross", kit::Stretch(kit::Object(e, "HideMapCrossBox", face), 9), "close",
        palette::kText);
  ui::Button* show = Round(e, "ShowMapButton", root, palette::kSecondary, "map-pin",
                           kit::kTopLeft, {kMargin, kMapTop}, 64);
  // On the always-shown layer, so that its key still works while the card is hidden.
  hud.map = root->AddComponent<RouteMap>();
  hud.map->guide = hud.guide;
  hud.map->card = mapCard;
  hud.map->showButton = &show->gameObject();
  hud.map->side = kMapSide;
  // The keys drive the truck in a level (M toggles the map), so the focus never rests here.
  hide->focusable = false;
  show->focusable = false;
  hide->AddListener(*hud.map, "HideMap");
  show->AddListener(*hud.map, "ShowMap");
  return hud;
}

FirstLevelHints* MakeHints(engine::Engine& e, engine::GameObject* shown, RouteGuide& guide,
                           engine::GameObject* controls, engine::GameObject* refuelled) {
  engine::GameObject* card = Box(e, "HintCard", shown, kit::kTop, {0, kHintTop}, kHintSize, false);
  Shape(e, "HintPlate", card, "rounded", kHintPaper);
  Shape(e, "HintIcon", Box(e, "HintIconBox", card, kit::kLeft, {16, 0}, {40, 40}), "info",
        palette::kGold);
  ui::Text* words = Line(e, "HintText", card, "", kit::kLeft, {68, 0}, {kHintSize.x - 136, 64}, 24,
                         palette::kText, true, ui::TextAnchor::MiddleLeft);
  ui::Button* close = Round(e, "HintDismiss", card, palette::kSecondary, "close", kit::kRight,
                            {-10, 0}, 60);
  auto* hints = kit::Object(e, "FirstLevelHints", shown)->AddComponent<FirstLevelHints>();
  hints->guide = &guide;
  hints->controls = controls;
  hints->refuelled = refuelled;
  hints->card = card;
  hints->words = words;
  close->focusable = false;  // the keys drive the truck; a hint also ends once done
  close->AddListener(*hints, "Dismiss");
  return hints;
}

void WireGuidance(engine::Engine& e, GuidanceHud& hud, const Route& route,
                  const RouteObjects& objects, const RouteGuide::ObjectList& trucks,
                  const RouteGuide::ObjectList& gauge) {
  RouteLine line = RouteLine::Of(route);
  std::vector<RouteGuide::Goal> goals;
  for (std::size_t i = 0; i < route.stations.size(); ++i) {
    const StationBay bay = StationBay::Of(line, route.stations[i], route.roadWidth);
    for (const StationObjects& so : objects.stations)
      if (so.zone && glm::distance(so.zone->transform().position(), bay.centre) < 1e-3f)
        goals.push_back({RouteGuide::Kind::Station, so.zone, bay.along, bay.size.z * 0.5f});
  }
  for (std::size_t i = 0; i < objects.checkpoints.size() && i < route.checkpoints.size(); ++i) {
    engine::GameObject* zone = objects.checkpoints[i];
    zone->AddComponent<CrossingMark>();
    goals.push_back({RouteGuide::Kind::Checkpoint, zone, AlongOf(line, route.checkpoints[i].position),
                     ReachOf(line, route.checkpoints[i])});
  }
  objects.delivery->AddComponent<CrossingMark>();
  goals.push_back({RouteGuide::Kind::Delivery, objects.delivery,
                   AlongOf(line, route.delivery.position), ReachOf(line, route.delivery)});
  std::stable_sort(goals.begin(), goals.end(),
                   [](const RouteGuide::Goal& a, const RouteGuide::Goal& b) { return a.along < b.along; });

  RouteGuide& g = *hud.guide;
  g.trucks = trucks;
  g.gauge = gauge;
  g.SetRoute(line, goals);

  // The map: the road painted once, a mark per goal, the truck's dart on top.
  RouteMap& map = *hud.map;
  engine::Transform* layer = map.card->transform().Find("RouteMapLayer");
  engine::GameObject* card = layer ? &layer->gameObject() : map.card.get();
  engine::GameObject* road = kit::Stretch(kit::Object(e, "RouteMapRoad", card));
  auto* roadImage = road->AddComponent<ui::Image>();
  roadImage->sprite = ui::Sprite::FromTexture("RouteMapRoad", RouteMap::Paint(line, route.roadWidth));
  roadImage->raycastTarget = false;
  const RouteMap::Fit fit = RouteMap::FitLine(line, map.side);
  const auto place = [&fit](const engine::Vec3& p) {
    return (engine::Vec2(p.x, p.z) - fit.centre) * fit.pixelsPerMetre;
  };
  map.goalMarks.clear();
  for (const RouteGuide::Goal& goal : g.goals()) {
    const Mark& m = kMarks[static_cast<int>(goal.kind)];
    engine::GameObject* mark = Box(e, "MapMark" + goal.zone->name, card, kit::kCenter,
                                   place(goal.zone->transform().position()), {kMarkSide, kMarkSide});
    Shape(e, "MapMarkDisc", mark, "circle", m.disc);
    Shape(e, "MapMarkIcon", kit::Stretch(kit::Object(e, "MapMarkIconBox", mark), 5), m.icon,
          palette::kText);
    map.goalMarks.emplace_back(mark);
  }
  engine::GameObject* truck =
      Box(e, "MapTruck", card, kit::kCenter, place(route.start.position), {kTruckSide, kTruckSide});
  map.truckMark = truck;
  map.truckDart = Shape(e, "MapTruckDart", truck, "", palette::kText);
  map.truckDart->sprite = PointerSprites::Dart(route.start.yaw);
}

}  // namespace content::level::hud
