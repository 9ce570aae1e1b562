#pragma once
// The cargo screens' pictures, composed from the window's plain shapes: one per load of
// trucks 1 to 3, and the tanker in each of its paints.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"

namespace content::level::hud {

inline constexpr int kLoadIcons = 9;
inline constexpr int kPaintIcons = 8;

// Load k (0 gas cylinders ... 8 sand bags) drawn over parent.
void LoadIcon(engine::Engine& e, engine::GameObject* parent, int k);
// The tanker in paint k (0 oil ... 7), drawn over parent; returns the image of its tank, whose
// colour is the paint.
ui::Image* PaintIcon(engine::Engine& e, engine::GameObject* parent, int k);
// The colour the tanker's tile shows for paint k before the paints themselves are known.
render::Color PaintColor(int k);

}  // namespace content::level::hud
