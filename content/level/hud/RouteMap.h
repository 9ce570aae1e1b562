#pragma once
// The small route map in a corner of the HUD: the level's road seen from above with north up,
// the truck as a dart turned the way it heads, the fuel stations still open, the checkpoints
// still ahead and the delivery zone. The player hides it with its close button and brings it
// back with the map button, or toggles it with M; the choice is the player's
// ROUTE MAP setting, saved at once, and holds in every level.
#include <memory>
#include <vector>

#include "content/level/hud/RouteGuide.h"
#include "platform/render/Texture.h"

namespace content::level::hud {

class RouteMap : public engine::Component {
  ENGINE_COMPONENT(RouteMap)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  static constexpr engine::Key kToggleKey = engine::Key::M;      // hides and shows it

  engine::Ref<RouteGuide> guide;
  ObjectRef card;       // the map itself
  ObjectRef showButton;  // shown while the map is hidden
  ObjectRef truckMark;
  engine::Ref<ui::Image> truckDart;
  ObjectList goalMarks;  // one per goal of the guide, in its order
  float side = 200;      // reference pixels of the map's square
  ENGINE_FIELDS(guide, card, showButton, truckMark, truckDart, goalMarks, side)

  void HideMap();
  void ShowMap();
  ENGINE_HANDLERS(HideMap, ShowMap)

  void Start() override;
  void Update() override;

  // Where a world point falls on the map, in reference pixels from its centre.
  engine::Vec2 OnMap(const engine::Vec3& p) const;
  // The road drawn on a texture of the map's square, for the route's line.
  static std::shared_ptr<render::Texture> Paint(const RouteLine& line, float roadWidth);
  // The scale and centre that fit a line into a square of side pixels (with a margin).
  struct Fit {
    engine::Vec2 centre{0.0f};
    float pixelsPerMetre = 1;
  };
  static Fit FitLine(const RouteLine& line, float side);

 private:
  void Apply(bool hidden);
  static bool Hidden();
  Fit fit_;
};

}  // namespace content::level::hud
