#pragma once
#include "platform/engine/Component.h"

namespace ui {

// The root of a tree of widgets, laid out in reference pixels and scaled to the
// screen. Canvases with a higher sortingOrder draw (and take clicks) on top;
// among equals, the later one in scene order. A Canvas under another Canvas is
// laid out as an ordinary widget of it; disabling it hides its widgets.
class Canvas : public engine::Component {
  ENGINE_COMPONENT(Canvas)

 public:
  int sortingOrder = 0;
  float referenceWidth = 1280.0f;
  float referenceHeight = 720.0f;
  // 0 scales with the screen's width, 1 with its height, between them a blend
  // (of the logarithms, so that halving one and doubling the other cancel out).
  float matchWidthOrHeight = 0.5f;
  // Instead, scale by the tighter side, so that the whole reference area shows at every
  // window shape and the spare room goes to the other side (a wide window gets more width, a
  // squarer one more height).
  bool expand = false;

  // Screen pixels per reference pixel.
  float ScaleFactor(int screenWidth, int screenHeight) const;

  ENGINE_FIELDS(sortingOrder, referenceWidth, referenceHeight, matchWidthOrHeight, expand)
};

}  // namespace ui
