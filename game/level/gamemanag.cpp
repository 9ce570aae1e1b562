/*
 * Runs a level from the cargo screen to the failed or complete panel. Start shows the truck and
 * cargo screen for the saved Car value. The click handlers go through PickLoad or PickPaint to
 * ShowOwnership, which offers either the buy button or the next button; Purchase unlocks the item
 * picked last, and ClickNext begins the drive. Update polls flags such as Levelfail and
 * LevelComplete, so lvlCompBtn only raises a flag and the work follows in Update. The trucks share
 * these methods because CargoFamily supplies the members that differ.
 */
#include "game/level/gamemanag.h"

#include <stdexcept>
#include <string>

#include "game/driving/Staticint.h"
#include "game/level/Adverts.h"
#include "game/level/CarTable.h"
#include "game/level/CargoFamily.h"
#include "game/level/LevelManger.h"
#include "game/level/LevelTable.h"
#include "game/level/ListEntry.h"
#include "game/level/RewardTable.h"
#include "game/level/SteeringModes.h"
#include "game/level/TankerSteps.h"
#include "game/menus/SceneManager.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {
namespace {

using engine::Prefs;

// CompleteLevel pays this when RewardTable has no entry for the level; Start puts it into
// userscore.
constexpr int kDefaultReward = 200;
// The tanker's paint goes into the eleventh material of its body.
constexpr std::size_t kTankerPaintSlot = 10;

ui::Image& ImageOf(engine::GameObject& object) {
  auto* image = object.GetComponent<ui::Image>();
  if (!image) throw std::runtime_error("gamemanag: " + object.name + " has no Image component");
  return *image;
}

}  // namespace

// Truck 1 to 3's load items and the tanker's paints, item k of each family.
void gamemanag::ClickGasCylinder() {
  // The number selects the load object, the lock image and the ownership key alike, so the scene
  // lists must be in this same item order.
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 0);
}
void gamemanag::ClickOilBarrels() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 1);
}
void gamemanag::ClickOilBarrelsB() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 2);
}
void gamemanag::ClickWoodenBox() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 3);
}
void gamemanag::ClickWood() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 4);
}
void gamemanag::ClickWoodSlide() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 5);
}
void gamemanag::ClickStones() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 6);
}
void gamemanag::ClickTractor() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 7);
}
void gamemanag::ClickSandBags() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck1), 8);
}
void gamemanag::ClickDumperGasCylinder() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 0);
}
void gamemanag::ClickDumperOilBarrels() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 1);
}
void gamemanag::ClickDumperOilBarrelsB() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 2);
}
void gamemanag::ClickDumperWoodenBox() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 3);
}
void gamemanag::ClickDumperWood() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 4);
}
void gamemanag::ClickDumperWoodSlide() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 5);
}
void gamemanag::ClickDumperStones() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 6);
}
void gamemanag::ClickDumperTractor() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 7);
}
void gamemanag::ClickDumperSandBags() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck2), 8);
}
void gamemanag::ClickScaniaGasCylinder() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 0);
}
void gamemanag::ClickScaniaOilBarrels() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 1);
}
void gamemanag::ClickScaniaOilBarrelsB() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 2);
}
void gamemanag::ClickScaniaWoodenBox() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 3);
}
void gamemanag::ClicScaniakWood() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 4);
}
void gamemanag::ClickScaniaWoodSlide() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 5);
}
void gamemanag::ClickScaniaStones() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 6);
}
void gamemanag::ClickScaniaTractor() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 7);
}
void gamemanag::ClickScaniaSandBags() {
  PickLoad(CargoFamily::Get(CargoFamily::Truck3), 8);
}
// Tanker clicks need PickPaint because the tanker's family row has null pickedIndex and loads,
// which PickLoad dereferences.
void gamemanag::ClickOil() {
  PickPaint(0);
}
void gamemanag::ClickDanger() {
  PickPaint(1);
}
void gamemanag::ClickWater() {
  PickPaint(2);
}
void gamemanag::ClickWaterDrinking() {
  PickPaint(3);
}
void gamemanag::ClickMilk() {
  PickPaint(4);
}
void gamemanag::ClickPetrol() {
  PickPaint(5);
}
void gamemanag::ClickFuel() {
  PickPaint(6);
}
void gamemanag::ClickMirlFuel() {
  PickPaint(7);
}

// The purchase handlers pass no item number: Purchase reads the last pick from the family's index
// field.
void gamemanag::purchaseCargoItem() {
  Purchase(CargoFamily::Get(CargoFamily::Truck1));
}
void gamemanag::purchaseDumperItem() {
  Purchase(CargoFamily::Get(CargoFamily::Truck2));
}
void gamemanag::purchaseScaniaItem() {
  Purchase(CargoFamily::Get(CargoFamily::Truck3));
}
void gamemanag::purchaseOilTankerItem() {
  Purchase(CargoFamily::Get(CargoFamily::Tanker));
}

// The paint steps are separate parameterless functions because Invoke gets only a member pointer
// and a delay; TankerSteps::Of maps item k to its pair.
void gamemanag::ExitOilDarkImage() {
  PaintTanker(0);
}
void gamemanag::ExitDangerDarkImage() {
  PaintTanker(1);
}
void gamemanag::ExitWaterDarkImage() {
  PaintTanker(2);
}
void gamemanag::ExitWaterDrinkingDarkImage() {
  PaintTanker(3);
}
void gamemanag::ExitMilkDarkImage() {
  PaintTanker(4);
}
void gamemanag::ExitPetrolDarkImage() {
  PaintTanker(5);
}
void gamemanag::ExitFuelDarkImage() {
  PaintTanker(6);
}
void gamemanag::ExitMirlFuelDarkImage() {
  PaintTanker(7);
}
// The overlay steps all do the same, so after two quick clicks the first click's step already
// lifts the overlay.
void gamemanag::OilDarkImage() {
  DarkImage->SetActive(false);
}
void gamemanag::DangerDarkImage() {
  DarkImage->SetActive(false);
}
void gamemanag::WaterDarkImage() {
  DarkImage->SetActive(false);
}
void gamemanag::WaterDrinkingDarkImage() {
  DarkImage->SetActive(false);
}
void gamemanag::MilkDarkImage() {
  DarkImage->SetActive(false);
}
void gamemanag::PetrolDarkImage() {
  DarkImage->SetActive(false);
}
void gamemanag::FuelDarkImage() {
  DarkImage->SetActive(false);
}
void gamemanag::MirlFuelDarkImage() {
  DarkImage->SetActive(false);
}

void gamemanag::Start() {
  SteerOnce = true;
  Staticint::HideSteering = 0;
  // Item 0 is the starting pick of each family, so a purchase before any click buys nothing. The
  // saved pick keys and the static indexes read by the revive are not reset here.
  CargoItem = DumperItem = ScaniaItem = OilItem = 0;
  rewardedVideoStatus = 0;
  CarStatus = 0;
  once_score = false;
  ImageOf(*HandBrakeImage).SetEnabled(false);

  getLevel = Prefs::GetInt(keys::Level);
  Levelfail = 0;
  LevelComplete = 0;
  steering = 0;
  userscore = kDefaultReward;

  // With no row for the saved Car value, no truck or cargo screen is switched on and the camera is
  // left alone.
  if (const CarTable::Row* row = CarTable::Find(Prefs::GetInt(keys::Car))) {
    CarStatus = row->carStatus;
    Car = ListEntry(cars, row->truckIndex, "cars");
    Car->SetActive(true);
    (this->*row->cargoScreen)->SetActive(true);
    SpeedBreaker->SetActive(row->speedBreaker);
    auto* camera = cameraa->GetComponent<vehicle::FollowCamera>();
    if (!camera) throw std::runtime_error("gamemanag: " + cameraa->name + " has no FollowCamera");
    camera->target = &Car->transform();
    camera->distance = row->cameraDistance;
    camera->height = row->cameraHeight;
    // A row without an offset keeps the camera's own value.
    if (row->cameraHeightOffset) camera->heightOffset = *row->cameraHeightOffset;
  }
  // The wheel mode waits for the cargo screen to close; the other two apply at once, arrows last.
  if (Prefs::GetInt(keys::Accelerometer) == 1) SteeringModes::Apply(*Car, SteeringModes::Tilt);
  if (Prefs::GetInt(keys::Tilt) == 1) SteeringModes::Apply(*Car, SteeringModes::Arrows);
}

void gamemanag::Update() {
  vtm->volume = SceneManager::BgMusicVal;
  score->text = std::to_string(Prefs::GetInt(keys::Score));
  // A one-shot request, cleared once served; otherwise the wheel would be switched off again on
  // every frame.
  if (Staticint::HideSteering == 1) {
    SteeringModes::SetWheel(*Car, false);
    Staticint::HideSteering = 0;
  }
  // The wheel comes back once after a revive, before the level director clears the grant.
  if (LevelManger::OneChance == 1 && SteerOnce && Prefs::GetInt(keys::Steering) == 1) {
    SteeringModes::SetWheel(*Car, true);
    SteerOnce = false;
  }
  // Handled after the revive check, so if both fall in one frame the wheel ends up off. Clearing
  // the flag at the end makes the block run once per fail.
  if (Levelfail == 1) {
    engine::Log::Info("lvlfail");
    SteeringModes::SetWheel(*Car, false);
    LowFuelIndicator->SetActive(false);
    LevelFailPanel->SetActive(true);
    HideCargoScreens();
    CargoItems->SetActive(false);
    Levelfail = 0;
  }
  if (LevelComplete == 1) CompleteLevel();
}

// Records the pick in three places: the index field for Purchase, the saved key as k + 1, and the
// static index for LevelManger::Revive. Item 4 is thus saved as 5 but kept as 4 in the other two.
// This happens even for an item not yet owned; ShowOwnership then blocks the next button until it
// is bought.
void gamemanag::PickLoad(const CargoFamily& family, int k) {
  this->*family.indexField = k;
  Prefs::SetInt(family.pickKey, k + 1);
  *family.pickedIndex = k;
  ObjectList& loads = this->*family.loads;
  // Hides the load of the previous pick, whichever it was, before item k is shown.
  for (ObjectRef& load : loads) load->SetActive(false);
  LessCashPanel->SetActive(false);
  ListEntry(loads, k, family.loadsName)->SetActive(true);
  ShowOwnership(family, k);
}

// Unlike PickLoad, it has no static index or load object to set. It raises the dark overlay at
// once and leaves the paint and the lifting of the overlay to timed steps, which run whether or
// not the item is owned.
void gamemanag::PickPaint(int k) {
  const CargoFamily& tanker = CargoFamily::Get(CargoFamily::Tanker);
  this->*tanker.indexField = k;
  Prefs::SetInt(tanker.pickKey, k + 1);
  // A shortage shown for the previous item says nothing about this one.
  LessCashPanel->SetActive(false);
  DarkImage->SetActive(true);
  // Each click schedules its own pair, so a quick second click paints twice.
  const TankerSteps& steps = TankerSteps::Of(k);
  Invoke(steps.paint, TankerSteps::kPaintDelay);
  Invoke(steps.overlay, TankerSteps::kOverlayDelay);
  ShowOwnership(tanker, k);
}

// Item 0 needs no saved key; a later item counts as owned when its numbered key holds 1. The buy
// button and the next button are set to opposite states, so an unowned item can be viewed but not
// driven with.
void gamemanag::ShowOwnership(const CargoFamily& family, int k) {
  const bool owned = k == 0 || Prefs::GetInt(keys::Numbered(family.pickKey, k)) == 1;
  ObjectList& locks = this->*family.lockImages;
  ObjectRef& buy = this->*family.buyButton;
  ui::Button& next = *(this->*family.nextButton);
  if (owned) {
    for (ObjectRef& lock : locks) lock->SetActive(false);
    buy->SetActive(false);
    // The loop has already hidden this lock; the lookup still throws if the list has no entry for
    // item k.
    ListEntry(locks, k, family.lockImagesName)->SetActive(false);
    next.interactable = true;
  } else {
    buy->SetActive(true);
    // Clears the lock of the item viewed before, so that only lock k is on at the end.
    for (ObjectRef& lock : locks) lock->SetActive(false);
    next.interactable = false;
    ListEntry(locks, k, family.lockImagesName)->SetActive(true);
  }
}

// Ownership is not tested here. The method relies on the buy button being hidden for an owned
// item, by ShowOwnership or by a completed purchase, so that nothing is paid for twice.
void gamemanag::Purchase(const CargoFamily& family) {
  const int k = this->*family.indexField;
  // Item 0 is free; an index the family has no item for buys nothing either.
  if (k < 1 || k >= family.items) return;
  // Item 3 costs 100 x 4 = 400: a balance of 500 drops to 100, exactly 400 is enough, and 399
  // opens the panel and leaves the saved values untouched.
  const int price = CargoFamily::Price(k);
  const int coins = Prefs::GetInt(keys::Score);
  if (coins < price) {
    LessCashPanel->SetActive(true);
    return;
  }
  // The balance and the ownership key are both saved before the lock lookup below, which can
  // throw, so the two stay in step.
  Prefs::SetInt(keys::Score, coins - price);
  Prefs::SetInt(keys::Numbered(family.pickKey, k), 1);
  score->text = std::to_string(coins - price);
  (this->*family.buyButton)->SetActive(false);
  ListEntry(this->*family.lockImages, k, family.lockImagesName)->SetActive(false);
  (this->*family.nextButton)->interactable = true;
}

void gamemanag::PaintTanker(int k) {
  engine::GameObject& body = *ListEntry(TruckBody, 0, "TruckBody");
  auto* renderer = body.GetComponent<render::MeshRenderer>();
  if (!renderer)
    throw std::runtime_error("gamemanag: the tanker body " + body.name + " has no MeshRenderer");
  // mats is a separate copy of the list, so the new paint reaches the tanker only when the whole
  // list is assigned back.
  mats = renderer->materials;
  // Needs at least eleven materials on the body and an entry k in Tex; if either is missing, this
  // throws before the renderer is changed.
  ListEntry(mats, kTankerPaintSlot, "the tanker body's material list") = ListEntry(Tex, k, "Tex");
  renderer->materials = mats;
}

void gamemanag::ClickNext() {
  engine::Time::SetTimeScale(1);
  if (Prefs::GetInt(keys::Steering) == 1) SteeringModes::Apply(*Car, SteeringModes::Wheel);
  CarControllPanel->SetActive(true);
  // Start disabled this Image component, which is separate from the HandBrake object's active
  // state, so both have to be switched on.
  ImageOf(*HandBrakeImage).SetEnabled(true);
  HandBrake->SetActive(true);
  HideCargoScreens();
  Adverts::RequestInterstitial();
}

void gamemanag::HideCargoScreens() {
  // Hides all four whichever truck is in use, so callers need not look up the saved Car value.
  for (ObjectRef* screen : {&CargoCanvas, &DumperCanvas, &ScaniaCanvas, &TankerCanvas})
    (*screen)->SetActive(false);
}

// The positions choose wheel, tilt and arrows in turn, then return to the wheel. Start sets the
// position to 0 whatever mode is saved, so the first press in a level chooses the wheel.
void gamemanag::SteeringControl() {
  const SteeringModes::CycleStep* step = SteeringModes::Cycle(steering);
  if (!step) return;
  if (!step->logAfterWrites) engine::Log::Info(step->logLine);
  // The chosen mode's key is set and the other two are cleared, so Start and ClickNext later find
  // a single mode to apply.
  Prefs::SetInt(step->keys[0], 1);
  Prefs::SetInt(step->keys[1], 0);
  Prefs::SetInt(step->keys[2], 0);
  if (step->logAfterWrites) engine::Log::Info(step->logLine);
  SteeringModes::Apply(*Car, step->mode);
  steering = step->after;
}

// These three handlers change the truck alone. They write no keys and leave the cycle position as
// it is, so the next level start still follows the mode saved by SteeringControl.
void gamemanag::steeringcontrol() {
  SteeringModes::Apply(*Car, SteeringModes::Wheel);
}
void gamemanag::steringcontrol2() {
  SteeringModes::Apply(*Car, SteeringModes::Tilt);
}
void gamemanag::steeringcontrol3() {
  SteeringModes::Apply(*Car, SteeringModes::Arrows);
}

// Only puts the cargo objects away; stopping the clock is done in PlayUI::OnPauseClick.
void gamemanag::Pause() {
  HideCargoScreens();
  CargoItems->SetActive(false);
}

void gamemanag::HomeBtn() {
  engine::Scenes::Load(scenes::Loading);
  Adverts::RequestRewardedVideo();
}

void gamemanag::BackToGArage() {
  engine::Scenes::Load(scenes::Garage);
}

void gamemanag::lvlCompBtn() {
  LevelComplete = 1;
}

// Update uses this grant to bring the wheel back, and LevelManger::Update then moves the truck and
// clears it.
void gamemanag::rewardedVideoComplete() {
  LevelManger::OneChance = 1;
}

void gamemanag::levelcomplete() {
  if (getLevel < LevelTable::kFirstLevel || getLevel > LevelTable::kLastLevel) return;
  // Marks the level read in Start, even if the saved Level value has changed since.
  Prefs::SetInt(keys::Numbered(keys::Level, getLevel), 1);
}

void gamemanag::CompleteLevel() {
  // Level 11 sets userscore to 670 and the label to "670 Coins". A level outside the table keeps
  // the userscore it had and leaves the label unchanged.
  if (std::optional<int> coins = RewardTable::For(getLevel)) {
    userscore = *coins;
    scoretxt->text = RewardTable::Label(*coins);
  }
  engine::Time::SetTimeScale(0);
  // Pays once per level start: if LevelComplete is raised again, the panel is shown again but the
  // balance stays. A balance of 1000 on level 11 becomes 1670.
  if (!once_score) {
    const int balance = Prefs::GetInt(keys::Score) + userscore;
    Prefs::SetInt(keys::Score, balance);
    engine::Log::Info(std::to_string(balance));
    once_score = true;
  }
  SteeringModes::SetWheel(*Car, false);
  LevelCompletePanel->SetActive(true);
  LowFuelIndicator->SetActive(false);
  HideCargoScreens();
  levelcomplete();
  CargoItems->SetActive(false);
  // Lowers the flag that brought Update here; left at 1, it would repeat all of this on every
  // frame.
  LevelComplete = 0;
}

}  // namespace game
