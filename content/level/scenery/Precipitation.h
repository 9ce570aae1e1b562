#pragma once
// Falling snow, rain streaks, drifting dust, or drops leaping from a pond, as one mesh of small
// quads made again each frame. The particles hang in the world and wrap round a box about the
// camera (about the object itself, for drops), so the weather surrounds the truck wherever it
// drives and however its object turns, at the cost of one draw call.
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content::scenery {

class Precipitation : public engine::Component {
  ENGINE_COMPONENT(Precipitation)
  // After the follow camera and whatever carries the object have moved for the frame.
  ENGINE_ORDER(100)
 public:
  enum Kind { kSnowfall, kRainfall, kDust, kDrops, kKinds };
  int kind = kSnowfall;
  ENGINE_FIELDS(kind)

  // Gives g the renderer, the material and the component for kind.
  static Precipitation* Attach(engine::GameObject& g, Kind kind);
  // How many particles a kind keeps.
  static int CountOf(Kind kind);

  void LateUpdate() override;

 private:
  void Prepare(render::Mesh& mesh);
  int Wanted() const;

  struct Particle {
    engine::Vec3 seed;  // 0..1 within the box
    float phase;        // 0..1
    float scale;
  };
  std::vector<Particle> particles_;
  std::vector<engine::Vec3> spare_;  // the other position buffer, so every frame's is new
};

}  // namespace content::scenery
