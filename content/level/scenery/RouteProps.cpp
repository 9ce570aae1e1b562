#include "content/level/scenery/RouteProps.h"

#include <cmath>

#include "content/level/scenery/TreeModels.h"

namespace content::scenery {
namespace {

using engine::Vec3;
using render::Color;

constexpr Vec3 kUp{0, 1, 0};
constexpr Color kWhite{0.95f, 0.95f, 0.93f}, kBlack{0.1f, 0.1f, 0.1f};
constexpr Color kSteel{0.62f, 0.64f, 0.66f}, kWood{0.38f, 0.28f, 0.18f};
constexpr Color kDecal{1, 1, 1};

}  // namespace

void RouteProps::Delineator(MeshMerger& m, bool amber) {
  m.Box({0, 0.5f, 0}, {0.12f, 1.0f, 0.12f}, kWhite);
  m.Box({0, 0.8f, 0}, {0.13f, 0.16f, 0.13f}, kBlack);
  m.Box({0, 0.8f, 0.07f}, {0.08f, 0.1f, 0.02f}, amber ? Color{1.0f, 0.6f, 0.05f} : kWhite);
}

void RouteProps::Kerb(MeshMerger& m, const Vec3& size, int inner) {
  const float h = size.y + 0.02f;  // just over the block, so its own box never shows through
  const float kerbWidth = std::min(1.0f, size.x * 0.3f);
  const float innerX = inner * (size.x * 0.5f - kerbWidth * 0.5f);
  const int blocks = std::max(1, static_cast<int>(size.z / 2.0f));
  const float block = size.z / blocks;
  for (int i = 0; i < blocks; ++i) {
    const float z = -size.z * 0.5f + block * (i + 0.5f);
    m.Box({innerX, h * 0.5f, z}, {kerbWidth, h, block}, i % 2 ? Color{0.85f, 0.12f, 0.1f} : kWhite);
  }
  // Loose stone over the rest, a little lower than the kerb.
  const float stoneWidth = size.x - kerbWidth;
  m.Box({-inner * kerbWidth * 0.5f, h * 0.4f, 0}, {stoneWidth, h * 0.8f, size.z},
        {0.52f, 0.5f, 0.46f}, SceneryAtlas::Rect(Decal::Concrete));
  // The guard rail on the outer edge.
  const float railX = -inner * (size.x * 0.5f - 0.15f);
  const int posts = std::max(2, static_cast<int>(size.z / 4.0f) + 1);
  for (int i = 0; i < posts; ++i) {
    const float z = -size.z * 0.5f + size.z * i / (posts - 1);
    m.Box({railX, 0.4f, z}, {0.12f, 0.8f, 0.12f}, kSteel * 0.8f);
  }
  m.Beam({railX - inner * 0.08f, 0.62f, -size.z * 0.5f},
         {railX - inner * 0.08f, 0.62f, size.z * 0.5f}, 0.05f, 0.3f, kSteel);
}

void RouteProps::Gate(MeshMerger& m, float halfSpan, Decal banner, const Color& pillars) {
  for (float x : {-halfSpan, halfSpan}) {
    m.Box({x, 4.3f, 0}, {0.7f, 8.6f, 0.7f}, pillars);
    m.Box({x, 0.15f, 0}, {1.1f, 0.3f, 1.1f}, kWhite * 0.8f);
  }
  const float width = 2 * halfSpan + 0.7f;
  m.Box({0, 8.6f, 0}, {width, 2.0f, 0.3f}, kBlack);
  const UvRect uv = SceneryAtlas::Rect(banner);
  // Seen from -Z the viewer's right is +X; from +Z it is -X.
  m.Panel({0, 8.6f, -0.16f}, {1, 0, 0}, kUp, halfSpan, 0.9f, kDecal, uv);
  m.Panel({0, 8.6f, 0.16f}, {-1, 0, 0}, kUp, halfSpan, 0.9f, kDecal, uv);
}

void RouteProps::TelegraphPole(MeshMerger& m) {
  m.Frustum({0, 0, 0}, 0.14f, 0.1f, 8.4f, 6, kWood, {}, 0, false);
  m.Box({0, kWireHeight - 0.15f, 0}, {2 * kWireReach + 0.3f, 0.12f, 0.12f}, kWood * 0.9f);
  for (float x : {-kWireReach, kWireReach})
    m.Frustum({x, kWireHeight - 0.1f, 0}, 0.06f, 0.04f, 0.18f, 5, {0.85f, 0.9f, 0.85f});
}

void RouteProps::Wire(MeshMerger& m, const Vec3& a, const Vec3& b) {
  const Vec3 mid = (a + b) * 0.5f - Vec3(0, 0.5f, 0);
  m.Beam(a, mid, 0.03f, 0.03f, kBlack);
  m.Beam(mid, b, 0.03f, 0.03f, kBlack);
}

void RouteProps::Lamp(MeshMerger& m) {
  m.Frustum({0, 0, 0}, 0.11f, 0.07f, 7.2f, 6, kSteel, {}, 0, false);
  m.Beam({0, 7.0f, 0}, {0, 7.35f, 1.6f}, 0.08f, 0.08f, kSteel);
  m.Box({0, 7.3f, 1.75f}, {0.4f, 0.14f, 0.8f}, kSteel * 0.7f);
  m.Box({0, 7.21f, 1.75f}, {0.32f, 0.04f, 0.7f}, {1.0f, 0.95f, 0.7f});
}

void RouteProps::Pond(MeshMerger& m, float radius, Dice& dice) {
  constexpr int kSides = 14;
  const Color bank{0.34f, 0.27f, 0.19f};
  m.Disc({0, 0.06f, 0}, {1, 0, 0}, {0, 0, 1}, radius, kSides, 0, kDecal,
         SceneryAtlas::Rect(Decal::Water));
  // The bank: a ring sloping down to the water's edge.
  for (int k = 0; k < kSides; ++k) {
    const float a0 = 6.2832f * k / kSides, a1 = 6.2832f * (k + 1) / kSides;
    auto at = [](float a, float r, float y) { return Vec3(r * std::cos(a), y, r * std::sin(a)); };
    const Vec3 q[] = {at(a0, radius - 0.2f, 0.05f), at(a1, radius - 0.2f, 0.05f),
                      at(a1, radius + 1.8f, 0.12f), at(a0, radius + 1.8f, 0.12f)};
    m.Face(q, nullptr, 4, bank * (0.9f + 0.2f * dice.Next()));
  }
  const engine::Mat4 outer = m.frame();
  for (int k = 0; k < 8; ++k) {
    const float a = dice.Range(0, 6.2832f), r = radius + dice.Range(0.4f, 2.2f);
    m.SetFrame(outer *
               MeshMerger::Frame({r * std::cos(a), 0, r * std::sin(a)}, dice.Range(0, 360)));
    if (k % 2) {
      TreeModels::Rock(m, dice, dice.Range(0.3f, 0.7f));
    } else {
      for (int j = 0; j < 5; ++j) {
        const Vec3 foot(dice.Range(-0.4f, 0.4f), 0, dice.Range(-0.4f, 0.4f));
        m.Beam(
            foot,
            foot + Vec3(dice.Range(-0.2f, 0.2f), dice.Range(1.0f, 1.8f), dice.Range(-0.2f, 0.2f)),
            0.05f, 0.05f, {0.35f, 0.5f, 0.2f});
      }
    }
  }
  m.SetFrame(outer);
}

void RouteProps::Crates(MeshMerger& m, Dice& dice) {
  const Color wood{0.62f, 0.44f, 0.24f};
  const Vec3 spots[] = {
      {0, 0.6f, 0}, {1.3f, 0.6f, 0.1f}, {0.6f, 1.8f, 0.05f}, {-1.2f, 0.6f, -0.2f}};
  for (const Vec3& s : spots) {
    const Color c = wood * (0.85f + 0.3f * dice.Next());
    m.Box(s, {1.2f, 1.2f, 1.2f}, c);
    m.Box(s, {1.24f, 0.14f, 1.24f}, c * 0.7f);
  }
}

void RouteProps::Flag(MeshMerger& m, Decal decal) {
  m.Frustum({0, 0, 0}, 0.07f, 0.05f, 6.5f, 6, kSteel, {}, 0, false);
  m.Panel({0.8f, 5.9f, 0}, {0, 0, 1}, kUp, 0.8f, 0.55f, kDecal, SceneryAtlas::Rect(decal), true);
}

void RouteProps::Arrow(MeshMerger& m, const Color& color) {
  m.Box({0, 0.75f, 0}, {0.36f, 1.0f, 0.22f}, color);
  constexpr float z = 0.14f;
  const Color rim = color * 0.75f;
  const Vec3 l{-0.7f, 0.25f, 0}, r{0.7f, 0.25f, 0}, tip{0, -0.65f, 0}, front{0, 0, z};
  const Vec3 faceFront[] = {r + front, l + front, tip + front};
  const Vec3 faceBack[] = {l - front, r - front, tip - front};
  const Vec3 top[] = {l + front, r + front, r - front, l - front};
  const Vec3 right[] = {r - front, r + front, tip + front, tip - front};
  const Vec3 left[] = {tip - front, tip + front, l + front, l - front};
  m.Face(faceFront, nullptr, 3, color);
  m.Face(faceBack, nullptr, 3, color);
  m.Face(top, nullptr, 4, rim);
  m.Face(right, nullptr, 4, rim);
  m.Face(left, nullptr, 4, rim);
}

void RouteProps::DeliveryPad(MeshMerger& m, const Vec3& size) {
  const float y = 0.07f;  // over the road's end
  m.Box({0, y * 0.5f, 0}, {size.x, y, size.z}, {0.86f, 0.84f, 0.8f},
        SceneryAtlas::Rect(Decal::Concrete));
  const Color yellow{1.0f, 0.78f, 0.1f};
  const float edge = 0.4f, top = y + 0.01f;
  m.Box({-size.x * 0.5f + edge * 0.5f, top * 0.5f, 0}, {edge, top, size.z}, yellow);
  m.Box({size.x * 0.5f - edge * 0.5f, top * 0.5f, 0}, {edge, top, size.z}, yellow);
  m.Box({0, top * 0.5f, size.z * 0.5f - edge * 0.5f}, {size.x, top, edge}, yellow);
  // The finish line where the trucks roll in, chequered.
  const int squares = static_cast<int>(size.x / 1.0f);
  for (int i = 0; i < squares; ++i)
    for (int j = 0; j < 2; ++j) {
      const float x = -size.x * 0.5f + (i + 0.5f) * size.x / squares;
      const float z = -size.z * 0.5f + (j + 0.5f) * 0.6f;
      m.Box({x, top * 0.5f, z}, {size.x / squares, top, 0.6f}, (i + j) % 2 ? kBlack : kWhite);
    }
}

}  // namespace content::scenery
