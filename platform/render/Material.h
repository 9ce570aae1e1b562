#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace render {

// How the drawer shades a material.
enum class ShaderKind { Lit, Unlit, Sky, Transparent };

// Surface look shared by every renderer that lists it: a change made through one
// shared_ptr shows on all of them. Named properties follow the shader's own names:
// "_Color" is `color` and "_MainTex" is `texture`; a sky material starts with
// "_Tint" and "_Exposure".
class Material {
 public:
  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Color color = Color::white;
  std::shared_ptr<Texture> texture;

  Material() = default;
  explicit Material(std::string name, ShaderKind shader = ShaderKind::Lit,
                    const Color& color = Color::white);
  static std::shared_ptr<Material> Create(std::string name, ShaderKind shader = ShaderKind::Lit,
                                          const Color& color = Color::white);
  // A new material with this one's shader, colour, texture and properties.
  std::shared_ptr<Material> Copy(std::string newName) const;

  bool HasProperty(std::string_view property) const;

  void SetColor(std::string_view property, const Color& c);
  // Throws std::out_of_range naming the material when it has no such colour.
  Color GetColor(std::string_view property) const;

  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property) const;

  void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;

  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTex = "_MainTex";

 private:
  template <class V>
  using Table = std::map<std::string, V, std::less<>>;
  [[noreturn]] void Missing(std::string_view kind, std::string_view property) const;

  Table<Color> colors_;
  Table<float> floats_;
  Table<std::shared_ptr<Texture>> textures_;
};

}  // namespace render
