/*
 * Places a widget on the screen by climbing to its outermost canvas and resolving rectangles on
 * the way back down. Each UiRect needs its parent's rectangle first, so the climb is recorded and
 * replayed in reverse.
 */
#include "platform/ui/Layout.h"

#include <stdexcept>
#include <vector>

#include "platform/ui/UiRect.h"

namespace ui {

Canvas* RootCanvasOf(const engine::GameObject& object) {
  Canvas* root = nullptr;
  for (engine::Transform* t = &object.transform(); t; t = t->parent()) {
    // No early exit: a canvas found higher up replaces the nested one.
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return root;
}

Rect ScreenRect(const engine::GameObject& object, int screenWidth, int screenHeight) {
  Canvas* canvas = RootCanvasOf(object);
  if (!canvas) {
    throw std::invalid_argument("\"" + object.name +
                                "\" is not on a Canvas, so it has no place "
                                "on the screen");
  }
  // The objects from just below the canvas down to this one.
  std::vector<const engine::GameObject*> path;
  // Stops before the canvas's own object, whose UiRect therefore plays no part.
  for (const engine::Transform* t = &object.transform(); &t->gameObject() != &canvas->gameObject();
       t = t->parent()) {
    path.push_back(&t->gameObject());
  }
  const float scale = canvas->ScaleFactor(screenWidth, screenHeight);
  Rect r{{0.0f, 0.0f}, {screenWidth / scale, screenHeight / scale}};
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (const UiRect* u = (*it)->GetComponent<UiRect>()) r = u->Resolve(r);
  }
  return r.Scaled(scale);
}

}  // namespace ui
