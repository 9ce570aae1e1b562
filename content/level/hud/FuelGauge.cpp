#include "content/level/hud/FuelGauge.h"

#include <string>

#include "content/level/hud/HudMakers.h"
#include "content/level/hud/HudStyle.h"
#include "content/level/hud/LowFuelWarning.h"

namespace content::level::hud {
namespace {

constexpr Vec2 kCardSize{392, 80};
constexpr Vec2 kBarSize{236, 40};
constexpr float kBarLeft = 104;
constexpr int kSegments = 5;
constexpr float kPad = 5, kGap = 5;
constexpr float kSliver = 0.35f;  // of a segment: the last step's reserve

// What a bar shows: lit segments and their colour, and a reserve sliver when none is lit.
struct Reading {
  int lit;
  render::Color color;
  bool reserve;
};
// Full, then gauge steps 1 to 5.
constexpr Reading kReadings[kGaugeSteps + 1] = {
    {5, palette::kGood, false}, {4, palette::kGood, false},   {3, palette::kGood, false},
    {2, palette::kGold, false}, {1, palette::kDanger, false}, {0, palette::kDanger, true},
};

// A bar of segments over parent's bar area, on an opaque well so that it hides the one under it.
engine::GameObject* Bar(engine::Engine& e, std::string name, engine::GameObject* parent,
                        const Reading& reading, bool active) {
  engine::GameObject* bar =
      Box(e, std::move(name), parent, kit::kLeft, {kBarLeft, 0}, kBarSize, active);
  auto* well = bar->AddComponent<ui::Image>();
  well->color = kWell;
  well->raycastTarget = false;
  const float w = (kBarSize.x - 2 * kPad - (kSegments - 1) * kGap) / kSegments;
  const float h = kBarSize.y - 2 * kPad;
  for (int s = 0; s < kSegments; ++s) {
    const bool lit = s < reading.lit;
    const bool sliver = reading.reserve && s == 0;
    const float width = sliver ? w * kSliver : w;
    engine::GameObject* seg = Box(e, "Segment" + std::to_string(s + 1), bar, kit::kLeft,
                                  {kPad + s * (w + kGap), 0}, {width, h});
    Shape(e, "Segment", seg, "rounded", lit || sliver ? reading.color : kUnlit);
  }
  return bar;
}

}  // namespace

FuelGauge MakeFuelGauge(engine::Engine& e, engine::GameObject* parent, engine::GameObject* sound) {
  FuelGauge g;
  g.panel = Box(e, "FuelGauge", parent, kit::kTop, {0, -18}, kCardSize);
  auto* card = g.panel->AddComponent<ui::Image>();
  card->color = palette::kCard;
  card->raycastTarget = false;
  Shape(e, "FuelIcon", Box(e, "FuelIconBox", g.panel, kit::kLeft, {16, 0}, {50, 50}), "fuel",
        palette::kText);
  Line(e, "Empty", g.panel, "E", kit::kLeft, {78, 0}, {22, 40}, 24, palette::kDanger);
  Line(e, "Full", g.panel, "F", kit::kRight, {-16, 0}, {22, 40}, 24, palette::kGood);
  Bar(e, "FuelFull", g.panel, kReadings[0], true);
  for (int k = 1; k <= kGaugeSteps; ++k)
    g.steps.emplace_back(Bar(e, "Fuel" + std::to_string(k), g.panel, kReadings[k], false));

  // The warning sits under the gauge and the guidance; its badge blinks while the sound is on.
  g.lowFuel = Box(e, "LowFuelIndicator", parent, kit::kTop, {0, -190}, {480, 46});
  engine::GameObject* badge = kit::Stretch(kit::Object(e, "LowFuelBadge", g.lowFuel, false));
  Shape(e, "LowFuelPlate", badge, "capsule", palette::kDanger);
  Shape(e, "LowFuelIcon", Box(e, "LowFuelIconBox", badge, kit::kLeft, {14, 0}, {32, 32}), "fuel",
        palette::kText);
  g.lowFuelText = Line(e, "LowFuelText", badge, "LOW FUEL", kit::kLeft, {56, 0}, {410, 40}, 24);
  auto* warning = g.lowFuel->AddComponent<LowFuelWarning>();
  warning->sound = sound;
  warning->badge = badge;
  return g;
}

}  // namespace content::level::hud
