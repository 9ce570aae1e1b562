#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// The fuel gauge on the player's truck: route zones step its five images down, the fourth step
// starts the low-fuel warning, a station's zone stops the trucks for a moment and puts them back
// at its exit with a full tank, and the stop zone ends the drive. There is no fuel quantity: the
// state is which objects are shown.
class PetrolIndiactor : public engine::Component {
  ENGINE_COMPONENT(PetrolIndiactor)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  ObjectList Indication;  // the gauge images; step k shows entry k - 1 only
  ObjectRef ImageFill, ImageFillOut;
  ObjectList Truck;  // the four trucks, in "Car" order
  ObjectRef PetrolFilledPanel;
  // Per station variant: hidden when its refuelling ends (its zone, and the gauge zones ahead).
  ObjectRef Box, Boxlvl5, Boxlvl8, Boxlvl32;
  ObjectRef Cubes, Cubeslvl5, Cubeslvl8, Cubeslvl32;
  ObjectRef ControlButtons;
  ObjectRef PetrolFinished;  // the out-of-fuel panel
  // Per station variant: where the trucks stand when refuelling ends.
  ObjectRef PetrolFillingPosition, PetrolFillingPositionLvl5, PetrolFillingPositionLvl8,
      PetrolFillingPositionLvl32;
  ObjectRef PetrolTank;
  ObjectRef LowFuelSound;  // active means sounding

  ENGINE_FIELDS(Indication, ImageFill, ImageFillOut, Truck, PetrolFilledPanel, Box, Boxlvl5,
                Boxlvl8, Boxlvl32, Cubes, Cubeslvl5, Cubeslvl8, Cubeslvl32, ControlButtons,
                PetrolFinished, PetrolFillingPosition, PetrolFillingPositionLvl5,
                PetrolFillingPositionLvl8, PetrolFillingPositionLvl32, PetrolTank, LowFuelSound)

  // Run by name 1 s after a station's zone: the trucks stop at the pump.
  void StopTruck();
  void StopTruckLvl5();
  void StopTruckLvl8();
  void StopTruckLvl32();
  // Run by name 1.3 s after a station's zone: the trucks leave with a full tank.
  void StartTruck();
  void StartTruckLvl5();
  void StartTruckLvl8();
  void StartTruckLvl32();
  // Run by name 3 s after the stop zone.
  void LevelFails();
  ENGINE_HANDLERS(StopTruck, StopTruckLvl5, StopTruckLvl8, StopTruckLvl32, StartTruck,
                  StartTruckLvl5, StartTruckLvl8, StartTruckLvl32, LevelFails)

  void OnTriggerEnter(physics::Collider& zone) override;

 private:
  enum StationId { kGeneric, kLvl5, kLvl8, kLvl32 };
  // One refuelling station variant: the operations it schedules and the objects it uses.
  struct Station {
    void (PetrolIndiactor::*stop)();
    void (PetrolIndiactor::*start)();
    ObjectRef PetrolIndiactor::*box;
    ObjectRef PetrolIndiactor::*cubes;
    ObjectRef PetrolIndiactor::*marker;
  };
  static const Station kStations[];
  // What a route zone's tag does; at most one row matches a zone.
  struct Zone {
    std::string_view tag;
    void (PetrolIndiactor::*enter)(int);
    int arg;  // the gauge step or the station
  };
  static const Zone kZones[];

  void GaugeStep(int k);
  void ScheduleRefuel(int station);
  void EmptyTank(int);
  void StopAtPump();
  void LeavePump(StationId station);
};

}  // namespace game
