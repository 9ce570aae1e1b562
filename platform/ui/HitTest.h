#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Rect.h"

namespace ui {

class Button;
class Slider;

// The object of the top-most raycast target under screenPoint (pixels from the
// bottom left of a screenWidth x screenHeight screen), or nullptr. Raycast
// targets are enabled Images (and Texts) with raycastTarget set, on active
// objects under an enabled root Canvas. Canvases are tried in drawing order:
// sortingOrder, then scene order; within one, each widget draws over its parent
// and over its earlier siblings. The last target drawn under the point wins.
engine::GameObject* HitTest(engine::Engine& e, Vec2 screenPoint, int screenWidth, int screenHeight);

// A press at screenPoint: the nearest Button on the hit object or above it is
// pressed if it is enabled and interactable. A panel over a button takes the
// press itself. Returns the button pressed, or nullptr.
Button* ClickAt(engine::Engine& e, Vec2 screenPoint, int screenWidth, int screenHeight);

// A press or drag at screenPoint on a slider (the nearest Slider on the hit
// object or above it, if enabled and interactable) sets its value from the
// point. Returns the slider moved, or nullptr.
Slider* SlideAt(engine::Engine& e, Vec2 screenPoint, int screenWidth, int screenHeight);

// Whether that finger of the current run's input is over any raycast target, on
// the input's screen size. -1 asks about the mouse pointer. A finger that is not
// down is over nothing.
bool IsPointerOverControl(int touchId);
bool IsPointerOverControl(engine::Engine& e, int touchId);

}  // namespace ui
