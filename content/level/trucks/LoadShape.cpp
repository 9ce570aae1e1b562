/*
 * Draws what each kind of truck carries behind its cab. LoadShape::Add picks one builder by kind
 * and lets it append pieces to the TruckShape by surface; ShowLoad picks a filler by the same
 * index and returns a mesh of its own. The beds and the show loads read the same BedTuning, with
 * the floor's top at floorY and the load space between back and front, so a load rests on the
 * drawn floor. Tank is the exception: it is placed from the chassis and the cab and reads no bed
 * values.
 */
#include "content/level/trucks/LoadShape.h"

#include "content/level/trucks/TruckShape.h"

namespace content::level::trucks {
namespace {

using engine::Vec3;
using S = Surface;
using Kind = vehicle::TruckKind;

constexpr render::Color kFull = render::Color::white;
constexpr render::Color kShade{0.85f, 0.85f, 0.85f};
constexpr float kDeck = 0.12f;  // thickness of the bed floor
constexpr float kBoard = 0.1f;  // the side boards, headboard and tailgate, as thick as the bed's
constexpr float kOuter = 0.1f;  // the boards stand this far out of the loads' space

// The bed's floor and its boards where the physics has them: floor top at floorY, boards just
// outside the loads' space. Side boards of height sides, a headboard and a tailgate.
void Bed(TruckShape& s, float sides, Surface floor) {
  // w reaches the boards' outer faces: a halfWidth of 1.15 gives 1.25, and so a floor 2.5 wide.
  const vehicle::BedTuning& b = s.tuning().bed;
  const float w = b.halfWidth + kOuter, length = b.front - b.back, mid = (b.front + b.back) / 2;
  // The centre sits half the thickness down, which leaves the top at floorY. One board's thickness
  // is added at both ends so that the headboard and tailgate stand on the floor.
  s[floor].Box({0, b.floorY - kDeck / 2, mid}, {2 * w, kDeck, length + 2 * kBoard}, kFull);
  // Plank joints across the floor.
  for (int k = 1; k < 6; ++k)
    s[S::Frame].Box({0, b.floorY + 0.002f, b.back + k * length / 6}, {2 * w - 0.04f, 0.004f, 0.03f},
                    kFull);
  // Rails under the floor's edges.
  for (float side : {-1.0f, 1.0f})
    s[S::Frame].Box({side * (w - 0.04f), b.floorY - kDeck - 0.08f, mid}, {0.08f, 0.16f, length},
                    kFull);
  // Centred half a board outside halfWidth, the inner face falls exactly on the edge of the load
  // space and takes nothing from it.
  for (float side : {-1.0f, 1.0f})
    s[S::Body].Box({side * (b.halfWidth + kOuter / 2), b.floorY + sides / 2, mid},
                   {kOuter, sides, length}, kShade);
  // The tailgate lies wholly behind b.back, and the headboard below wholly ahead of b.front, so
  // the load space keeps its full length.
  s[S::Body].Box({0, b.floorY + b.tailgateHeight / 2, b.back - kBoard / 2},
                 {2 * w, b.tailgateHeight, kBoard}, kFull);
  s[S::Body].Box({0, b.floorY + b.headboardHeight / 2, b.front + kBoard / 2},
                 {2 * w, b.headboardHeight, kBoard}, kFull);
  s[S::Frame].Box({0, b.floorY + b.headboardHeight + 0.04f, b.front + kBoard / 2},
                  {2 * w + 0.04f, 0.08f, kBoard + 0.04f}, kFull);
  // The corner posts are 0.08 taller than the headboard but share its centre, so they pass it by 4
  // cm above and below.
  for (float side : {-1.0f, 1.0f})
    s[S::Frame].Box({side * (w - 0.05f), b.floorY + b.headboardHeight / 2, b.front + kBoard / 2},
                    {0.1f, b.headboardHeight + 0.08f, kBoard + 0.05f}, kFull);
}

void CargoBed(TruckShape& s) {
  const vehicle::BedTuning& b = s.tuning().bed;
  // The drawn boards rise 0.1 above lipHeight. Bed and the catches below must get the same height,
  // or the catches would miss the boards' middle.
  const float sides = b.lipHeight + 0.1f;
  Bed(s, sides, S::Deck);
  // Hinges and catches on the drop sides.
  for (float side : {-1.0f, 1.0f})
    for (int k = 0; k < 4; ++k)
      s[S::Chrome].Box({side * (b.halfWidth + kOuter + 0.006f), b.floorY + sides / 2,
                        b.back + 0.3f + k * (b.front - b.back - 0.6f) / 3},
                       {0.012f, sides - 0.04f, 0.06f}, kFull);
}

void StakeBed(TruckShape& s) {
  const vehicle::BedTuning& b = s.tuning().bed;
  Bed(s, b.lipHeight + 0.05f, S::Deck);
  // Stakes that rise along the sides.
  constexpr float kStake = 1.0f;
  // Five stakes, hence the division by 4. Each runs from 0.2 below the floor to kStake above it,
  // with its inner face against the side board's outer face.
  for (float side : {-1.0f, 1.0f})
    for (int k = 0; k < 5; ++k)
      s[S::Body].Box({side * (b.halfWidth + kOuter + 0.04f), b.floorY + kStake / 2 - 0.1f,
                      b.back + 0.1f + k * (b.front - b.back - 0.2f) / 4},
                     {0.08f, kStake + 0.2f, 0.09f}, kFull);
}

// Draws its own floor and ends instead of calling Bed, whose boards are upright, because
// everything here must widen with the flare.
void Tipper(TruckShape& s) {
  const vehicle::BedTuning& b = s.tuning().bed;
  constexpr float kSide = 0.85f, kFlare = 0.1f;
  const float w = b.halfWidth + kOuter, length = b.front - b.back, mid = (b.front + b.back) / 2;
  s[S::Body].Box({0, b.floorY - kDeck / 2, mid}, {2 * w + 0.04f, kDeck, length + 2 * kBoard},
                 kFull);
  // Sides that lean out a little toward the top.
  for (float side : {-1.0f, 1.0f}) {
    PartMesh::Corners k;
    // Bit 0 picks the outer face on the right side and the inner one on the left, so both sides
    // pass their corners to Hull in the same order. With a halfWidth of 1.15 the right side spans
    // x 1.15 to 1.25 at the floor and 1.25 to 1.35 at the top.
    for (int i = 0; i < 8; ++i) {
      const bool right = i & 1, up = i & 2, nose = i & 4;
      const float inner = b.halfWidth + (up ? kFlare : 0.0f);
      const float x = (right == (side > 0)) ? inner + kOuter : inner;
      k[i] = {side * x, b.floorY + (up ? kSide : 0.0f), nose ? b.front : b.back};
    }
    s[S::Body].Hull(k, kShade);
    s[S::Frame].Box({side * (w + kFlare), b.floorY + kSide + 0.04f, mid},
                    {0.14f, 0.08f, length + 0.2f}, kFull);
    // The ribs tilt 6.5 degrees because a flare of 0.1 over a height of 0.85 is about that slope;
    // changing either constant means changing the angle. The factor side makes each rib lean
    // outward.
    for (int r = 0; r < 4; ++r)
      s[S::Frame].Box({side * (w + kFlare * 0.5f + 0.03f), b.floorY + kSide / 2,
                       b.back + 0.35f + r * (length - 0.7f) / 3},
                      {0.06f, kSide, 0.1f}, kFull, {0, 0, side * -6.5f});
  }
  const float front = b.headboardHeight + 0.1f;
  s[S::Body].Box({0, b.floorY + front / 2, b.front + kBoard / 2},
                 {2 * (w + kFlare) + 0.04f, front, kBoard + 0.04f}, kFull);
  s[S::Frame].Box({0, b.floorY + front, b.front + kBoard / 2},
                  {2 * (w + kFlare) + 0.1f, 0.1f, kBoard + 0.1f}, kFull);
  // Half the flare is added because this board is a plain box: its width matches the leaning sides
  // at mid-height.
  s[S::Body].Box({0, b.floorY + kSide / 2, b.back - kBoard / 2},
                 {2 * (w + kFlare * 0.5f), kSide, kBoard}, kFull);
  s[S::Frame].Box({0, b.floorY + kSide + 0.03f, b.back - kBoard / 2},
                  {2 * (w + kFlare) + 0.1f, 0.06f, 0.14f}, kFull);
  // The subframe it pivots on and the ram that lifts it.
  s[S::Frame].Box({0, b.floorY - kDeck - 0.07f, mid}, {1.1f, 0.14f, length}, kFull);
  s[S::Chrome].Cylinder({0, 0.85f, b.front - 0.1f}, {0, b.floorY - kDeck, b.front - 0.35f}, 0.09f,
                        8, kFull);
}

void Tank(TruckShape& s) {
  const vehicle::TruckTuning& t = s.tuning();
  constexpr float kRadius = 1.0f, kEnd = 0.24f;
  const float chassisTop = t.chassis.center.y + t.chassis.size.y / 2;
  // Back and front are the ends of the straight barrel, without the dished ends. The rear dish
  // stops 0.11 inside the chassis and the front one 0.3 behind the cab.
  const float back = t.chassis.center.z - t.chassis.size.z / 2 + 0.35f;
  const float front = s.cab().back - 0.3f - kEnd;
  // The barrel's lowest line clears the chassis by 0.14. The saddles are 0.24 tall, so they reach
  // 0.10 into it and visibly carry it.
  const float y = chassisTop + 0.14f + kRadius, length = front - back, mid = (front + back) / 2;
  s[S::Body].Frustum({0, y, back}, {0, y, front}, kRadius, kRadius, 18, kFull, false, false);
  // Dished ends and bands in bright metal.
  s[S::Chrome].Frustum({0, y, front}, {0, y, front + kEnd}, kRadius, kRadius * 0.55f, 18, kFull,
                       false, true);
  // Runs backward from the barrel, so the end that narrows to 0.55 of the radius points away from
  // the tank, as at the front.
  s[S::Chrome].Frustum({0, y, back}, {0, y, back - kEnd}, kRadius, kRadius * 0.55f, 18, kFull,
                       false, true);
  for (int k = 0; k < 4; ++k) {
    const float z = back + 0.25f + k * (length - 0.5f) / 3;
    // The bands are 2.5 cm wider in radius than the barrel; at an equal radius the two surfaces
    // would coincide.
    s[S::Chrome].Frustum({0, y, z - 0.05f}, {0, y, z + 0.05f}, kRadius + 0.025f, kRadius + 0.025f,
                         18, kFull, false, false);
    s[S::Frame].Box({0, chassisTop + 0.12f, z}, {1.7f, 0.24f, 0.22f}, kFull);  // saddles
  }
  // The walkway on top with its hatches, and the ladder at the back.
  const float top = y + kRadius;
  s[S::Deck].Box({0, top + 0.02f, mid}, {0.62f, 0.05f, length - 0.4f}, kFull);
  for (int k = 0; k < 3; ++k) {
    // Hatches at a quarter, half and three quarters of the length, so none sits at an end.
    const float z = back + length * (k + 1) / 4;
    s[S::Locker].Cylinder({0, top, z}, {0, top + 0.16f, z}, 0.24f, 10, kFull);
  }
  // The ladder hangs clear of the rear dish yet stays within the chassis: its rails reach 0.325
  // behind the barrel, and the chassis ends at 0.35.
  const float ladderZ = back - kEnd - 0.06f;
  for (float x : {0.32f, 0.68f})
    s[S::Locker].Box({x, (chassisTop + top) / 2, ladderZ}, {0.05f, top - chassisTop, 0.05f}, kFull);
  // Six rungs from 0.25 above the chassis to 0.15 below the tank's top. That height is 2.14, so
  // they are about 0.35 apart.
  for (int k = 0; k < 6; ++k)
    s[S::Locker].Box({0.5f, chassisTop + 0.25f + k * (top - chassisTop - 0.4f) / 5, ladderZ},
                     {0.36f, 0.04f, 0.04f}, kFull);
  // Hose tubes under the tank's sides, the outlet valves at the back.
  for (float side : {-1.0f, 1.0f}) {
    s[S::Locker].Cylinder({side * 1.02f, chassisTop + 0.12f, back + 0.3f},
                          {side * 1.02f, chassisTop + 0.12f, front - 0.3f}, 0.09f, 8, kFull);
    s[S::Chrome].Cylinder({side * 0.4f, chassisTop - 0.3f, back + 0.4f},
                          {side * 0.4f, chassisTop + 0.14f, back + 0.4f}, 0.08f, 8, kFull);
    // The hazard diamond on each side, and marker lamps along the bottom.
    s[S::Hazard].Box({side * (kRadius + 0.005f), y - 0.1f, mid + 0.8f}, {0.02f, 0.46f, 0.46f},
                     kFull, {45, 0, 0});
    for (int k = 0; k < 4; ++k)
      s[S::Marker].Box({side * 1.21f, chassisTop - 0.05f, back + k * length / 3},
                       {0.02f, 0.07f, 0.12f}, kFull);
  }
  // Hazard plates at the back and on the front bumper.
  s[S::Hazard].Box({0, y - 0.35f, back - kEnd - 0.01f}, {0.42f, 0.3f, 0.02f}, kFull);
  s[S::Hazard].Box({0, 0.76f, s.cab().front + 0.15f}, {0.42f, 0.26f, 0.012f}, kFull);
}

void Crates(PartMesh& m, const vehicle::BedTuning& b) {
  constexpr render::Color kWood{0.66f, 0.45f, 0.22f}, kEdge{0.48f, 0.31f, 0.14f};
  const Vec3 size = b.boxSize;
  // The lower layer fills every row, the upper one only the row nearest the headboard.
  for (int layer = 0; layer < 2; ++layer)
    for (int row = 0; row < (layer ? 1 : b.rows); ++row)
      for (int col = 0; col < b.columns; ++col) {
        // Columns are centred on the truck: two crates 1.0 wide stand at -0.56 and 0.56. The 3 mm
        // lift keeps the bottoms from coinciding with the floor.
        const Vec3 at{(col - (b.columns - 1) * 0.5f) * (size.x + 0.12f),
                      b.floorY + size.y * (layer + 0.5f) + 0.003f,
                      b.front - 0.1f - (row + 0.5f) * (size.z + 0.1f)};
        // Taking the parity of the three indices gives neighbouring crates different colours, and
        // the upper layer is turned 6 degrees.
        m.Box(at, size, (row + col + layer) % 2 ? kWood : kEdge, {0, layer * 6.0f, 0});
      }
}

void Gravel(PartMesh& m, const vehicle::BedTuning& b) {
  constexpr render::Color kStone{0.56f, 0.51f, 0.45f};
  const float mid = (b.front + b.back) / 2, length = b.front - b.back;
  PartMesh::Corners k;
  // One hull makes the heap: the base nearly fills the bed, and the top is drawn in by 0.5 at the
  // sides and 0.7 at the ends. A bed 2.3 by 5 gets a 2.3 by 4.9 base and a 1.3 by 3.6 top. The bed
  // must be wider than 1.0 and longer than 1.4, or the top corners would cross over.
  for (int i = 0; i < 8; ++i) {
    const bool right = i & 1, up = i & 2, nose = i & 4;
    const float x = (up ? b.halfWidth - 0.5f : b.halfWidth) * (right ? 1.0f : -1.0f);
    const float z = mid + (nose ? 1.0f : -1.0f) * (up ? length / 2 - 0.7f : length / 2 - 0.05f);
    k[i] = {x, b.floorY + (up ? 0.75f : 0.0f), z};
  }
  m.Hull(k, kStone);
}

void Logs(PartMesh& m, const vehicle::BedTuning& b) {
  constexpr render::Color kBark{0.5f, 0.33f, 0.18f};
  constexpr float kR = 0.27f;
  const float from = b.back + 0.05f, to = b.front - 0.1f;
  // Three logs below, two in the hollows between them and one on top; this order must match the
  // tiers worked out from k.
  const float xs[] = {-0.62f, 0.0f, 0.62f, -0.31f, 0.31f, 0.0f};
  for (int k = 0; k < 6; ++k) {
    const int tier = k < 3 ? 0 : (k < 5 ? 1 : 2);
    // Tiers rise by 0.4725. With a sideways step of 0.31, the centres of logs in neighbouring
    // tiers are about 0.565 apart, just over the 0.54 of two radii, so the logs do not cut into
    // each other.
    const float y = b.floorY + kR + tier * kR * 1.75f;
    m.Frustum({xs[k], y, from}, {xs[k], y, to}, kR, kR, 7, kBark);
  }
}

}  // namespace

void LoadShape::Add(TruckShape& s) {
  using Add = void (*)(TruckShape&);
  // Kinds start at 1, hence the - 1. ShowLoad's table must keep the same order, or a truck would
  // show another one's load.
  constexpr Add kBodies[] = {&CargoBed, &Tipper, &StakeBed, &Tank};  // in truck order
  kBodies[static_cast<int>(s.kind()) - 1](s);
}

PartMesh LoadShape::ShowLoad(Kind kind) {
  PartMesh m("ShowLoad");
  const vehicle::BedTuning& b = vehicle::TuningFor(kind).bed;
  using Fill = void (*)(PartMesh&, const vehicle::BedTuning&);
  constexpr Fill kFills[] = {&Crates, &Gravel, &Logs, nullptr};
  // The last entry is null, so the tanker returns an empty mesh and not an error.
  if (Fill fill = kFills[static_cast<int>(kind) - 1]) fill(m, b);
  return m;
}

}  // namespace content::level::trucks
