/*
 * Stores a material's look as two plain fields, colour and main texture, plus three tables of
 * named properties. The constructor fills the tables with the shader's defaults; setters then add
 * or replace entries, and getters throw through Missing when a name is absent. "_Color" and
 * "_MainTex" are routed to the fields, so the name and the field cannot disagree.
 */
#include "platform/render/Material.h"

#include <stdexcept>

namespace render {
namespace {

// The properties a new material of each shader starts with.
struct ShaderDefaults {
  ShaderKind shader;
  std::initializer_list<std::pair<const char*, Color>> colors;
  std::initializer_list<std::pair<const char*, float>> floats;
};

// A new Sky material, for example, gets a grey "_Tint", an "_Exposure" of 1 and a "_Rotation" of
// 0.
const ShaderDefaults kDefaults[] = {
    {ShaderKind::Lit, {}, {{"_Glossiness", 0.5f}, {"_Metallic", 0.0f}}},
    {ShaderKind::Unlit, {}, {}},
    {ShaderKind::Sky, {{"_Tint", Color::grey}}, {{"_Exposure", 1.0f}, {"_Rotation", 0.0f}}},
    {ShaderKind::Transparent, {}, {}},
};

}  // namespace

// Only this constructor reads kDefaults; a default-constructed material has empty tables.
Material::Material(std::string n, ShaderKind s, const Color& c)
    : name(std::move(n)), shader(s), color(c) {
  for (const ShaderDefaults& d : kDefaults) {
    if (d.shader != s) continue;
    for (auto& [prop, value] : d.colors) colors_.emplace(prop, value);
    for (auto& [prop, value] : d.floats) floats_.emplace(prop, value);
  }
}

std::shared_ptr<Material> Material::Create(std::string name, ShaderKind shader,
                                           const Color& color) {
  return std::make_shared<Material>(std::move(name), shader, color);
}

std::shared_ptr<Material> Material::Copy(std::string newName) const {
  // The tables are copied but the textures are shared pointers, so both materials refer to the
  // same Texture objects.
  auto m = std::make_shared<Material>(*this);
  m->name = std::move(newName);
  return m;
}

bool Material::HasProperty(std::string_view p) const {
  // The two built-in names count as present even when no texture is set.
  return p == kColor || p == kMainTex || colors_.contains(p) || floats_.contains(p) ||
         textures_.contains(p);
}

void Material::SetColor(std::string_view p, const Color& c) {
  if (p == kColor) {
    color = c;
    return;
  }
  // Any name is accepted and created on first use, whether or not the shader has it.
  colors_.insert_or_assign(std::string(p), c);
}

Color Material::GetColor(std::string_view p) const {
  if (p == kColor) return color;
  auto it = colors_.find(p);
  // Missing never returns, so the end iterator is not dereferenced below.
  if (it == colors_.end()) Missing("colour", p);
  return it->second;
}

void Material::SetFloat(std::string_view p, float v) {
  floats_.insert_or_assign(std::string(p), v);
}

float Material::GetFloat(std::string_view p) const {
  auto it = floats_.find(p);
  if (it == floats_.end()) Missing("float", p);
  return it->second;
}

void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
  if (p == kMainTex) {
    texture = std::move(t);
    return;
  }
  textures_.insert_or_assign(std::string(p), std::move(t));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
  // May be null, unlike an unknown name, which throws.
  if (p == kMainTex) return texture;
  auto it = textures_.find(p);
  if (it == textures_.end()) Missing("texture", p);
  return it->second;
}

void Material::Missing(std::string_view kind, std::string_view p) const {
  throw std::out_of_range("material \"" + name + "\" has no " + std::string(kind) + " property \"" +
                          std::string(p) + "\"");
}

}  // namespace render
