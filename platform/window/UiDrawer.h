#pragma once
#include <imgui.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "platform/window/FontSet.h"
#include "platform/window/PointerDispatcher.h"
#include "platform/window/TextureCache.h"
#include "platform/window/UiAtlas.h"

namespace ui {
class Image;
class Text;
class Slider;
}  // namespace ui

namespace window {

// Draws every active Canvas into an ImGui draw list, in the order clicks are
// tested: canvases by sortingOrder then scene order, each widget over its parent
// and its earlier siblings. A button's face shows it pressed, hovered or
// disabled, and its children (icon, caption) sink and fade with it.
class UiDrawer {
 public:
  UiDrawer(const UiAtlas& atlas, TextureCache& textures)
      : fonts_(atlas.fonts()), shapes_(atlas.shapes()), textures_(textures) {}
  void Draw(ImDrawList& dl, const engine::Engine& e, const PointerDispatcher& pointers, int width,
            int height);
  int widgetsDrawn() const { return widgets_; }

 private:
  // What a widget passes on to its children.
  struct Inherited {
    float sink = 0.0f;  // pixels a pressed button's contents move down
    bool disabled = false;
  };
  void Visit(ImDrawList& dl, engine::GameObject& g, const ui::Rect& parent, bool isRoot,
             Inherited from);
  void DrawImage(ImDrawList& dl, const ui::Image& image, ImVec2 min, ImVec2 max, Inherited& state);
  void DrawText(ImDrawList& dl, const ui::Text& text, ImVec2 min, ImVec2 max,
                const Inherited& state);
  void DrawSlider(ImDrawList& dl, const ui::Slider& slider, ImVec2 min, ImVec2 max,
                  const Inherited& state);
  // The ring round the control with the keys' and the pad's focus.
  void DrawFocus(ImDrawList& dl, const engine::GameObject& g, ImVec2 min, ImVec2 max);
  // Reference units (bottom-left origin) to ImGui pixels (top-left origin).
  void ToScreen(const ui::Rect& r, ImVec2& min, ImVec2& max) const;

  const FontSet& fonts_;
  const RoundedShapes& shapes_;
  TextureCache& textures_;
  const PointerDispatcher* pointers_ = nullptr;
  const engine::GameObject* focused_ = nullptr;
  float scale_ = 1.0f;
  int width_ = 0, height_ = 0;
  int widgets_ = 0;
};

}  // namespace window
