/*
 * Draws the road as a texture and keeps the marks over it in step with the route guide. FitLine
 * gives the scale for both the painted road and OnMap, so marks land on the road whatever the two
 * sizes are. Start fits the line once, then Update handles the key, follows the stored setting,
 * and moves the marks while the card is on show.
 */
#include "content/level/hud/RouteMap.h"

#include <algorithm>
#include <cmath>

#include "content/level/hud/PointerSprites.h"
#include "game/settings/Settings.h"
#include "platform/ui/UiRect.h"

namespace content::level::hud {
namespace {

constexpr float kMargin = 0.1f;  // of the side, kept clear round the road
constexpr int kTexels = 256;
constexpr float kStroke = 0.028f;  // of the side: half the road's drawn width
constexpr float kRim = 0.014f;     // of the side: its dark edging
constexpr render::Color kRoad{0.96f, 0.94f, 0.86f, 1.0f}, kEdge{0.08f, 0.1f, 0.14f, 0.9f};

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + t * ab);
}

}  // namespace

// The longer of the two extents fills the side less both margins: a road spanning 1000 m on a side
// of 200 gets 200 * 0.8 / 1000 = 0.16 pixels per metre. The floor of 1 m avoids dividing by zero
// for a single point, and an empty line keeps the default Fit.
RouteMap::Fit RouteMap::FitLine(const RouteLine& line, float side) {
  Fit f;
  if (line.points().empty()) return f;
  engine::Vec2 lo(1e30f), hi(-1e30f);
  for (const engine::Vec3& p : line.points()) {
    lo = glm::min(lo, engine::Vec2(p.x, p.z));
    hi = glm::max(hi, engine::Vec2(p.x, p.z));
  }
  f.centre = (lo + hi) * 0.5f;
  const float span = std::max({hi.x - lo.x, hi.y - lo.y, 1.0f});
  f.pixelsPerMetre = side * (1 - 2 * kMargin) / span;
  return f;
}

engine::Vec2 RouteMap::OnMap(const engine::Vec3& p) const {
  // Seen from above with +Z up the map, +X lies to the right.
  return (engine::Vec2(p.x, p.z) - fit_.centre) * fit_.pixelsPerMetre;
}

std::shared_ptr<render::Texture> RouteMap::Paint(const RouteLine& line, float) {
  // The line in texel units, the texture's row 0 at the bottom (+Z up).
  const Fit fit = FitLine(line, kTexels);
  std::vector<engine::Vec2> pts;
  for (const engine::Vec3& p : line.points())
    pts.push_back((engine::Vec2(p.x, p.z) - fit.centre) * fit.pixelsPerMetre +
                  engine::Vec2(kTexels * 0.5f));
  // Every other sample is plenty at this scale.
  std::vector<engine::Vec2> coarse;
  for (std::size_t i = 0; i < pts.size(); i += 2) coarse.push_back(pts[i]);
  // An even number of points would lose its last one to the stride, cutting the road short. The
  // empty test must come first, as back() needs an element.
  if (!pts.empty() && coarse.back() != pts.back()) coarse.push_back(pts.back());
  return render::Texture::Create("RouteMapRoad", kTexels, kTexels, [coarse](int x, int y) {
    const engine::Vec2 p(x + 0.5f, y + 0.5f);
    float d = 1e30f;
    for (std::size_t i = 0; i + 1 < coarse.size(); ++i)
      d = std::min(d, SegmentDistance(p, coarse[i], coarse[i + 1]));
    // In texels the road reaches about 7.2 from the centre line and its edging about 10.8. The
    // half-texel bands below blend road into edging, then fade the edging out.
    const float road = kStroke * kTexels, rim = road + kRim * kTexels;
    if (d <= road - 0.5f) return kRoad;
    if (d <= road + 0.5f) return render::Color::Lerp(kRoad, kEdge, d - (road - 0.5f));
    if (d <= rim + 0.5f) {
      render::Color c = kEdge;
      c.a *= std::clamp(rim + 0.5f - d, 0.0f, 1.0f);
      return c;
    }
    return render::Color{0, 0, 0, 0};
  });
}

void RouteMap::Start() {
  // The fit is taken only here, so the guide needs its route before this runs.
  if (guide && guide->line()) fit_ = FitLine(*guide->line(), side);
  Apply(Hidden());
}

bool RouteMap::Hidden() {
  return !game::settings::On(game::settings::Id::RouteMap);
}

// Card and button take opposite states, so one of them is always there to switch back with.
void RouteMap::Apply(bool hidden) {
  if (card) card->SetActive(!hidden);
  if (showButton) showButton->SetActive(hidden);
}

// The setting has to change along with the card: Update compares the two and would otherwise bring
// the card back.
void RouteMap::HideMap() {
  game::settings::Set(game::settings::Id::RouteMap, 0);
  Apply(true);
}

void RouteMap::ShowMap() {
  game::settings::Set(game::settings::Id::RouteMap, 1);
  Apply(false);
}

void RouteMap::Update() {
  if (card && gameObject().engine().input().keysDown[static_cast<int>(kToggleKey)]) {
    if (card->activeSelf()) HideMap(); else ShowMap();
  }
  // The settings screen's ROUTE MAP is the same choice, changed there with the game paused.
  if (card && card->activeSelf() == Hidden()) Apply(Hidden());
  // A hidden map skips the work below; the marks catch up on the first Update with the card
  // showing.
  if (!guide || !card || !card->activeInHierarchy()) return;
  const std::vector<RouteGuide::Goal>& goals = guide->goals();
  // Marks and goals pair up by index, so both lists must keep the same order; extras in either are
  // ignored.
  for (std::size_t i = 0; i < goalMarks.size() && i < goals.size(); ++i) {
    engine::GameObject* mark = goalMarks[i].get();
    if (!mark) continue;
    const bool open = RouteGuide::Open(goals[i]);
    if (mark->activeSelf() != open) mark->SetActive(open);
  }
  engine::GameObject* truck = guide->ActiveTruck();
  if (!truck || !truckMark) return;
  if (auto* r = truckMark->GetComponent<ui::UiRect>())
    r->anchoredPosition = OnMap(truck->transform().position());
  if (truckDart) {
    const engine::Vec3 f = truck->transform().forward();
    // With x first, atan2 measures clockwise from +Z: heading +Z gives 0 and +X gives 90, as Dart
    // expects.
    truckDart->sprite = PointerSprites::Dart(glm::degrees(std::atan2(f.x, f.z)));
  }
}

}  // namespace content::level::hud
