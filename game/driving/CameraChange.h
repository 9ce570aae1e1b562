#pragma once
#include <vector>

#include "platform/engine/Engine.h"

namespace game {

// The camera button of the level scene: cycles the truck in use through its default view, its
// cabin view and its second view.
class CameraChange : public engine::Component {
  ENGINE_COMPONENT(CameraChange)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // Entry 0: the default view; for truck c, entry 2c - 1 its cabin view, 2c its second view.
  std::vector<ObjectRef> Camera;
  // For truck c, entry 2c - 2 its cabin body, 2c - 1 the object shown in the cabin view only.
  std::vector<ObjectRef> Cabin;
  ObjectRef Driver1, Driver2;  // truck 1's driver figures
  ObjectRef Driver3, Driver4;  // truck 2's driver figures
  int i = 0;                   // 0 default view, 1 cabin view, 2 second view
  ENGINE_FIELDS(Camera, Cabin, Driver1, Driver2, Driver3, Driver4, i)

  // Reads the saved "Car" on every press and advances that truck's view cycle.
  void ChangeCamera();
  ENGINE_HANDLERS(ChangeCamera)

  void Awake() override;

 private:
  // The objects of one truck's views, by their entries in Camera and Cabin.
  struct View {
    int car;  // the saved "Car" value
    int cabinCamera, secondCamera;
    int cabinBody, cabinObject;
    ObjectRef CameraChange::*drivers[2];  // none for trucks 3 and 4
  };
  static const View kViews[];
  void ToCabinView(const View& view);
  void ToSecondView(const View& view);
  void ToDefaultView(const View& view);
  void ShowDrivers(const View& view, bool on);
  void ShowCabinBodyMesh(const View& view, bool on);
  ObjectRef& CameraAt(int index);
  ObjectRef& CabinAt(int index);
};

}  // namespace game
