#pragma once
#include <imgui.h>

#include <future>
#include <memory>

#include "platform/window/FontSet.h"
#include "platform/window/RoundedShapes.h"

namespace window {

// The UI's one texture: the game's fonts and the rounded shapes' masks, baked
// into an ImGui atlas on a worker thread (tens of milliseconds of glyph
// rasterising), so that the window and its context open meanwhile.
class UiAtlas {
 public:
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  // Starts the bake. Nothing of ImGui may run on another thread until atlas()
  // has returned (ImGui counts its allocations in the current context).
  static std::unique_ptr<UiAtlas> StartBaking();
  // The baked atlas, its RGBA pixels ready to upload; waits for the bake.
  ImFontAtlas& atlas();
  const FontSet& fonts() const { return fonts_; }
  const RoundedShapes& shapes() const { return shapes_; }

 private:
  UiAtlas() = default;
  void Bake();

  ImFontAtlas atlas_;
  FontSet fonts_;
  RoundedShapes shapes_;
  std::future<void> baking_;
};

}  // namespace window
