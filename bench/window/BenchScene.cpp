/*
 * Builds a driving scene in code and then moves it purely as a function of time. The road line
 * comes first: its heights are averaged from the same noise that shapes the hills, the terrain is
 * flattened towards it, the road mesh is laid along it and the trucks are placed on it. Build
 * stores the trucks, camera, speed text and fuel image in the BenchScene as plain pointers, and
 * Animate writes through them, so it needs a scene that Build has filled. The noise takes no seed,
 * so the land is the same on each run.
 */
#include "BenchScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/window/Palette.h"

namespace bench {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using render::Color;
namespace palette = window::palette;

// ---- Noise for the textures and the hills ------------------------------------

float Hash(int x, int y) {
  // The casts to unsigned make negative cells and overflow wrap in a defined way. The result
  // depends on x and y alone and lies in 0 to 1, both included.
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Value noise that repeats every `period` cells (0: never).
float Noise(float x, float y, int period = 0) {
  // Rounds down, not towards zero, so that fx and fy stay in 0 to 1 for negative coordinates too:
  // x = -0.25 gives cell -1 and fx 0.75.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto at = [period](int i, int j) {
    if (period > 0) {
      // The second modulo brings negative cells into range: with period 8, cell -1 gives -1, then
      // 7, then 7.
      i = ((i % period) + period) % period;
      j = ((j % period) + period) % period;
    }
    return Hash(i, j);
  };
  // Smoothstep weights have zero slope at the cell borders, so no creases show along the grid.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// Sums octaves of doubling frequency and halving weight. Dividing by the total weight (0.9375 for
// four octaves) keeps the result in 0 to 1, so octaves must be at least 1. The period doubles
// along with the coordinates, so every octave repeats over the same stretch; a period of 0 stays
// 0.
float Fbm(float x, float y, int octaves, int period = 0) {
  float sum = 0, amp = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, period) * amp;
    total += amp;
    x *= 2;
    y *= 2;
    period *= 2;
    amp *= 0.5f;
  }
  return sum / total;
}

std::shared_ptr<render::Texture> NoiseTexture(const char* name, Color base, float spread) {
  constexpr int kSize = 128;
  return render::Texture::Create(name, kSize, kSize, [=](int x, int y) {
    // 128 texels at 16 to a cell make 8 cells, the same as the period, so opposite edges of the
    // texture join without a seam. With a spread of 0.5, brightness varies by at most a quarter
    // either way.
    const float n = Fbm(x / 16.0f, y / 16.0f, 4, kSize / 16) - 0.5f;
    const float k = 1.0f + n * spread;
    return Color{base.r * k, base.g * k, base.b * k, 1.0f};
  });
}

std::shared_ptr<render::Texture> RoadTexture() {
  return render::Texture::Create("asphalt", 64, 256, [](int x, int y) {
    const float u = (x + 0.5f) / 64.0f;
    const float grain = 0.2f + (Hash(x, y) - 0.5f) * 0.05f;
    Color c{grain, grain, grain * 1.05f, 1};
    if ((u > 0.05f && u < 0.08f) || (u > 0.92f && u < 0.95f)) c = {0.85f, 0.85f, 0.82f, 1};
    // The centre stripe fills texel columns 31 and 32, but just half the rows. BuildRoad advances
    // v by 1 every 10 m, which makes dashes of 5 m with gaps of 5 m.
    if (u > 0.485f && u < 0.515f && y < 128) c = {0.95f, 0.78f, 0.2f, 1};
    return c;
  });
}

// ---- Building blocks -----------------------------------------------------------

std::shared_ptr<render::Material> Lit(const char* name, Color c) {
  return render::Material::Create(name, render::ShaderKind::Lit, c);
}

// Position, scale and angles are relative to the parent; with a null parent the object has none,
// and they act as world values. The mesh and material are shared with the caller, so a later
// change to either shows on every part that uses it.
GameObject* Part(engine::Engine& e, GameObject* parent, const char* name,
                 const std::shared_ptr<render::Mesh>& mesh,
                 const std::shared_ptr<render::Material>& m, Vec3 at, Vec3 scale,
                 Vec3 euler = {0, 0, 0}) {
  GameObject* g = e.CreateObject(name, parent ? &parent->transform() : nullptr);
  g->transform().SetLocalPosition(at);
  g->transform().SetLocalScale(scale);
  g->transform().SetLocalEulerAngles(euler);
  g->AddComponent<render::MeshFilter>()->mesh = mesh;
  g->AddComponent<render::MeshRenderer>()->materials = {m};
  return g;
}

GameObject* Truck(engine::Engine& e, const std::string& name, Color paint) {
  // The statics are created on the first call and shared by all trucks; the paint material is made
  // per call because its colour differs.
  static const auto box = render::Mesh::Box("unit box");
  static const auto wheel = render::Mesh::Cylinder("wheel", 0.5f, 1.0f, 20);
  static const auto dark = Lit("chassis", {0.16f, 0.17f, 0.19f});
  static const auto glass = Lit("glass", {0.10f, 0.16f, 0.24f});
  static const auto chrome = Lit("chrome", {0.62f, 0.64f, 0.66f});
  static const auto tyre = Lit("tyre", {0.07f, 0.07f, 0.08f});
  static const auto wood = Lit("bed", {0.45f, 0.33f, 0.22f});
  static const auto crate = Lit("crate", {0.70f, 0.52f, 0.30f});
  static const auto lamp =
      render::Material::Create("lamp", render::ShaderKind::Unlit, {1.0f, 0.96f, 0.78f});
  const auto body = Lit("paint", paint);
  GameObject* t = e.CreateObject(name);
  t->tag = "Player";
  auto* rb = t->AddComponent<physics::Rigidbody>();
  // Animate sets the truck's transform directly, so the physics must not move the body as well.
  rb->isKinematic = true;
  rb->useGravity = false;
  Part(e, t, "Chassis", box, dark, {0, 0.95f, -0.2f}, {2.1f, 0.45f, 8.0f});
  Part(e, t, "Cab", box, body, {0, 2.15f, 2.75f}, {2.4f, 2.1f, 2.3f});
  Part(e, t, "Roof", box, body, {0, 3.35f, 2.5f}, {2.2f, 0.35f, 1.7f});
  Part(e, t, "Windshield", box, glass, {0, 2.55f, 3.91f}, {2.15f, 0.95f, 0.06f});
  Part(e, t, "Grille", box, chrome, {0, 1.55f, 3.92f}, {1.7f, 0.7f, 0.05f});
  Part(e, t, "Bumper", box, chrome, {0, 0.95f, 3.95f}, {2.4f, 0.3f, 0.2f});
  for (float x : {-0.85f, 0.85f})
    Part(e, t, "Headlight", box, lamp, {x, 1.35f, 3.96f}, {0.36f, 0.24f, 0.04f});
  Part(e, t, "Bed", box, wood, {0, 1.3f, -1.55f}, {2.4f, 0.22f, 5.0f});
  // Cargo heights follow from the bed: its top is at 1.3 + 0.11 = 1.41, and a crate 1.1 high
  // centred at 1.96 has its underside at 1.41.
  Part(e, t, "Crate", box, crate, {0, 1.96f, -0.15f}, {1.9f, 1.1f, 1.5f});
  Part(e, t, "Crate", box, crate, {-0.5f, 1.96f, -2.0f}, {1.0f, 1.1f, 1.6f});
  Part(e, t, "Crate", box, body, {0.55f, 1.86f, -2.9f}, {1.1f, 0.9f, 1.9f});
  for (float z : {2.75f, -1.6f, -2.9f})
    for (float x : {-1.1f, 1.1f}) {
      // The 90 degree turn about z lays the cylinder's axis across the truck. The centre height of
      // 0.55 is half the 1.1 diameter, so the tyres touch y = 0, the height at which Animate puts
      // the truck on the road line.
      Part(e, t, "Wheel", wheel, tyre, {x, 0.55f, z}, {1.1f, 0.42f, 1.1f}, {0, 0, 90});
      Part(e, t, "Hub", wheel, chrome, {x * 1.2f, 0.55f, z}, {0.5f, 0.06f, 0.5f}, {0, 0, 90});
    }
  return t;
}

// ---- The HUD --------------------------------------------------------------------

struct Hud {
  engine::Engine& e;
  GameObject* canvas;

  GameObject* Widget(GameObject* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                     Color color, const char* shape = nullptr) {
    GameObject* g = e.CreateObject(name, &parent->transform());
    g->AddComponent<ui::UiRect>()->Pin(anchor, at, size);
    auto* image = g->AddComponent<ui::Image>();
    image->color = color;
    if (shape) image->sprite = ui::Sprite::FromShape(shape, shape);
    return g;
  }
  ui::Text* Label(GameObject* parent, const std::string& text, int size, ui::TextAnchor align,
                  bool bold = true, Color color = palette::kText, float inset = 0) {
    GameObject* g = e.CreateObject("Label", &parent->transform());
    g->AddComponent<ui::UiRect>()->Fill(inset);
    auto* t = g->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->bold = bold;
    t->color = color;
    return t;
  }
  GameObject* Button(GameObject* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                     Color color, const char* icon, const char* caption = nullptr,
                     bool interactable = true) {
    GameObject* g = Widget(parent, name, anchor, at, size, color);
    g->AddComponent<ui::Button>()->interactable = interactable;
    if (icon) {
      // The icon takes half the shorter side. Beside a caption it moves to the left: a 220 by 76
      // button gets a 38 unit icon at -110 + 34.2 = -75.8 from the centre.
      const float side = std::min(size.x, size.y) * 0.5f;
      Widget(g, "Icon", {0.5f, 0.5f}, {caption ? -size.x * 0.5f + side * 0.9f : 0, 3}, {side, side},
             palette::kText, icon);
    }
    if (caption)
      Label(g, caption, static_cast<int>(size.y * 0.36f), ui::TextAnchor::MiddleCenter, true,
            palette::kText);
    return g;
  }
};

void BuildHud(engine::Engine& e, BenchScene& s) {
  Hud h{e, e.CreateObject("HUD")};
  h.canvas->AddComponent<ui::Canvas>();
  const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1}, left{0, 0}, right{1, 0}, bottom{0.5f, 0};
  h.Button(h.canvas, "Pause", topLeft, {28, -24}, {84, 84}, palette::kSecondary, "pause");

  GameObject* level = h.Widget(h.canvas, "LevelPanel", top, {0, -20}, {380, 92}, palette::kPanel);
  h.Label(level, "LEVEL 7", 34, ui::TextAnchor::UpperCenter, true, palette::kText, 8);
  h.Label(level, "Deliver the crates to the depot", 17, ui::TextAnchor::LowerCenter, false,
          {0.78f, 0.84f, 0.95f, 1}, 10);

  GameObject* coins = h.Widget(h.canvas, "Coins", topRight, {-28, -28}, {230, 64}, palette::kPanel);
  h.Widget(coins, "Coin", {0, 0.5f}, {14, 0}, {46, 46}, palette::kGold, "coin")
      ->GetComponent<ui::UiRect>()
      ->pivot = {0, 0.5f};
  h.Label(coins, "12,450", 30, ui::TextAnchor::MiddleRight, true, palette::kGold, 18);

  GameObject* fuel = h.Widget(h.canvas, "Fuel", topLeft, {128, -36}, {300, 58}, palette::kPanel);
  h.Widget(fuel, "Pump", {0, 0.5f}, {10, 0}, {38, 38}, palette::kText, "fuel")
      ->GetComponent<ui::UiRect>()
      ->pivot = {0, 0.5f};
  GameObject* well =
      h.Widget(fuel, "Well", {1, 0.5f}, {-12, 0}, {230, 22}, palette::kTrack, "capsule");
  GameObject* level2 =
      h.Widget(well, "Level", {0.5f, 0.5f}, {0, 0}, {230, 22}, palette::kGood, "capsule");
  s.fuel = level2->GetComponent<ui::Image>();
  // The level has the same size as the well behind it, so the unfilled part reveals the well. The
  // 0.65 matches the value from which Animate starts counting down.
  s.fuel->type = ui::ImageType::Filled;
  s.fuel->fillAmount = 0.65f;

  GameObject* gauge =
      h.Widget(h.canvas, "Speedometer", bottom, {0, 20}, {210, 120}, palette::kPanel);
  s.speed = h.Label(gauge, "64", 58, ui::TextAnchor::UpperCenter, true, palette::kText, 6);
  h.Label(gauge, "km/h", 19, ui::TextAnchor::LowerCenter, false, {0.78f, 0.84f, 0.95f, 1}, 10);

  const Color glassy{0.1f, 0.13f, 0.2f, 0.55f};
  h.Button(h.canvas, "SteerLeft", left, {36, 36}, {150, 150}, glassy, "arrow-left");
  h.Button(h.canvas, "SteerRight", left, {206, 36}, {150, 150}, glassy, "arrow-right");
  // The pedals use their shape as the whole widget, so they are made with Widget and given a
  // Button component; the Button helper would draw the shape as a small icon on a panel.
  GameObject* brake = h.Widget(h.canvas, "Brake", right, {-190, 30}, {150, 120},
                               {0.9f, 0.92f, 0.95f, 0.95f}, "pedal-brake");
  brake->AddComponent<ui::Button>();
  GameObject* gas = h.Widget(h.canvas, "Gas", right, {-36, 30}, {112, 190},
                             {0.9f, 0.92f, 0.95f, 0.95f}, "pedal-gas");
  gas->AddComponent<ui::Button>();

  h.Button(h.canvas, "Camera", {1, 0.5f}, {-30, 150}, {84, 84}, palette::kSecondary, "camera");
  h.Button(h.canvas, "Lights", {1, 0.5f}, {-30, 50}, {84, 84}, palette::kSecondary, "headlight");
  h.Button(h.canvas, "Restart", {1, 0.5f}, {-30, -50}, {84, 84}, palette::kDanger, "restart");
  h.Button(h.canvas, "Unload", {0, 0.5f}, {30, 20}, {220, 76}, palette::kAction, "box", "UNLOAD",
           false);
  h.Button(h.canvas, "Horn", {0, 0.5f}, {30, -70}, {220, 76}, palette::kGood, "truck", "HORN");
}

// ---- The land ------------------------------------------------------------------

constexpr float kTerrainSize = 600.0f, kTerrainHeight = 70.0f;
// Half the terrain size in x and z centres the land on the world origin. With y at -20, its
// heights run from -20 to 50 in world terms.
constexpr Vec3 kTerrainOrigin{-300.0f, -20.0f, -300.0f};

float RawHeight(float x, float z) {  // world x, z; metres above the terrain's origin
  const float hills = Fbm(x / 140.0f + 11.3f, z / 140.0f + 4.7f, 5);
  // Squaring widens the low ground and sharpens the peaks. Noise of 0.5 gives 0.425 of the height,
  // 29.75 m, and anything above about 0.77 is cut off at 70 m.
  return kTerrainHeight * std::clamp(hills * hills * 1.7f, 0.0f, 1.0f);
}

std::vector<Vec3> RoadLine() {
  std::vector<Vec3> line;
  for (float x = -285; x <= 285; x += 2) {
    const float z = 55.0f * std::sin(x / 95.0f) + 18.0f * std::sin(x / 37.0f);
    line.push_back({x, 0, z});
  }
  // The road's height: the land's, smoothed over 30 m either way.
  std::vector<float> raw;
  // The unsmoothed heights are kept apart so that each average reads the original land and not
  // neighbours already smoothed.
  for (const Vec3& p : line) raw.push_back(RawHeight(p.x, p.z));
  for (std::size_t i = 0; i < line.size(); ++i) {
    float sum = 0;
    int n = 0;
    for (int k = -15; k <= 15; ++k) {
      // The index is signed because i + k can fall below zero. Near the ends the average covers
      // fewer points: 16 at the first one instead of 31.
      const long j = static_cast<long>(i) + k;
      if (j < 0 || j >= static_cast<long>(raw.size())) continue;
      sum += raw[j];
      ++n;
    }
    // RawHeight counts from the terrain's origin, while the road line holds world heights, hence
    // the added origin.
    line[i].y = kTerrainOrigin.y + sum / n;
  }
  return line;
}

// The distance on the ground from p to the road, and the road's height there.
float ToRoad(const std::vector<Vec3>& road, float x, float z, float& height) {
  // Measures to the nearest sample point, not to the segments between points. Squared distances
  // are compared and the root is taken once at the end. For an empty road, height is left as the
  // caller set it.
  float best = 1e9f;
  for (const Vec3& p : road) {
    const float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
    if (d < best) {
      best = d;
      height = p.y;
    }
  }
  return std::sqrt(best);
}

void BuildTerrain(engine::Engine& e, const std::vector<Vec3>& road) {
  GameObject* g = e.CreateObject("Terrain");
  g->transform().SetPosition(kTerrainOrigin);
  auto* t = g->AddComponent<render::Terrain>();
  t->width = t->length = kTerrainSize;
  t->height = kTerrainHeight;
  constexpr int kRes = 129, kPaint = 128;
  t->Resize(kRes, kPaint);
  std::vector<float> heights;
  for (int j = 0; j < kRes; ++j)
    for (int i = 0; i < kRes; ++i) {
      // Dividing by kRes - 1 puts the first and last samples exactly on the terrain's edges, 600 /
      // 128 = 4.6875 m apart.
      const float x = kTerrainOrigin.x + kTerrainSize * i / (kRes - 1);
      const float z = kTerrainOrigin.z + kTerrainSize * j / (kRes - 1);
      float roadY = 0;
      const float d = ToRoad(road, x, z, roadY);
      // The road's height, relative to the terrain's origin, less 15 cm so that the ground stays
      // below the road mesh.
      const float flat = roadY - kTerrainOrigin.y - 0.15f;
      // Up to 11 m from the road the ground is level with it, and from 27 m on it is the natural
      // land. At 19 m, k is 0.5 and the two mix equally.
      const float k = std::clamp((d - 11.0f) / 16.0f, 0.0f, 1.0f);
      heights.push_back((flat + (RawHeight(x, z) - flat) * k * k * (3 - 2 * k)) / kTerrainHeight);
    }
  // The heights must be set before the painting below, which samples them for altitude and slope.
  t->SetHeights(heights);
  for (int y = 0; y < kPaint; ++y)
    for (int x = 0; x < kPaint; ++x) {
      const float lx = kTerrainSize * (x + 0.5f) / kPaint, lz = kTerrainSize * (y + 0.5f) / kPaint;
      const float h = t->SampleHeightLocal(lx, lz);
      const float slope =
          std::abs(t->SampleHeightLocal(lx + 4, lz) - t->SampleHeightLocal(lx - 4, lz)) / 8 +
          std::abs(t->SampleHeightLocal(lx, lz + 4) - t->SampleHeightLocal(lx, lz - 4)) / 8;
      float roadY = 0;
      const float d = ToRoad(road, lx + kTerrainOrigin.x, lz + kTerrainOrigin.z, roadY);
      // Rock starts at a slope of 0.25 and is full at 0.5. Snow starts at 43.4 m above the
      // terrain's base and is full at about 52 m. Dirt is full within 8 m of the road and gone at
      // 14 m.
      const float rock = std::clamp((slope - 0.25f) * 4.0f, 0.0f, 1.0f);
      const float snow = std::clamp((h / kTerrainHeight - 0.62f) * 8.0f, 0.0f, 1.0f);
      const float dirt = std::clamp((14.0f - d) / 6.0f, 0.0f, 1.0f);
      // Grass takes what the others leave, so the sum is at least 1 and the division is well
      // defined. Full rock and full dirt together give no grass and 0.5 each.
      const float grass = std::max(0.0f, 1.0f - rock - snow - dirt);
      const float sum = grass + rock + snow + dirt;
      t->SetWeights(x, y, {grass / sum, rock / sum, snow / sum, dirt / sum});
    }
  // The layers must stay in the order of the weights set above: grass, rock, snow, dirt.
  t->SetLayers({render::TerrainLayer::Create(
                    "grass", NoiseTexture("grass", {0.33f, 0.55f, 0.22f}, 0.5f), {12, 12}),
                render::TerrainLayer::Create(
                    "rock", NoiseTexture("rock", {0.52f, 0.5f, 0.47f}, 0.7f), {9, 9}),
                render::TerrainLayer::Create(
                    "snow", NoiseTexture("snow", {0.92f, 0.94f, 0.98f}, 0.12f), {15, 15}),
                render::TerrainLayer::Create(
                    "dirt", NoiseTexture("dirt", {0.5f, 0.4f, 0.28f}, 0.5f), {8, 8})});
}

void BuildRoad(engine::Engine& e, const std::vector<Vec3>& line) {
  auto mesh = std::make_shared<render::Mesh>("road");
  constexpr float kHalfWidth = 5.0f;
  float v = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, so adjoining quads
    // share one edge across the road. At either end the point itself stands in for the missing
    // neighbour; a line needs two distinct points or the direction has no length.
    const Vec3 a = line[i == 0 ? 0 : i - 1], b = line[std::min(i + 1, line.size() - 1)];
    const Vec3 dir = glm::normalize(Vec3(b.x - a.x, 0, b.z - a.z));
    const Vec3 side(dir.z, 0, -dir.x);  // to the right of the way along
    if (i > 0) v += glm::distance(line[i], line[i - 1]) / 10.0f;
    const Vec3 p = line[i] + Vec3(0, 0.06f, 0);
    mesh->positions.push_back(p - side * kHalfWidth);
    mesh->positions.push_back(p + side * kHalfWidth);
    mesh->normals.insert(mesh->normals.end(), {{0, 1, 0}, {0, 1, 0}});
    mesh->uvs.insert(mesh->uvs.end(), {{0, v}, {1, v}});
  }
  // Each point added two vertices, left at 2i and right at 2i + 1. Writing i + 1 < size avoids the
  // unsigned wrap that size - 1 would give for an empty line.
  for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
    const std::uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    // Counter-clockwise seen from above.
    mesh->indices.insert(mesh->indices.end(), {l0, l1, r1, l0, r1, r0});
  }
  auto m = Lit("asphalt", Color::white);
  m->texture = RoadTexture();
  Part(e, nullptr, "Road", mesh, m, {0, 0, 0}, {1, 1, 1});
}

// Each segment counts as 2 m, its step in x, so the 286 points span 570. Distances wrap at both
// ends: 571 becomes 1, halfway along the first segment, and -3 becomes 567.
Vec3 Along(const std::vector<Vec3>& road, double metres, Vec3& forward) {
  const double span = 2.0 * (road.size() - 1);
  metres = std::fmod(metres, span);
  if (metres < 0) metres += span;
  const std::size_t i = static_cast<std::size_t>(metres / 2.0);
  const float f = static_cast<float>(metres / 2.0 - i);
  const Vec3 a = road[i], b = road[std::min(i + 1, road.size() - 1)];
  forward = glm::normalize(b - a);
  return a + (b - a) * f;
}

}  // namespace

BenchScene BenchScene::Build(engine::Engine& e) {
  BenchScene s;
  s.road = RoadLine();
  render::RenderSettings& rs = render::RenderSettings::Current();
  rs.skybox = render::Material::Create("Sky", render::ShaderKind::Sky);
  rs.ambientLight = {0.45f, 0.48f, 0.55f};
  rs.fog = true;
  rs.fogMode = render::FogMode::Exponential;
  rs.fogColor = {0.68f, 0.76f, 0.86f};
  rs.fogDensity = 0.0035f;
  GameObject* sun = e.CreateObject("Sun");
  sun->transform().SetEulerAngles({48, -35, 0});
  auto* light = sun->AddComponent<render::Light>();
  light->color = {1.0f, 0.95f, 0.86f};
  light->intensity = 1.05f;

  // Both builders read the finished road line, so it has to be made before them.
  BuildTerrain(e, s.road);
  BuildRoad(e, s.road);
  const Color paints[] = {
      {0.85f, 0.16f, 0.12f}, {0.12f, 0.42f, 0.85f}, {0.98f, 0.74f, 0.1f}, {0.2f, 0.68f, 0.3f}};
  for (int i = 0; i < 4; ++i)
    s.trucks.push_back(Truck(e, "Truck" + std::to_string(i + 1), paints[i]));
  s.camera = e.CreateObject("Main Camera");
  auto* cam = s.camera->AddComponent<render::Camera>();
  cam->fieldOfView = 55;
  cam->farClipPlane = 900;
  BuildHud(e, s);
  // Trucks and camera have no place of their own until this call, which needs the trucks and the
  // camera to exist already.
  s.Animate(0);
  return s;
}

// Positions come from seconds alone and nothing accumulates, so calls may skip or repeat times.
// Earlier trucks in the list get the larger offsets: at 0 s the four stand at 198, 172, 146 and
// 120 m.
void BenchScene::Animate(double seconds) {
  constexpr double kStart = 120.0, kSpeed = 9.0, kGap = 26.0;
  for (std::size_t i = 0; i < trucks.size(); ++i) {
    Vec3 forward;
    const Vec3 p =
        Along(road, kStart + seconds * kSpeed + kGap * static_cast<double>(trucks.size() - 1 - i),
              forward);
    trucks[i]->transform().SetPosition(p);
    trucks[i]->transform().LookAt(p + forward);
  }
  // The last truck in the list has the smallest offset and drives at the rear, so a camera behind
  // it has the others ahead in view.
  const engine::Transform& lead = trucks.back()->transform();
  // Dropping the vertical part keeps the camera 15 m back and 6.5 m up on slopes as well.
  const Vec3 flatForward = glm::normalize(Vec3(lead.forward().x, 0, lead.forward().z));
  const Vec3 eye = lead.position() - flatForward * 15.0f + Vec3(0, 6.5f, 0);
  camera->transform().SetPosition(eye);
  camera->transform().LookAt(lead.position() + Vec3(0, 2.0f, 0) + flatForward * 4.0f);
  // The shown speed cycles through 60 to 68 and is not derived from the trucks' motion.
  if (speed) speed->text = std::to_string(60 + static_cast<int>(seconds * 7) % 9);
  // The gauge loses 0.01 a second, from 0.65 towards 0.35, and starts again every 30 s.
  if (fuel) fuel->fillAmount = 0.65f - static_cast<float>(std::fmod(seconds * 0.01, 0.3));
}

}  // namespace bench
