/*
 * Holds one constant row per truck that ties its saved pick key, item count, scene objects and
 * buttons together, so that the cargo-screen handlers can run the same code for all four trucks.
 * Get finds a row by its position, which is why the row order is checked at compile time.
 */
#include "game/level/CargoFamily.h"

#include <array>

#include "game/state/Keys.h"

namespace game {
namespace {

using G = gamemanag;

constexpr std::array<CargoFamily, CargoFamily::kCount> kFamilies{{
    {CargoFamily::Truck1, keys::Cargo, 9, &G::CargoItem, &G::cargoselected, &G::Cargo, "Cargo",
     &G::LockImage, "LockImage", &G::CargoPurchase, &G::CargoNext},
    {CargoFamily::Truck2, keys::Dumper, 9, &G::DumperItem, &G::Dumpercargoselected, &G::DumperCargo,
     "DumperCargo", &G::LockImageDumper, "LockImageDumper", &G::dumperpurchase, &G::dumpernextbtn},
    {CargoFamily::Truck3, keys::ScaniaCargo, 9, &G::ScaniaItem, &G::Scaniacargoselected, &G::Scania,
     "Scania", &G::LockImageScania, "LockImageScania", &G::scaniapurchase, &G::Scanainextbtn},
    {CargoFamily::Tanker, keys::OilTanker, 8, &G::OilItem, nullptr, nullptr, "",
     &G::LockImageOilTank, "LockImageOilTank", &G::oilpurchase, &G::oilnext},
}};

constexpr bool RowsInIdOrder() {
  for (std::size_t i = 0; i < kFamilies.size(); ++i)
    if (kFamilies[i].id != static_cast<CargoFamily::Id>(i)) return false;
  return true;
}
static_assert(RowsInIdOrder(), "the family table must list its rows in Id order");

}  // namespace

const CargoFamily& CargoFamily::Get(Id id) {
  // at() throws std::out_of_range for kCount or a value beyond it.
  return kFamilies.at(id);
}

}  // namespace game
