#pragma once
#include <string_view>

#include "game/level/gamemanag.h"

namespace game {

// One truck's family of cargo items on its cargo screen: where the pick is kept and saved, and the
// objects its handlers show and hide. Trucks 1 to 3 carry load objects; the tanker is repainted.
struct CargoFamily {
  enum Id { Truck1, Truck2, Truck3, Tanker, kCount };

  Id id;
  std::string_view
      pickKey;  // item k + 1 is stored here; the ownership key of item k is pickKey + k
  int items;
  int gamemanag::*indexField;
  engine::RunStatic<int>* pickedIndex;      // read by the revive; nullptr for the tanker
  gamemanag::ObjectList gamemanag::*loads;  // nullptr for the tanker
  const char* loadsName;
  gamemanag::ObjectList gamemanag::*lockImages;
  const char* lockImagesName;
  gamemanag::ObjectRef gamemanag::*buyButton;
  engine::Ref<ui::Button> gamemanag::*nextButton;

  static const CargoFamily& Get(Id id);
  // Item k >= 1 costs 100 x (k + 1) coins; item 0 is free and always owned.
  static constexpr int Price(int k) { return 100 * (k + 1); }
};

}  // namespace game
