#pragma once
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"

namespace ui {

// The outermost Canvas above (or on) object, or nullptr when it is not on one.
Canvas* RootCanvasOf(const engine::GameObject& object);

// Where object's widget lands on a screen of that size, in pixels from the
// bottom left: its root canvas covers the screen, and each UiRect on the way
// down resolves inside the rectangle above it (an object without a UiRect
// passes its parent's rectangle on). Throws std::invalid_argument when the
// object is not on a canvas.
Rect ScreenRect(const engine::GameObject& object, int screenWidth, int screenHeight);

}  // namespace ui
