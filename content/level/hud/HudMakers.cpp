/*
 * Makes the small parts the level HUD is put together from, each by creating an object through the
 * scene kit, placing it and then setting its colour or sprite. Line, PlateButton, Dialog and
 * Ribbon build on Box, while Round and Face let the kit make a button first and pin it afterwards.
 * Nothing is remembered between calls: a maker hands back the object or component that the caller
 * goes on to fill or bind.
 */
#include "content/level/hud/HudMakers.h"

#include "content/level/hud/HudStyle.h"

namespace content::level::hud {
namespace {

constexpr float kRibbonWidth = 540.0f;
constexpr float kRibbonHeight = 84.0f;
constexpr float kRibbonLip = 7.0f;
constexpr int kRibbonFont = 42;

// Scales the three colour channels and keeps the alpha, so a shade is as opaque as its source.
// With k = 0.62 a channel of 0.5 becomes 0.31; nothing is clamped, so k stays between 0 and 1.
render::Color Shaded(const render::Color& c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

engine::GameObject* Box(engine::Engine& e, std::string name, engine::GameObject* parent,
                        Vec2 anchor, Vec2 position, Vec2 size, bool active) {
  return kit::Pin(kit::Object(e, std::move(name), parent, active), anchor, position, size);
}

ui::Image* Shape(engine::Engine& e, std::string name, engine::GameObject* parent, std::string shape,
                 const render::Color& color, bool raycast) {
  ui::Image* image = kit::Icon(e, std::move(name), parent, std::move(shape), color);
  image->raycastTarget = raycast;
  return image;
}

ui::Image* ShapeAt(engine::Engine& e, std::string name, engine::GameObject* parent,
                   std::string shape, const render::Color& color, float x0, float y0, float x1,
                   float y1) {
  // The name is copied here, since the sprite takes it by move further down.
  engine::GameObject* g = kit::Object(e, name, parent);
  auto* r = g->AddComponent<ui::UiRect>();
  // Anchors run up from the bottom; icons are drawn from the top.
  r->anchorMin = {x0, 1.0f - y1};
  // The top fraction y0 becomes the upper anchor and y1 the lower one: y0 = 0.1 and y1 = 0.4 give
  // anchors from 0.6 to 0.9. Callers keep x0 below x1 and y0 below y1, or the anchors cross.
  r->anchorMax = {x1, 1.0f - y0};
  r->sizeDelta = {0, 0};
  auto* image = g->AddComponent<ui::Image>();
  image->sprite = ui::Sprite::FromShape(std::move(name), std::move(shape));
  image->color = color;
  image->raycastTarget = false;
  return image;
}

ui::Text* Line(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text,
               Vec2 anchor, Vec2 position, Vec2 size, int fontSize, const render::Color& color,
               bool bold, ui::TextAnchor alignment) {
  // The box needs the name before the caption takes it by move, so this line stays first. Only the
  // text is returned; its box is reached as the text's parent.
  engine::GameObject* box = Box(e, name + "Box", parent, anchor, position, size);
  ui::Text* t = kit::Caption(e, std::move(name), box, std::move(text), fontSize, alignment, bold);
  t->color = color;
  return t;
}

ui::Button* Round(engine::Engine& e, std::string name, engine::GameObject* parent,
                  const render::Color& color, std::string icon, Vec2 anchor, Vec2 position,
                  float side) {
  ui::Button* b = icon.empty() ? kit::Button(e, name, parent)
                               : kit::RoundButton(e, name, parent, color, std::move(icon));
  // Set on both kinds of button, because the plain one made for an empty icon was given no colour.
  b->image()->color = color;
  b->image()->sprite = ui::Sprite::FromShape(name + "Face", "circle");
  kit::Pin(&b->gameObject(), anchor, position, {side, side});
  return b;
}

ui::Button* Face(engine::Engine& e, std::string name, engine::GameObject* parent,
                 const render::Color& color, std::string caption, int fontSize, std::string icon,
                 Vec2 anchor, Vec2 position, Vec2 size) {
  ui::Button* b = kit::FaceButton(e, std::move(name), parent, color, std::move(caption), fontSize,
                                  std::move(icon));
  kit::Pin(&b->gameObject(), anchor, position, size);
  return b;
}

ui::Button* PlateButton(engine::Engine& e, std::string name, engine::GameObject* parent,
                        const render::Color& plate, Vec2 anchor, Vec2 position, float side) {
  engine::GameObject* slot = Box(e, name + "Plate", parent, anchor, position, {side, side});
  auto* face = slot->AddComponent<ui::Image>();
  face->sprite = ui::Sprite::FromShape(name + "Plate", "circle");
  face->color = plate;
  ui::Button* b = kit::Button(e, std::move(name), slot);
  // The inset grows with the plate: a side of 100 leaves a rim of 14 and a button of 72.
  kit::Stretch(&b->gameObject(), side * 0.14f);
  b->image()->color = palette::kClear;
  return b;
}

engine::GameObject* Dialog(engine::Engine& e, engine::GameObject* panel, Vec2 size, float lift,
                           const render::Color& dim) {
  // The panel's active flag is left alone, so a panel made hidden stays hidden, and its card shows
  // along with it.
  kit::Stretch(panel);
  panel->AddComponent<ui::Image>()->color = dim;
  engine::GameObject* card = Box(e, panel->name + "Card", panel, kit::kCenter, {0, lift}, size);
  card->AddComponent<ui::Image>()->color = kDialog;
  return card;
}

engine::GameObject* Ribbon(engine::Engine& e, engine::GameObject* card, std::string title,
                           const render::Color& color, std::string icon) {
  engine::GameObject* ribbon =
      Box(e, "Ribbon", card, kit::kTop, {0, kRibbonHeight / 2}, {kRibbonWidth, kRibbonHeight});
  // A darker lip under the face, as the buttons have.
  engine::GameObject* lip = kit::Stretch(kit::Object(e, "RibbonLip", ribbon));
  // The lip is made before the face and moved down by 7, so the face covers all of it but a strip
  // along the bottom.
  lip->GetComponent<ui::UiRect>()->anchoredPosition = {0, -kRibbonLip};
  Shape(e, "RibbonLip", lip, "capsule", Shaded(color, 0.62f));
  Shape(e, "RibbonFace", ribbon, "capsule", color);
  // With an icon this is 42 * 1.2 = 50.4, and the title below moves right by half of it, 25.2, to
  // make room. Without one it is 0 and the title stays centred.
  const float iconSide = icon.empty() ? 0.0f : kRibbonFont * 1.2f;
  if (!icon.empty()) {
    engine::GameObject* slot =
        Box(e, "RibbonIcon", ribbon, kit::kLeft, {34, 0}, {iconSide, iconSide});
    Shape(e, "Glyph", slot, std::move(icon), palette::kText);
  }
  ui::Text* t = kit::Caption(e, "RibbonTitle", ribbon, std::move(title), kRibbonFont);
  auto* r = t->gameObject().GetComponent<ui::UiRect>();
  r->anchoredPosition = {iconSide / 2, 0};
  return ribbon;
}

}  // namespace content::level::hud
