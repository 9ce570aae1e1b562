// Cargo on the truck beds: careful driving keeps it, hard driving spills it.
#include <gtest/gtest.h>

#include "VehicleKit.h"

using namespace vehicle_kit;

namespace {

struct Manoeuvre {
  const char* name;
  void (*drive)(TestDrive& d);
  bool keeps;
};

struct CargoCase {
  TruckKind kind;
  Manoeuvre manoeuvre;
};
std::string NameOf(TruckKind k) {
  constexpr const char* kNames[] = {"CargoTruck", "Dumper", "Truck3", "OilTanker"};
  return kNames[static_cast<int>(k) - 1];
}
void PrintTo(const CargoCase& c, std::ostream* os) {
  *os << NameOf(c.kind) << "_" << c.manoeuvre.name;
}

void AccelerateTo40(TestDrive& d) {
  d.DriveUpTo(40.0f);
  d.Hold(0, 0, 0, 3.0);
}

void BrakeHardFrom60(TestDrive& d) {
  d.DriveUpTo(60.0f);
  d.Hold(0, 0, 1, 6.0);
}

// A firm lane change at 40 km/h: about 0.4 g sideways, just short of sliding.
void LaneChangeAt40(TestDrive& d) {
  d.DriveUpTo(40.0f);
  d.Hold(0.6f, 0.3f, 0, 1.0);
  d.Hold(0.6f, -0.3f, 0, 1.0);
  d.Hold(0, 0, 1, 6.0);
}

// Full lock one way and then the other at 60 km/h, as to dodge something.
void SwerveAt60(TestDrive& d) {
  d.DriveUpTo(60.0f);
  d.Hold(0.6f, 1, 0, 0.8);
  d.Hold(0.6f, -1, 0, 0.8);
  d.Hold(0, 0, 1, 6.0);
}

constexpr Manoeuvre kManoeuvres[] = {
    {"AcceleratingTo40", AccelerateTo40, true},
    {"BrakingHardFrom60", BrakeHardFrom60, true},
    {"LaneChangeAt40", LaneChangeAt40, true},
    {"SwervingAt60", SwerveAt60, false},
};

std::vector<CargoCase> Cases() {
  std::vector<CargoCase> out;
  for (TruckKind k : {TruckKind::CargoTruck, TruckKind::Dumper, TruckKind::Truck3})
    for (const Manoeuvre& m : kManoeuvres) out.push_back({k, m});
  return out;
}

class CargoRide : public ::testing::TestWithParam<CargoCase> {};

TEST_P(CargoRide, CarefulDrivingKeepsTheLoadAndAHardSwerveSpillsIt) {
  TestDrive d(GetParam().kind);
  ASSERT_EQ(d.OnBed(), 12) << "loaded and settled";
  GetParam().manoeuvre.drive(d);
  if (GetParam().manoeuvre.keeps) {
    EXPECT_EQ(d.OnBed(), 12);
  } else {
    EXPECT_LE(d.OnBed(), 10) << "boxes slid off";
  }
  EXPECT_GT(d.truck.truck->transform().up().y, 0.95f) << "the truck itself stays on its wheels";
}

INSTANTIATE_TEST_SUITE_P(Trucks, CargoRide, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return NameOf(info.param.kind) + "_" + info.param.manoeuvre.name;
});

}  // namespace
