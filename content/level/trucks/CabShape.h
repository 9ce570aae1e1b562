#pragma once
// The cab's outside: panels round the windows, the windows, the nose with its grille, lamps and
// bumper, the mirrors, the roof's trim, the exhaust stack, and the seats seen through the glass.
namespace content::level::trucks {

class TruckShape;

class CabShape {
 public:
  static void Add(TruckShape& shape);
};

}  // namespace content::level::trucks
