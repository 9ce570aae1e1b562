#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace ui {

// A picture for an Image: part of a texture, or a shape the drawer makes itself
// (shape names such as "circle" or "arrow-left" belong to the drawer and the
// content that uses them). With a shape set, the texture may be empty.
struct Sprite {
  std::string name;
  std::shared_ptr<render::Texture> texture;
  Rect rect;  // in texture pixels
  std::string shape;

  static std::shared_ptr<Sprite> FromTexture(std::string name,
                                             std::shared_ptr<render::Texture> texture) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture) s->rect = {{0.0f, 0.0f}, Vec2(texture->width(), texture->height())};
    s->texture = std::move(texture);
    return s;
  }
  static std::shared_ptr<Sprite> FromShape(std::string name, std::string shape) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->shape = std::move(shape);
    return s;
  }
};

}  // namespace ui
