#pragma once

namespace render {

// What the player's graphics settings ask of the renderer. The game sets it;
// the window reads it every frame. Headless runs keep it as plain data.
struct RenderQuality {
  float renderScale = 1.0f;  // share of the window's pixels the 3D scene is drawn at, 0.5..1
  bool shadows = true;       // the shadows under trucks and objects
  bool fog = true;           // the scene's own fog; off draws clear air to the far plane
  float drawDistance =
      1000.0f;                  // metres: nothing farther is drawn (the camera's far plane caps it)
  float weatherDensity = 1.0f;  // share of the rain and snow particles drawn, 0..1

  // The one the renderer reads.
  static RenderQuality& Current();
};

}  // namespace render
