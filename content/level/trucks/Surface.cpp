#include "content/level/trucks/Surface.h"

namespace content::level::trucks {
namespace {

// The paints and the deck of each truck, in truck order.
struct KindColors {
  render::Color cab, trim, body, deck;
};
constexpr KindColors kKinds[] = {
    // The cargo truck: a white cab with red trim and sides, a plank floor.
    {{0.92f, 0.92f, 0.94f}, {0.85f, 0.17f, 0.14f}, {0.85f, 0.17f, 0.14f}, {0.55f, 0.38f, 0.22f}},
    // The dumper: all yellow, its trim dark.
    {{0.98f, 0.70f, 0.10f}, {0.16f, 0.16f, 0.18f}, {0.98f, 0.70f, 0.10f}, {0.45f, 0.42f, 0.38f}},
    // Truck 3: blue with white trim, a steel floor.
    {{0.20f, 0.45f, 0.78f}, {0.92f, 0.92f, 0.94f}, {0.20f, 0.45f, 0.78f}, {0.40f, 0.40f, 0.42f}},
    // The tanker: a green cab, yellow trim, a polished tank.
    {{0.12f, 0.55f, 0.36f}, {0.98f, 0.80f, 0.16f}, {0.80f, 0.82f, 0.86f}, {0.50f, 0.51f, 0.53f}},
};

// The colours that are the same on every truck, from Surface::Glass on.
constexpr render::Color kShared[] = {
    {0.16f, 0.25f, 0.33f, 0.55f},  // Glass
    {0.14f, 0.14f, 0.16f},         // Frame
    {0.78f, 0.80f, 0.84f},         // Chrome
    {1.00f, 0.96f, 0.80f},         // Lamp
    {0.72f, 0.08f, 0.06f},         // TailLamp
    {1.00f, 0.60f, 0.10f},         // Marker
    {0.07f, 0.07f, 0.08f},         // Rubber
    {0.00f, 0.00f, 0.00f},         // Deck (per truck)
    {0.22f, 0.24f, 0.29f},         // Seat
    {0.96f, 0.46f, 0.08f},         // Hazard
    {0.32f, 0.33f, 0.35f},         // Locker
};

constexpr const char* kNames[kSurfaces] = {"Cab",    "Trim", "Body",     "Glass",  "Frame",
                                           "Chrome", "Lamp", "TailLamp", "Marker", "Rubber",
                                           "Deck",   "Seat", "Hazard",   "Locker"};

}  // namespace

render::Color Surfaces::ColorOf(vehicle::TruckKind kind, Surface s) {
  const int k = static_cast<int>(kind) - 1;
  const KindColors& own = kKinds[k >= 0 && k < 4 ? k : 0];
  switch (s) {
    case Surface::Cab:
      return own.cab;
    case Surface::Trim:
      return own.trim;
    case Surface::Body:
      return own.body;
    case Surface::Deck:
      return own.deck;
    default:
      return kShared[static_cast<int>(s) - static_cast<int>(Surface::Glass)];
  }
}

const char* Surfaces::NameOf(Surface s) {
  return kNames[static_cast<int>(s)];
}

}  // namespace content::level::trucks
