/*
 * Walks the UI tree and paints it through ImGui. Draw stores the frame's size, focus and pointer
 * state in members, then sets each root canvas's scale before Visit goes down its objects. Visit
 * resolves rectangles in canvas units, turns them into pixels and picks a painter by component
 * type. The Inherited state travels by value down the tree, while DrawImage changes it by
 * reference, so a button affects what is drawn after it on its own object and below, but not its
 * siblings.
 */
#include "platform/window/UiDrawer.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/window/Palette.h"
#include "platform/window/ShapeIcons.h"
#include "platform/window/TextLayout.h"
#include "platform/window/WidgetPainter.h"

namespace window {
namespace {

// Enabled root canvases, bottom first: the hit test's order.
std::vector<ui::Canvas*> RootCanvasesInDrawOrder(const engine::Engine& e) {
  std::vector<ui::Canvas*> roots;
  for (ui::Canvas* c : e.FindObjectsOfType<ui::Canvas>()) {
    engine::Transform* up = c->transform().parent();
    // The search starts at the parent so that a canvas doesn't find itself. Nested canvases are
    // left out because Visit reaches them through their root.
    const bool nested = up && up->gameObject().GetComponentInParent<ui::Canvas>();
    if (c->enabled() && !nested) roots.push_back(c);
  }
  // The sort must be stable: canvases with equal sortingOrder keep the order they were found in.
  std::stable_sort(roots.begin(), roots.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

float Luminance(const render::Color& c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

}  // namespace

// Flipping the y axis swaps the edges, so the top comes from max.y. With height 720 and scale 2, y
// from 10 to 60 becomes 600 to 700.
void UiDrawer::ToScreen(const ui::Rect& r, ImVec2& min, ImVec2& max) const {
  const ui::Rect s = r.Scaled(scale_);
  min = {s.min.x, height_ - s.max.y};
  max = {s.max.x, height_ - s.min.y};
}

void UiDrawer::Draw(ImDrawList& dl, const engine::Engine& e, const PointerDispatcher& pointers,
                    int width, int height) {
  widgets_ = 0;
  // Returning here still leaves the widget count at 0, and no scale is worked out for an empty
  // window.
  if (width <= 0 || height <= 0) return;
  pointers_ = &pointers;
  width_ = width;
  height_ = height;
  const ui::Navigator* nav = ui::Navigator::Of(e);
  focused_ = nav ? nav->focused() : nullptr;
  for (ui::Canvas* c : RootCanvasesInDrawOrder(e)) {
    // The root rectangle is the window in canvas units: 1920x1080 at scale 1.5 gives 1280x720, and
    // ToScreen multiplies it back.
    scale_ = c->ScaleFactor(width, height);
    Visit(dl, c->gameObject(), {{0.0f, 0.0f}, engine::Vec2(width, height) / scale_}, true, {});
  }
}

// The parent rectangle is in canvas units and without any sink. A root takes it as it is, and its
// own UiRect is not read.
void UiDrawer::Visit(ImDrawList& dl, engine::GameObject& g, const ui::Rect& parent, bool isRoot,
                     Inherited state) {
  if (!g.activeInHierarchy()) return;
  ui::Rect r = parent;
  if (!isRoot) {
    // A disabled nested canvas hides its whole subtree, whereas a disabled widget component is
    // only skipped itself.
    if (const ui::Canvas* nested = g.GetComponent<ui::Canvas>(); nested && !nested->enabled())
      return;
    // An object without a UiRect fills its parent's rectangle.
    if (const ui::UiRect* u = g.GetComponent<ui::UiRect>()) r = u->Resolve(parent);
  }
  ImVec2 min, max;
  ToScreen(r, min, max);
  // Only the pixel box sinks, not r. The children get r and the total sink, so moving r as well
  // would shift them twice.
  min.y += state.sink;
  max.y += state.sink;
  for (const auto& c : g.components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (const auto* image = dynamic_cast<const ui::Image*>(c.get())) {
      DrawImage(dl, *image, min, max, state);
    } else if (const auto* text = dynamic_cast<const ui::Text*>(c.get())) {
      DrawText(dl, *text, min, max, state);
    } else if (const auto* slider = dynamic_cast<const ui::Slider*>(c.get())) {
      DrawSlider(dl, *slider, min, max, state);
    }
  }
  // Children come after the object's own components, so they lie on top and receive the state as
  // DrawImage left it.
  for (engine::Transform* child : g.transform().children())
    Visit(dl, child->gameObject(), r, false, state);
  // Drawn after the subtree so that the control's contents can't cover the ring.
  if (&g == focused_) DrawFocus(dl, g, min, max);
}

void UiDrawer::DrawFocus(ImDrawList& dl, const engine::GameObject& g, ImVec2 min, ImVec2 max) {
  // A bright double ring a little outside the control, plain on any backdrop.
  const float out = 6.0f * scale_;
  const ImVec2 a(min.x - out, min.y - out), b(max.x + out, max.y + out);
  const float rounding = WidgetPainter::ButtonRounding(a, b, scale_);
  // The dark stroke is 9 units wide and the gold one 5, both on the same line, so 2 units of dark
  // show on each side of the gold.
  dl.AddRect(a, b, WidgetPainter::ToU32({0.0f, 0.0f, 0.0f, 0.55f}), rounding, 0, 9.0f * scale_);
  dl.AddRect(a, b, WidgetPainter::ToU32(palette::kGold), rounding, 0, 5.0f * scale_);
  const ui::Button* button = g.GetComponent<ui::Button>();
  if (!button || button->interactable || button->lockedReason.empty()) return;
  // A locked control says why, on a dark tag under it.
  TextBlock block;
  block.text = button->lockedReason;
  block.pixelSize = 24.0f * scale_;
  block.bold = true;
  block.color = WidgetPainter::ToU32(palette::kText);
  block.alignment = ui::TextAnchor::MiddleCenter;
  const float w = std::max(b.x - a.x, 360.0f * scale_), h = 44.0f * scale_;
  const float cx = (a.x + b.x) * 0.5f;
  float top = b.y + 6.0f * scale_;
  // With height 720 and scale 1, a ring from y 640 to 690 would put the tag at 696 to 740, past
  // the bottom edge, so it goes to 590 to 634.
  if (top + h > height_) top = a.y - 6.0f * scale_ - h;  // no room below: above it
  // The tag is centred on the control but kept inside the window. The inner max holds the upper
  // bound at 0 or more, as std::clamp needs, and a tag wider than the window starts at its left
  // edge.
  ImVec2 t0(std::clamp(cx - w * 0.5f, 0.0f, std::max(0.0f, width_ - w)), top);
  ImVec2 t1(t0.x + w, top + h);
  dl.AddRectFilled(t0, t1, WidgetPainter::ToU32({0.05f, 0.07f, 0.11f, 0.92f}), 10.0f * scale_);
  TextLayout::Draw(dl, fonts_, block, t0, t1);
}

void UiDrawer::DrawImage(ImDrawList& dl, const ui::Image& image, ImVec2 min, ImVec2 max,
                         Inherited& state) {
  ++widgets_;
  const ui::Button* button = image.gameObject().GetComponent<ui::Button>();
  ButtonLook look = ButtonLook::Normal;
  if (button) {
    // Disabled is tested first, so a button that can't be used never looks pressed or hovered.
    if (!button->interactable || !button->enabled()) {
      look = ButtonLook::Disabled;
    } else if (pointers_->IsPressed(*button)) {
      look = ButtonLook::Pressed;
    } else if (pointers_->hovered() == button) {
      look = ButtonLook::Hovered;
    }
  }
  // A disabled button higher up overrides whatever this image's own button would show.
  if (state.disabled) look = ButtonLook::Disabled;
  render::Color color = image.color;
  const ui::Sprite* sprite = image.sprite.get();
  const float fill =
      image.type == ui::ImageType::Filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (fill <= 0.0f) return;
  // A filled image shows its left part: clip what lies past it.
  const bool clip = fill < 1.0f;
  // A fill of 0.25 on a box from x 100 to 300 ends the clip at 150. The last argument intersects
  // it with the clip already in force, and the pop below must match this push.
  if (clip) dl.PushClipRect(min, {min.x + (max.x - min.x) * fill, max.y}, true);

  if (!sprite && button) {
    WidgetPainter::Button(dl, shapes_, min, max, color, look, scale_);
    // The contents follow the face down by part of the lip's height. It adds up, so a pressed
    // button inside a sunk one moves its children by both amounts.
    if (look == ButtonLook::Pressed) state.sink += WidgetPainter::ButtonLip(scale_) * 0.8f;
  } else {
    // This branch also serves plain images under a disabled button, which fade with it.
    if (look == ButtonLook::Disabled) color = WidgetPainter::Disabled(color);
    if (look == ButtonLook::Pressed) color = WidgetPainter::Darker(color, 0.15f);
    if (look == ButtonLook::Hovered) color = WidgetPainter::Lighter(color, 0.1f);
    ImVec2 a = min, b = max;
    if (look == ButtonLook::Pressed) {
      // Sprite buttons press in by shrinking a little about their centre.
      const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
      // A box 100 pixels wide becomes 93, losing 3.5 on each side.
      a = {c.x + (a.x - c.x) * 0.93f, c.y + (a.y - c.y) * 0.93f};
      b = {c.x + (b.x - c.x) * 0.93f, c.y + (b.y - c.y) * 0.93f};
    }
    if (!sprite) {
      // The half pixel absorbs rounding in the scaled edges.
      const bool fullScreen =
          min.x <= 0.5f && min.y <= 0.5f && max.x >= width_ - 0.5f && max.y >= height_ - 0.5f;
      WidgetPainter::Panel(dl, shapes_, a, b, color, scale_, fullScreen);
    } else if (!sprite->shape.empty()) {
      ShapeIcons::Draw(dl, sprite->shape, a, b, WidgetPainter::ToU32(color), &shapes_);
    } else if (sprite->texture) {
      const float tw = static_cast<float>(sprite->texture->width());
      const float th = static_cast<float>(sprite->texture->height());
      const ui::Rect& sr = sprite->rect;
      if (image.preserveAspect && sr.width() > 0 && sr.height() > 0) {
        // The smaller ratio fits the whole sprite: 64x32 in a 100x100 box gives k = 1.5625 and a
        // size of 100x50, centred with 25 free above and below.
        const float k = std::min((b.x - a.x) / sr.width(), (b.y - a.y) / sr.height());
        const ImVec2 size(sr.width() * k, sr.height() * k);
        const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        a = {c.x - size.x * 0.5f, c.y - size.y * 0.5f};
        b = {c.x + size.x * 0.5f, c.y + size.y * 0.5f};
      }
      // Texture rows run bottom to top, as the sprite's rect does.
      const ImVec2 uv0(sr.min.x / tw, sr.max.y / th), uv1(sr.max.x / tw, sr.min.y / th);
      // Clamping keeps linear filtering from blending in the opposite edge of the texture at the
      // border.
      const GLuint id = textures_.Get(sprite->texture, TextureCache::Wrap::Clamp);
      dl.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)), a, b, uv0, uv1,
                  WidgetPainter::ToU32(color));
    }
  }
  if (clip) dl.PopClipRect();
  // Only a button starts the disabled state, and nothing below it clears it again.
  if (look == ButtonLook::Disabled && button) state.disabled = true;
}

void UiDrawer::DrawText(ImDrawList& dl, const ui::Text& text, ImVec2 min, ImVec2 max,
                        const Inherited& state) {
  ++widgets_;
  render::Color color = state.disabled ? WidgetPainter::Disabled(text.color) : text.color;
  TextBlock block;
  block.text = text.text;
  block.pixelSize = text.fontSize * scale_;
  block.bold = text.bold;
  block.color = WidgetPainter::ToU32(color);
  block.alignment = text.alignment;
  // Judged on the undimmed colour, so disabling a caption doesn't change its shadow. Yellow (0.89)
  // gets one, pure green (0.59) does not.
  block.shadow = Luminance(text.color) > 0.6f;
  TextLayout::Draw(dl, fonts_, block, min, max);
}

void UiDrawer::DrawSlider(ImDrawList& dl, const ui::Slider& slider, ImVec2 min, ImVec2 max,
                          const Inherited& state) {
  ++widgets_;
  WidgetPainter::Slider(dl, shapes_, min, max, slider.normalizedValue(),
                        slider.interactable && !state.disabled, scale_);
}

}  // namespace window
