#pragma once
// The surfaces a truck's look is made of. The three paints (cab, trim, load body) and the
// glass always have materials of their own; the others are plain colours that a truck may
// merge into one vertex-coloured material, or keep apart as the tanker's body does.
#include "platform/render/Color.h"
#include "platform/vehicle/TruckTuning.h"

namespace content::level::trucks {

enum class Surface {
  Cab,       // the cab's panels, in the truck's paint
  Trim,      // the accent paint: roof spoiler, stripes, visor
  Body,      // the load body's paint: bed sides, tipper, stakes, tank
  Glass,     // the windows
  Frame,     // chassis, bumpers, grille, mirrors: dark steel
  Chrome,    // bright metal
  Lamp,      // headlamp lenses, unlit
  TailLamp,  // rear lamp lenses, unlit
  Marker,    // amber marker lamps
  Rubber,    // mud flaps
  Deck,      // the bed's floor, the tank's walkway
  Seat,      // the seats and the cab floor
  Hazard,    // the orange hazard plates
  Locker,    // the tanker's side lockers
};
inline constexpr int kSurfaces = static_cast<int>(Surface::Locker) + 1;

class Surfaces {
 public:
  // The colour a surface has on that truck; the paints are the truck's own colours.
  static render::Color ColorOf(vehicle::TruckKind kind, Surface s);
  static const char* NameOf(Surface s);
};

}  // namespace content::level::trucks
