/*
 * Builds each structure from tinted boxes, panels and other simple solids appended to the caller's
 * MeshMerger, laid out about its own origin. Station and Tunnel derive their positions from the
 * zone, road edge or road width they are given, Depot is fixed, and House is rolled from the
 * caller's dice. Thin details stand a few hundredths of a metre proud of the surface behind them,
 * since coplanar faces would flicker.
 */
#include "content/level/scenery/BuildingModels.h"

#include "content/level/scenery/SceneryAtlas.h"

namespace content::scenery {
namespace {

using engine::Vec3;
using render::Color;

constexpr Vec3 kUp{0, 1, 0};
constexpr Color kDecal{1, 1, 1}, kWhite{0.93f, 0.93f, 0.9f}, kRed{0.82f, 0.12f, 0.1f};
constexpr Color kDark{0.2f, 0.21f, 0.24f};

UvRect Uv(Decal d) {
  return SceneryAtlas::Rect(d);
}

// A gable roof over a box of width w (X) and depth d (Z) whose walls stop at height h.
void GableRoof(MeshMerger& m, float w, float d, float h, float rise, const Color& roof,
               const Color& wall) {
  // The slopes overhang the walls by 0.3 m at the gable ends and 0.4 m at the eaves; the ridge
  // runs along X at z = 0.
  const float x = w * 0.5f + 0.3f, z = d * 0.5f + 0.4f;
  const UvRect tiles = Uv(Decal::Roof);
  const engine::Vec2 t[] = {tiles.At(0, 0), tiles.At(1, 0), tiles.At(1, 1), tiles.At(0, 1)};
  // Seen from outside, the corners of both slopes and both gables run in the same turning sense;
  // keep it so when editing, or one face will point inwards.
  const Vec3 front[] = {{-x, h, z}, {x, h, z}, {x, h + rise, 0}, {-x, h + rise, 0}};
  const Vec3 back[] = {{x, h, -z}, {-x, h, -z}, {-x, h + rise, 0}, {x, h + rise, 0}};
  m.Face(front, t, 4, roof);
  m.Face(back, t, 4, roof);
  const Vec3 right[] = {{w * 0.5f, h, d * 0.5f}, {w * 0.5f, h, -d * 0.5f}, {w * 0.5f, h + rise, 0}};
  const Vec3 left[] = {
      {-w * 0.5f, h, -d * 0.5f}, {-w * 0.5f, h, d * 0.5f}, {-w * 0.5f, h + rise, 0}};
  m.Face(right, nullptr, 3, wall);
  m.Face(left, nullptr, 3, wall);
}

}  // namespace

// Here arriving is a plain multiplier, so it must be -1 or 1: with hz = 5 and -1 the pylon stands
// at z = -15 and the shop at z = -4.
void BuildingModels::Station(MeshMerger& m, const Vec3& zone, float roadEdge, int arriving) {
  const float hx = zone.x * 0.5f, hz = zone.z * 0.5f;
  // The forecourt, from under the road's edge to behind the pumps; the road lies over it.
  const float x0 = -roadEdge - 0.5f, x1 = hx + 7.0f;
  m.Box({(x0 + x1) * 0.5f, 0.015f, 0}, {x1 - x0, 0.03f, 2 * hz + 24}, {0.78f, 0.78f, 0.76f},
        Uv(Decal::Concrete));
  // The pump island beside the zone, and its two pumps.
  const float islandX = hx + 1.2f;
  // The near side lies at hx + 1.2 - 0.65, which is 0.55 m outside the zone, so a truck filling
  // the zone clears the kerb.
  m.Box({islandX, 0.13f, 0}, {1.3f, 0.26f, 2 * hz + 1}, {0.85f, 0.85f, 0.83f});
  m.Box({islandX, 0.27f, 0}, {1.35f, 0.03f, 2 * hz + 1.05f}, {1.0f, 0.8f, 0.1f});
  // The pumps keep these places whatever the zone's length; the island reaches hz + 0.5 each way,
  // so it carries both only when zone.z is at least about 3.2 m.
  for (float z : {-1.8f, 1.8f}) {
    m.Box({islandX, 1.15f, z}, {0.6f, 1.8f, 0.55f}, kWhite);
    m.Box({islandX, 1.85f, z}, {0.64f, 0.4f, 0.58f}, kRed);
    m.Box({islandX - 0.31f, 1.35f, z}, {0.02f, 0.35f, 0.35f}, {0.1f, 0.2f, 0.35f});
    m.Beam({islandX - 0.3f, 1.1f, z + 0.2f}, {islandX - 0.6f, 0.5f, z + 0.35f}, 0.05f, 0.05f,
           kDark);
  }
  // The canopy over zone and pumps, high enough to keep clear of the follow camera.
  constexpr float kRoof = 7.6f;
  for (float z : {-hz - 0.5f, hz + 0.5f})
    m.Box({islandX, kRoof * 0.5f, z}, {0.45f, kRoof, 0.45f}, kWhite);
  // The span runs from 1 m beyond the zone's road side to 3.5 m beyond its far side, which takes
  // in the island: a zone 4 m wide gives -3 to 5.5.
  const float c0 = -hx - 1.0f, c1 = hx + 3.5f, canopyZ = 2 * hz + 3;
  m.Box({(c0 + c1) * 0.5f, kRoof + 0.3f, 0}, {c1 - c0, 0.6f, canopyZ}, kWhite);
  // The red band is 0.1 m larger than the white slab in both directions, so it shows as a stripe
  // round the edge.
  m.Box({(c0 + c1) * 0.5f, kRoof + 0.35f, 0}, {c1 - c0 + 0.1f, 0.36f, canopyZ + 0.1f}, kRed);
  m.Box({(c0 + c1) * 0.5f, kRoof - 0.02f, 0}, {c1 - c0 - 0.4f, 0.04f, canopyZ - 0.4f},
        {1.0f, 0.97f, 0.85f});
  // The shop behind, its front and sign towards the road.
  const float shopX = hx + 11.0f, shopZ = arriving * 4.0f;
  m.Box({shopX, 2.1f, shopZ}, {7.0f, 4.2f, 9.0f}, {0.95f, 0.92f, 0.85f}, Uv(Decal::Windows));
  m.Box({shopX, 4.4f, shopZ}, {7.6f, 0.4f, 9.6f}, kDark);
  m.Box({shopX - 3.52f, 1.2f, shopZ + 2.5f}, {0.04f, 2.4f, 1.6f}, kDark);
  m.Panel({shopX - 3.55f, 3.5f, shopZ - 1.5f}, {0, 0, -1}, kUp, 0.75f, 0.75f, kDecal,
          Uv(Decal::FuelSign));
  // The price pylon where the trucks first see the station.
  const Vec3 pylon{-roadEdge + 1.4f, 0, arriving * (hz + 10.0f)};
  m.Box(pylon + Vec3(0, 3.2f, 0), {0.5f, 6.4f, 0.5f}, {0.55f, 0.57f, 0.6f});
  m.Box(pylon + Vec3(0, 6.9f, 0), {1.9f, 1.9f, 0.3f}, kRed);
  // The two faces take opposite right-hand directions, so the sign reads unmirrored from either
  // way along the road.
  m.Panel(pylon + Vec3(0, 6.9f, 0.16f), {-1, 0, 0}, kUp, 0.9f, 0.9f, kDecal, Uv(Decal::FuelSign));
  m.Panel(pylon + Vec3(0, 6.9f, -0.16f), {1, 0, 0}, kUp, 0.9f, 0.9f, kDecal, Uv(Decal::FuelSign));
}

void BuildingModels::House(MeshMerger& m, Dice& dice) {
  const float w = dice.Range(6.0f, 9.0f), d = dice.Range(6.0f, 7.5f);
  // A tall house costs one roll here and a low one two, so the total is five or six; adding or
  // reordering rolls changes everything later drawn from the same dice.
  const float h = dice.Next() < 0.3f ? 6.0f : dice.Range(3.2f, 4.0f);
  static constexpr Color kWalls[] = {{1.0f, 0.93f, 0.78f},
                                     {0.85f, 0.93f, 1.0f},
                                     {1.0f, 0.85f, 0.8f},
                                     {0.9f, 1.0f, 0.85f},
                                     {0.95f, 0.95f, 0.95f}};
  static constexpr Color kRoofs[] = {
      {0.62f, 0.22f, 0.15f}, {0.32f, 0.33f, 0.38f}, {0.5f, 0.3f, 0.18f}};
  // Next() stays below 1, so the product stays below 4.99 and the index within 0 to 4. Change the
  // factor together with the number of colours.
  const Color wall = kWalls[static_cast<int>(dice.Next() * 4.99f)];
  const Color roof = kRoofs[static_cast<int>(dice.Next() * 2.99f)];
  m.Box({0, h * 0.5f, 0}, {w, h, d}, wall, Uv(Decal::Windows));
  GableRoof(m, w, d, h, d * 0.42f, roof, wall);
  m.Box({w * 0.18f, 1.05f, d * 0.5f + 0.02f}, {1.0f, 2.1f, 0.06f}, {0.35f, 0.22f, 0.14f});
  // The chimney's foot is buried in the rear slope. With d = 6 it spans h + 1.0 to h + 2.6, and
  // the roof at its centre is at about h + 1.85.
  m.Box({-w * 0.3f, h + d * 0.3f, -d * 0.15f}, {0.6f, 1.6f, 0.6f}, {0.45f, 0.3f, 0.25f});
}

void BuildingModels::Depot(MeshMerger& m) {
  m.Box({0, 3.75f, 0}, {18.0f, 7.5f, 12.0f}, {0.72f, 0.78f, 0.84f}, Uv(Decal::Windows));
  m.Box({0, 7.75f, 0}, {18.6f, 0.5f, 12.6f}, kDark);
  m.Box({0, 2.6f, 6.03f}, {6.0f, 5.2f, 0.06f}, {0.3f, 0.32f, 0.36f});
  m.Box({0, 5.5f, 6.06f}, {6.6f, 0.5f, 0.06f}, kDecal, Uv(Decal::Hazard));
  // The dock starts at the wall face, z = 6, and runs out to 8.6, hiding the lowest 1.2 m of the
  // door.
  m.Box({0, 0.6f, 7.3f}, {10.0f, 1.2f, 2.6f}, {0.6f, 0.6f, 0.58f}, Uv(Decal::Concrete));
}

void BuildingModels::Tunnel(MeshMerger& m, float length, float halfWidth, const bool (&banks)[2]) {
  // The walls' inner faces stand 1.6 m beyond the road on each side; everything below is measured
  // from them.
  const float inner = halfWidth + 1.6f, h = kTunnelHeight, z = length * 0.5f;
  const Color concrete{0.66f, 0.65f, 0.62f}, rock{0.5f, 0.46f, 0.42f};
  // The lamps are 6 m apart from 3 m inside one mouth: a length of 30 puts them at -12, -6, 0, 6
  // and 12.
  for (float side : {-1.0f, 1.0f}) {
    m.Box({side * (inner + 0.5f), h * 0.5f, 0}, {1.0f, h, length}, concrete, Uv(Decal::Concrete));
    // Lamps along the walls.
    for (float lz = -z + 3; lz < z - 2; lz += 6)
      m.Box({side * (inner - 0.05f), 6.2f, lz}, {0.12f, 0.2f, 0.8f}, {1.0f, 0.92f, 0.6f});
  }
  m.Box({0, h + 0.6f, 0}, {2 * inner + 2, 1.2f, length}, concrete, Uv(Decal::Concrete));
  // The portals: piers, a lintel with a hazard band, at both mouths.
  for (float end : {-z, z}) {
    // Moves the portal outwards by half its 1.4 m depth, so its back meets the tunnel's end and
    // nothing juts into the bore.
    const float face = end + (end < 0 ? -0.7f : 0.7f);
    for (float side : {-1.0f, 1.0f})
      m.Box({side * (inner + 3.0f), (h + 3) * 0.5f, face}, {4.0f, h + 3, 1.4f}, concrete * 0.9f,
            Uv(Decal::Concrete));
    m.Box({0, h + 1.5f, face}, {2 * inner + 10, 3.0f, 1.4f}, concrete * 0.9f, Uv(Decal::Concrete));
    m.Box({0, h + 0.25f, face}, {2 * inner, 0.5f, 1.46f}, kDecal, Uv(Decal::Hazard));
  }
  // The mound the tunnel runs through.
  m.Box({0, h + 4.0f, 0}, {2 * inner + 18, 5.6f, length + 2}, rock, Uv(Decal::Rock));
  for (int k = 0; k < 2; ++k) {
    if (!banks[k]) continue;
    const float side = k ? 1.0f : -1.0f;
    // The lower bank's radius equals its centre's distance from the wall's inner face, so it
    // doesn't reach into the road. The upper one starts at h + 6, the top of the lower.
    m.Frustum({side * (inner + 10.0f), 0, 0}, 10.0f, 4.0f, h + 6, 6, rock, Uv(Decal::Rock), 15);
    m.Frustum({side * (inner + 6.0f), h + 6, side * 2.0f}, 6.0f, 2.0f, 4.0f, 5, rock * 0.92f,
              Uv(Decal::Rock), 40);
  }
}

}  // namespace content::scenery
