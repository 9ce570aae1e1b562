#pragma once
// Small makers the level HUD's builders share, on top of the scene kit: pinned boxes, shapes,
// text lines, round buttons and the dialog cards with their ribbons.
#include <string>

#include "content/art/Palette.h"
#include "content/scenes/SceneKit.h"

namespace content::level::hud {

using kit::Vec2;

// A plain object under parent, pinned at anchor (kit::Pin).
engine::GameObject* Box(engine::Engine& e, std::string name, engine::GameObject* parent,
                        Vec2 anchor, Vec2 position, Vec2 size, bool active = true);
// A drawn shape covering parent; clicks pass through it unless raycast is set.
ui::Image* Shape(engine::Engine& e, std::string name, engine::GameObject* parent, std::string shape,
                 const render::Color& color, bool raycast = false);
// A shape over the area of parent between the fractions (x0, y0) and (x1, y1), measured from
// the top left as one draws an icon.
ui::Image* ShapeAt(engine::Engine& e, std::string name, engine::GameObject* parent,
                   std::string shape, const render::Color& color, float x0, float y0, float x1,
                   float y1);
// A text in a pinned box.
ui::Text* Line(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text,
               Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
               const render::Color& color = palette::kText, bool bold = true,
               ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter);

// A round button: a circle face of color with an icon (or nothing), pinned.
ui::Button* Round(engine::Engine& e, std::string name, engine::GameObject* parent,
                  const render::Color& color, std::string icon, Vec2 anchor, Vec2 position,
                  float side);
// A raised face button with a caption and an optional icon, pinned.
ui::Button* Face(engine::Engine& e, std::string name, engine::GameObject* parent,
                 const render::Color& color, std::string caption, int fontSize, std::string icon,
                 Vec2 anchor, Vec2 position, Vec2 size);
// A round plate whose icon is a button of its own, inset: for the buttons whose picture the
// game swaps (the steering-mode and light buttons). The button's own image is left clear and
// covered by composed icons; the plate shields its rim. Returns the button.
ui::Button* PlateButton(engine::Engine& e, std::string name, engine::GameObject* parent,
                        const render::Color& plate, Vec2 anchor, Vec2 position, float side);

// A full-screen panel that dims and shields what lies under it, with an opaque card of size at
// its centre (lifted by lift). Returns the card.
engine::GameObject* Dialog(engine::Engine& e, engine::GameObject* panel, Vec2 size,
                           float lift = 0.0f, const render::Color& dim = palette::kDim);
// A coloured ribbon across the top edge of card with the title (and an icon before it).
engine::GameObject* Ribbon(engine::Engine& e, engine::GameObject* card, std::string title,
                           const render::Color& color, std::string icon = {});

}  // namespace content::level::hud
