/*
 * Matches the tag of a trigger zone against kZones and calls that row's method with its argument:
 * show a gauge step, schedule a refuelling stop, or end the drive. For a refuelling zone the
 * argument picks a row of kStations, which holds the delayed operations and the scene objects of
 * that variant. The stop freezes the trucks and blanks the gauge; the later start moves them to
 * the marker and releases them. Running out freezes the trucks at once and raises the fail flag
 * after a delay.
 */
#include "game/driving/PetrolIndiactor.h"

#include "game/driving/TruckGroup.h"
#include "game/level/ListEntry.h"
#include "game/level/gamemanag.h"
#include "game/settings/Settings.h"

namespace game {

namespace {
constexpr double kStopDelay = 1.0;   // the truck rolls on for a second before it stops
// Must stay above kStopDelay: both are counted from the zone, and a start that ran first would be
// undone by the freeze after it.
constexpr double kStartDelay = 1.3;  // and stands at the pump for 0.3 s
constexpr double kFailDelay = 3.0;   // the out-of-fuel panel shows this long before the fail
constexpr std::string_view kTrucks = "PetrolIndiactor.Truck";
constexpr float kRefuelRumble = 0.4f;  // of full strength
constexpr float kRefuelRumbleSeconds = 0.35f;
}  // namespace

// The "FillPetrolLvl34" zone belongs to the variant whose operations end in 32.
const PetrolIndiactor::Station PetrolIndiactor::kStations[] = {
    {&PetrolIndiactor::StopTruck, &PetrolIndiactor::StartTruck, &PetrolIndiactor::Box,
     &PetrolIndiactor::Cubes, &PetrolIndiactor::PetrolFillingPosition},
    {&PetrolIndiactor::StopTruckLvl5, &PetrolIndiactor::StartTruckLvl5, &PetrolIndiactor::Boxlvl5,
     &PetrolIndiactor::Cubeslvl5, &PetrolIndiactor::PetrolFillingPositionLvl5},
    {&PetrolIndiactor::StopTruckLvl8, &PetrolIndiactor::StartTruckLvl8, &PetrolIndiactor::Boxlvl8,
     &PetrolIndiactor::Cubeslvl8, &PetrolIndiactor::PetrolFillingPositionLvl8},
    {&PetrolIndiactor::StopTruckLvl32, &PetrolIndiactor::StartTruckLvl32,
     &PetrolIndiactor::Boxlvl32, &PetrolIndiactor::Cubeslvl32,
     &PetrolIndiactor::PetrolFillingPositionLvl32},
};

// The station rows pass a StationId that indexes kStations, so the enum and that table must keep
// the same order: "FillPetrolLvl8" passes kLvl8, which is 2, the third row.
const PetrolIndiactor::Zone PetrolIndiactor::kZones[] = {
    {"PetrolCube1", &PetrolIndiactor::GaugeStep, 1},
    {"PetrolCube2", &PetrolIndiactor::GaugeStep, 2},
    {"PetrolCube3", &PetrolIndiactor::GaugeStep, 3},
    {"PetrolCube4", &PetrolIndiactor::GaugeStep, 4},
    {"PetrolCube5", &PetrolIndiactor::GaugeStep, 5},
    {"FillPetrol", &PetrolIndiactor::ScheduleRefuel, kGeneric},
    {"FillPetrolLvl5", &PetrolIndiactor::ScheduleRefuel, kLvl5},
    {"FillPetrolLvl8", &PetrolIndiactor::ScheduleRefuel, kLvl8},
    {"FillPetrolLvl34", &PetrolIndiactor::ScheduleRefuel, kLvl32},
    {"Rukja", &PetrolIndiactor::EmptyTank, 0},
};

void PetrolIndiactor::OnTriggerEnter(physics::Collider& zone) {
  const std::string& tag = zone.gameObject().tag;
  // Whole tags are compared, so "FillPetrol" does not catch "FillPetrolLvl5". A tag with no row
  // does nothing.
  for (const Zone& row : kZones) {
    if (row.tag == tag) {
      (this->*row.enter)(row.arg);
      return;
    }
  }
}

void PetrolIndiactor::GaugeStep(int k) {
  // Hiding every image first leaves one showing, whichever step came before.
  for (ObjectRef& image : Indication) image->SetActive(false);
  ListEntry(Indication, k - 1, "PetrolIndiactor.Indication")->SetActive(true);
  constexpr int kLowFuelStep = 4;
  // Later steps leave the sound on; LeavePump switches it off.
  if (k == kLowFuelStep) LowFuelSound->SetActive(true);
}

void PetrolIndiactor::ScheduleRefuel(int station) {
  Invoke(kStations[station].stop, kStopDelay);
  Invoke(kStations[station].start, kStartDelay);
}

void PetrolIndiactor::EmptyTank(int) {
  TruckGroup::Freeze(Truck, kTrucks);
  PetrolFinished->SetActive(true);
  Invoke(&PetrolIndiactor::LevelFails, kFailDelay);
}

void PetrolIndiactor::LevelFails() {
  gamemanag::Levelfail = 1;
}

// The four stops are one: only the trucks, ImageFill and the gauge take part.
void PetrolIndiactor::StopTruck() {
  StopAtPump();
}
void PetrolIndiactor::StopTruckLvl5() {
  StopAtPump();
}
void PetrolIndiactor::StopTruckLvl8() {
  StopAtPump();
}
void PetrolIndiactor::StopTruckLvl32() {
  StopAtPump();
}

void PetrolIndiactor::StartTruck() {
  LeavePump(kGeneric);
}
void PetrolIndiactor::StartTruckLvl5() {
  LeavePump(kLvl5);
}
void PetrolIndiactor::StartTruckLvl8() {
  LeavePump(kLvl8);
}
void PetrolIndiactor::StartTruckLvl32() {
  LeavePump(kLvl32);
}

void PetrolIndiactor::StopAtPump() {
  TruckGroup::Freeze(Truck, kTrucks);
  ImageFill->SetActive(true);
  // The gauge stays blank after the trucks leave, until the next gauge zone calls GaugeStep.
  for (ObjectRef& image : Indication) image->SetActive(false);
}

void PetrolIndiactor::LeavePump(StationId id) {
  const Station& station = kStations[id];
  engine::Time::SetTimeScale(1);
  ControlButtons->SetActive(false);
  ImageFill->SetActive(false);
  ImageFillOut->SetActive(true);
  (this->*station.box)->SetActive(false);
  (this->*station.cubes)->SetActive(false);
  const engine::Transform& marker = (this->*station.marker)->transform();
  // All four trucks get the same position and rotation, so whichever one is in use ends up at the
  // marker.
  for (int i = 0; i < TruckGroup::kCount; ++i) {
    // Body throws if entry i is absent or empty, so it must run before Truck[i] is used below.
    TruckGroup::Body(Truck, i, kTrucks).isKinematic = false;
    engine::Transform& truck = Truck[i]->transform();
    truck.SetPosition(marker.position());
    truck.SetRotation(marker.rotation());
  }
  PetrolFilledPanel->SetActive(true);
  PetrolTank->SetActive(true);
  LowFuelSound->SetActive(false);
  // A pad that can feels the tank fill.
  if (settings::On(settings::Id::Rumble))
    engine::Input::Rumble(kRefuelRumble, kRefuelRumbleSeconds);
}

}  // namespace game
