#include "game/menus/gerragecontrol.h"

#include <stdexcept>
#include <string>

#include "game/level/Adverts.h"
#include "game/menus/SceneListAt.h"
#include "game/menus/SceneManager.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {

// The four trucks by carselection. Truck 1 is always owned; the colour purchase
// is priced by the truck on show and takes off one lock of LockColors.
struct TruckRow {
  int ownedKey;  // "Car" followed by it; 0: none
  int price;
  int lockImage;  // entry of LockImage; -1: none
  int colorPrice;
  int colorKey;   // "CargoColor" followed by it; 0: no colour purchase
  int colorLock;  // entry of LockColors
};
constexpr TruckRow kTrucks[] = {
    {0, 0, -1, 0, 0, -1},
    {1, 3000, 0, 500, 1, 0},
    {2, 5000, 1, 1000, 2, 1},
    {3, 8000, 2, 1500, 4, 3},
};
constexpr int kTruckCount = 4;

// The six colour buttons: the value stored, and the entry of Tex, Tex1 and Tex2.
struct ColorRow {
  int value;
  int material;
};
constexpr ColorRow kColors[] = {{1, 5}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}};

// A body part of the preview truck, the materials it can take and its working copy.
struct BodyPart {
  gerragecontrol::Objects gerragecontrol::*part;
  gerragecontrol::Materials gerragecontrol::*colors;
  gerragecontrol::Materials gerragecontrol::*copy;
  const char* partName;
  const char* colorsName;
};
constexpr BodyPart kBodyParts[] = {
    {&gerragecontrol::TruckBody, &gerragecontrol::Tex, &gerragecontrol::mats, "TruckBody", "Tex"},
    {&gerragecontrol::TruckBody1, &gerragecontrol::Tex1, &gerragecontrol::mats1, "TruckBody1",
     "Tex1"},
    {&gerragecontrol::TruckBody2, &gerragecontrol::Tex2, &gerragecontrol::mats2, "TruckBody2",
     "Tex2"},
};

// The row of the truck on show; carselection is class-wide, so it is checked.
const TruckRow& TruckOnShow() {
  const int index = gerragecontrol::carselection;
  if (index < 0 || index >= kTruckCount) {
    throw std::out_of_range("gerragecontrol.carselection is " + std::to_string(index) +
                            "; a truck on show is 0 to 3");
  }
  return kTrucks[index];
}

bool Owned(const TruckRow& truck) {
  return truck.ownedKey == 0 ||
         engine::Prefs::GetInt(keys::Numbered(keys::Car, truck.ownedKey)) == 1;
}

void SetAll(const gerragecontrol::Objects& list, bool on) {
  for (const auto& o : list) o->SetActive(on);
}

}  // namespace

void gerragecontrol::Start() {
  SelectedColor = 0;
  ShowScore();
  carselection = 0;
  engine::Prefs::SetInt(keys::Car, 1);
  SetAll(Cars, false);
  SceneListAt(*this, Cars, 0, "Cars")->SetActive(true);
}

void gerragecontrol::Update() {
  volumesound->volume = SceneManager::BgMusicVal;
}

void gerragecontrol::ShowScore() {
  score->text = std::to_string(engine::Prefs::GetInt(keys::Score));
}

void gerragecontrol::next() {
  engine::Scenes::Load(scenes::LevelSelection);
}

void gerragecontrol::SelectCar() {
  engine::Scenes::Load(scenes::LevelSelection);
}

void gerragecontrol::back() {
  engine::Scenes::Load(scenes::LevelScene);
  Adverts::RequestInterstitial();
}

void gerragecontrol::ShowTruck(int index) {
  const TruckRow& truck = kTrucks[index];
  carselection = index;
  // Stored whether or not the truck is owned; only nextBtn is held back.
  engine::Prefs::SetInt(keys::Car, index + 1);
  SetAll(Cars, false);
  SceneListAt(*this, Cars, index, "Cars")->SetActive(true);
  // The colour panel belongs to truck 1 alone.
  CargoColorsPanel->SetActive(index == 0);
  SetAll(LockImage, false);
  const bool owned = Owned(truck);
  PurchaseItem->SetActive(!owned);
  if (truck.lockImage >= 0) {
    SceneListAt(*this, LockImage, truck.lockImage, "LockImage")->SetActive(!owned);
  }
  nextBtn->interactable = owned;
}

bool gerragecontrol::Pay(int price, const std::string& key) {
  const int balance = engine::Prefs::GetInt(keys::Score);
  if (balance < price) {
    LessCashPanel->SetActive(true);
    return false;
  }
  engine::Prefs::SetInt(keys::Score, balance - price);
  engine::Prefs::SetInt(key, 1);
  ShowScore();
  return true;
}

void gerragecontrol::purchaseItem() {
  const TruckRow& truck = TruckOnShow();
  if (truck.ownedKey == 0) return;
  if (Pay(truck.price, keys::Numbered(keys::Car, truck.ownedKey))) {
    PurchaseItem->SetActive(false);
    SceneListAt(*this, LockImage, truck.lockImage, "LockImage")->SetActive(false);
    nextBtn->interactable = true;
  }
}

// Paint is sold for a truck the player owns; it never opens the way on with a
// truck that is still locked.
void gerragecontrol::purchaseColors() {
  const TruckRow& truck = TruckOnShow();
  if (truck.colorKey == 0 || !Owned(truck)) return;
  if (Pay(truck.colorPrice, keys::Numbered(keys::CargoColor, truck.colorKey))) {
    SceneListAt(*this, LockColors, truck.colorLock, "LockColors")->SetActive(false);
  }
}

void gerragecontrol::PickColor(int row) {
  const ColorRow& color = kColors[row];
  engine::Prefs::SetInt(keys::CargoColor, color.value);
  SelectedColor = color.value;
  if (p != 0) return;
  for (const BodyPart& bp : kBodyParts) {
    const auto& body = SceneListAt(*this, this->*bp.part, 0, bp.partName);
    auto* renderer = body->GetComponent<render::MeshRenderer>();
    if (!renderer) {
      throw std::logic_error("gerragecontrol: the body part \"" + body->name + "\" of " +
                             bp.partName + " has no MeshRenderer");
    }
    Materials& copy = this->*bp.copy;
    copy = renderer->materials;
    if (copy.empty()) copy.resize(1);
    copy[0] = SceneListAt(*this, this->*bp.colors, color.material, bp.colorsName);
    renderer->materials = copy;
  }
}

}  // namespace game
