/*
 * Adds signs and boards to a merger as simple shapes standing at the origin and facing +Z, so the
 * caller must set the merger's frame first. Poles and frames are coloured by their vertices, while
 * faces carry atlas decals. Faces lie slightly in front of what backs them, since surfaces in the
 * same plane would flicker.
 */
#include "content/level/scenery/SignModels.h"

#include <utility>

namespace content::scenery {
namespace {

using engine::Vec3;
using render::Color;

// Seen from the front (from +Z, looking back along -Z) the viewer's right is -X.
constexpr Vec3 kFaceRight{-1, 0, 0}, kBackRight{1, 0, 0}, kUp{0, 1, 0};
// White vertices leave a decal's own colours untinted.
constexpr Color kPole{0.62f, 0.63f, 0.65f}, kPlate{0.5f, 0.52f, 0.55f}, kWhite{1, 1, 1};
constexpr Color kLeg{0.3f, 0.34f, 0.4f}, kFrame{0.16f, 0.17f, 0.2f};

void Pole(MeshMerger& m, float height, const Color& c = kPole) {
  m.Frustum({0, 0, 0}, 0.05f, 0.05f, height, 6, c, {}, 0, false);
}

// A shaped plate on a pole: the face, and a plain back a little behind it.
void Plate(MeshMerger& m, float y, float radius, int corners, float start, Decal decal) {
  // Corners and start must match those the decal's painter gives PolygonDepth (3 and 90 for the
  // triangle, 8 and 22.5 for the octagon), or the painted border will not follow the plate's edge.
  m.Disc({0, y, 0.07f}, kFaceRight, kUp, radius, corners, start, kWhite, SceneryAtlas::Rect(decal));
  // The back's right axis is reversed, so an angle becomes 180 minus itself to keep both outlines
  // together: 22.5 turns into 157.5.
  m.Disc({0, y, 0.05f}, kBackRight, kUp, radius, corners, 180 - start, kPlate, {});
}

}  // namespace

void SignModels::IndianWarning(MeshMerger& m) {
  Pole(m, 2.4f);
  Plate(m, 2.6f, 0.6f, 3, 90, Decal::IndianWarning);
}

void SignModels::IndianLimit(MeshMerger& m) {
  Pole(m, 2.3f);
  // Twenty corners pass for a circle.
  Plate(m, 2.55f, 0.45f, 20, 0, Decal::IndianLimit);
}

void SignModels::Milestone(MeshMerger& m) {
  m.Box({0, 0.3f, 0}, {0.56f, 0.6f, 0.24f}, {0.95f, 0.95f, 0.93f});
  m.Box({0, 0.72f, 0}, {0.56f, 0.26f, 0.24f}, {1.0f, 0.8f, 0.1f});
  m.Panel({0, 0.43f, 0.125f}, kFaceRight, kUp, 0.27f, 0.42f, kWhite,
          SceneryAtlas::Rect(Decal::Milestone));
}

void SignModels::BrasilWarning(MeshMerger& m) {
  Pole(m, 2.3f);
  Plate(m, 2.6f, 0.65f, 4, 90, Decal::BrasilWarning);
}

void SignModels::BrasilStop(MeshMerger& m) {
  Pole(m, 2.2f);
  Plate(m, 2.5f, 0.5f, 8, 22.5f, Decal::BrasilStop);
}

void SignModels::Chevron(MeshMerger& m, bool pointsLeft) {
  Pole(m, 1.3f, {0.2f, 0.2f, 0.2f});
  m.Box({0, 1.55f, 0.0f}, {0.62f, 0.72f, 0.06f}, kFrame);
  UvRect uv = SceneryAtlas::Rect(Decal::Chevron);  // it points right
  // Swapping the horizontal ends of the region mirrors the picture without needing a second decal.
  if (pointsLeft) std::swap(uv.min.x, uv.max.x);
  m.Panel({0, 1.55f, 0.035f}, kFaceRight, kUp, 0.3f, 0.35f, kWhite, uv);
}

void SignModels::Billboard(MeshMerger& m, Decal decal) {
  for (float x : {-2.6f, 2.6f}) m.Box({x, 2.6f, -0.2f}, {0.3f, 5.2f, 0.3f}, kLeg);
  m.Box({0, 6.6f, 0}, {8.4f, 4.4f, 0.25f}, kFrame);
  // 8 by 4 m, the 2:1 shape of a billboard's region, so the lettering is not stretched.
  m.Panel({0, 6.6f, 0.13f}, kFaceRight, kUp, 4.0f, 2.0f, kWhite, SceneryAtlas::Rect(decal));
  // The walkway along the bottom, and the lamps leaning over the advert.
  m.Box({0, 4.35f, 0.45f}, {8.4f, 0.08f, 0.7f}, kLeg);
  for (float x : {-2.8f, 0.0f, 2.8f}) {
    m.Beam({x, 8.8f, 0.1f}, {x, 9.3f, 0.9f}, 0.06f, 0.06f, kLeg);
    m.Box({x, 9.25f, 0.95f}, {0.4f, 0.14f, 0.25f}, {0.9f, 0.9f, 0.8f});
  }
}

void SignModels::DirectionBoard(MeshMerger& m) {
  // The legs end at 3.2 m, just where the board's lower edge lies (4.25 - 1.05).
  for (float x : {-1.5f, 1.5f}) m.Box({x, 1.6f, -0.08f}, {0.14f, 3.2f, 0.14f}, kPole);
  m.Box({0, 4.25f, 0}, {4.2f, 2.1f, 0.1f}, {0.05f, 0.35f, 0.18f});
  m.Panel({0, 4.25f, 0.055f}, kFaceRight, kUp, 2.05f, 1.03f, kWhite,
          SceneryAtlas::Rect(Decal::DirectionBoard));
}

}  // namespace content::scenery
