/*
 * Steps the chosen truck through default, cabin and second view, one step per call of
 * ChangeCamera. The saved "Car" value picks a row of kViews, and the counter i picks which of the
 * three view methods applies that row. Each method sets all three cameras, the driver figures, the
 * body mesh and the cabin object, so a view does not depend on what the previous one left.
 */
#include "game/driving/CameraChange.h"

#include <stdexcept>

#include "game/level/ListEntry.h"
#include "game/state/Keys.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {
constexpr int kDefaultCamera = 0;
}  // namespace

// Columns follow View: car, the two cameras, the two cabin entries, the drivers. Truck 2 uses
// Camera 3 and 4 and Cabin 2 and 3, matching 2c - 1, 2c, 2c - 2 and 2c - 1.
const CameraChange::View CameraChange::kViews[] = {
    {1, 1, 2, 0, 1, {&CameraChange::Driver1, &CameraChange::Driver2}},
    {2, 3, 4, 2, 3, {&CameraChange::Driver3, &CameraChange::Driver4}},
    {3, 5, 6, 4, 5, {nullptr, nullptr}},
    {4, 7, 8, 6, 7, {nullptr, nullptr}},
};

void CameraChange::Awake() {
  i = 0;
}

void CameraChange::ChangeCamera() {
  const int car = engine::Prefs::GetInt(keys::Car);
  const View* view = nullptr;
  for (const View& row : kViews)
    if (row.car == car) view = &row;
  if (!view) return;  // no truck chosen: the counter keeps its value too

  // The counter moves before the view is applied: 0 gives the cabin view and leaves 1, 1 gives the
  // second view and leaves 2, and 2 becomes 3 until ToDefaultView sets it back to 0.
  const int was = i++;
  switch (was) {
    case 0:
      ToCabinView(*view);
      break;
    case 1:
      ToSecondView(*view);
      break;
    case 2:
      ToDefaultView(*view);
      break;
    default:
      break;  // only the count moves on
  }
}

void CameraChange::ToCabinView(const View& view) {
  CameraAt(view.cabinCamera)->SetActive(true);
  CameraAt(kDefaultCamera)->SetActive(false);
  CameraAt(view.secondCamera)->SetActive(false);
  CabinAt(view.cabinObject)->SetActive(true);
  ShowCabinBodyMesh(view, false);  // the body object itself stays active
  ShowDrivers(view, false);
}

void CameraChange::ToSecondView(const View& view) {
  CameraAt(view.cabinCamera)->SetActive(false);
  CameraAt(kDefaultCamera)->SetActive(false);
  CameraAt(view.secondCamera)->SetActive(true);
  ShowDrivers(view, true);
  ShowCabinBodyMesh(view, true);
  CabinAt(view.cabinBody)->SetActive(true);
  CabinAt(view.cabinObject)->SetActive(false);
}

void CameraChange::ToDefaultView(const View& view) {
  CameraAt(view.cabinCamera)->SetActive(false);
  CameraAt(kDefaultCamera)->SetActive(true);
  CameraAt(view.secondCamera)->SetActive(false);
  ShowCabinBodyMesh(view, true);
  ShowDrivers(view, true);
  CabinAt(view.cabinBody)->SetActive(true);
  CabinAt(view.cabinObject)->SetActive(false);
  // Closes the cycle; without this i would stay at 3 and later presses would fall to the default
  // case.
  i = 0;
}

void CameraChange::ShowDrivers(const View& view, bool on) {
  // Trucks 3 and 4 hold null member pointers here, which must be skipped before dereferencing.
  for (ObjectRef CameraChange::*driver : view.drivers)
    if (driver) (this->*driver)->SetActive(on);
}

void CameraChange::ShowCabinBodyMesh(const View& view, bool on) {
  engine::GameObject& body = *CabinAt(view.cabinBody);
  auto* mesh = body.GetComponent<render::MeshRenderer>();
  if (!mesh) {
    // By this point the caller has switched the cameras and the counter has moved, so the throw
    // leaves the view half applied.
    throw std::runtime_error("CameraChange.Cabin entry " + std::to_string(view.cabinBody) + " (" +
                             body.name + ") has no MeshRenderer");
  }
  mesh->SetEnabled(on);
}

CameraChange::ObjectRef& CameraChange::CameraAt(int index) {
  return ListEntry(Camera, index, "CameraChange.Camera");
}

CameraChange::ObjectRef& CameraChange::CabinAt(int index) {
  return ListEntry(Cabin, index, "CameraChange.Cabin");
}

}  // namespace game
