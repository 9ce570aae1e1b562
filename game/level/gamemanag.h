#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

struct CargoFamily;

// The in-level manager: the active truck, its cargo screen and shop, the HUD's coins, music and
// steering modes, failure and completion. It runs before the level director in every phase, so
// that its one steering-wheel restore sees a granted revive before the director consumes it.
class gamemanag : public engine::Component {
  ENGINE_COMPONENT(gamemanag)
  ENGINE_ORDER(-10)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using MaterialList = std::vector<std::shared_ptr<render::Material>>;

  static inline engine::RunStatic<int> Levelfail{0};
  static inline engine::RunStatic<int> LevelComplete{0};
  static inline engine::RunStatic<int> rewardedVideoStatus{0};
  static inline engine::RunStatic<int> steering{0};
  static inline engine::RunStatic<int> CarStatus{0};
  static inline engine::RunStatic<int> cargoselected{0};
  static inline engine::RunStatic<int> Dumpercargoselected{0};
  static inline engine::RunStatic<int> Scaniacargoselected{0};
  ENGINE_STATICS(Levelfail, LevelComplete, rewardedVideoStatus, steering, CarStatus, cargoselected,
                 Dumpercargoselected, Scaniacargoselected)

  // The four trucks, in "Car" order, and what comes with the active one.
  ObjectList cars;
  ObjectRef CargoCanvas, DumperCanvas, ScaniaCanvas, TankerCanvas;
  ObjectRef SpeedBreaker;
  ObjectRef cameraa;  // holds the follow camera
  ObjectRef Car;      // the active truck, set on the first frame

  // Driving controls, shown when the player leaves the cargo screen.
  ObjectRef CarControllPanel, HandBrake, HandBrakeImage;

  // The cargo shop: load objects and lock images in item order, buy and next buttons.
  ObjectList Cargo, DumperCargo, Scania;
  ObjectList LockImage, LockImageDumper, LockImageScania, LockImageOilTank;
  ObjectRef CargoPurchase, dumperpurchase, scaniapurchase, oilpurchase;
  engine::Ref<ui::Button> CargoNext, dumpernextbtn, Scanainextbtn, oilnext;
  ObjectRef LessCashPanel;
  ObjectRef DarkImage;   // the overlay while the tanker is repainted
  ObjectList TruckBody;  // entry 0: the tanker's body
  MaterialList Tex;      // tanker paint of each tanker item
  MaterialList mats;     // working copy of the tanker body's materials

  // The HUD and the level's end.
  engine::Ref<audio::AudioSource> vtm;
  engine::Ref<ui::Text> score;
  engine::Ref<ui::Text> scoretxt;
  ObjectRef LevelFailPanel, LevelCompletePanel, LowFuelIndicator, CargoItems;

  int getLevel = 0;
  int userscore = 200;      // coins the level pays on completion
  bool once_score = false;  // the reward has been paid
  bool SteerOnce = true;    // one steering-wheel restore after a revive is still allowed
  int CargoItem = 0, DumperItem = 0, ScaniaItem = 0, OilItem = 0;

  ENGINE_FIELDS(cars, CargoCanvas, DumperCanvas, ScaniaCanvas, TankerCanvas, SpeedBreaker, cameraa,
                Car, CarControllPanel, HandBrake, HandBrakeImage, Cargo, DumperCargo, Scania,
                LockImage, LockImageDumper, LockImageScania, LockImageOilTank, CargoPurchase,
                dumperpurchase, scaniapurchase, oilpurchase, CargoNext, dumpernextbtn,
                Scanainextbtn, oilnext, LessCashPanel, DarkImage, TruckBody, Tex, mats, vtm, score,
                scoretxt, LevelFailPanel, LevelCompletePanel, LowFuelIndicator, CargoItems,
                getLevel, userscore, once_score, SteerOnce, CargoItem, DumperItem, ScaniaItem,
                OilItem)

  // Truck 1's items.
  void ClickGasCylinder();
  void ClickOilBarrels();
  void ClickOilBarrelsB();
  void ClickWoodenBox();
  void ClickWood();
  void ClickWoodSlide();
  void ClickStones();
  void ClickTractor();
  void ClickSandBags();
  // Truck 2's items.
  void ClickDumperGasCylinder();
  void ClickDumperOilBarrels();
  void ClickDumperOilBarrelsB();
  void ClickDumperWoodenBox();
  void ClickDumperWood();
  void ClickDumperWoodSlide();
  void ClickDumperStones();
  void ClickDumperTractor();
  void ClickDumperSandBags();
  // Truck 3's items.
  void ClickScaniaGasCylinder();
  void ClickScaniaOilBarrels();
  void ClickScaniaOilBarrelsB();
  void ClickScaniaWoodenBox();
  void ClicScaniakWood();
  void ClickScaniaWoodSlide();
  void ClickScaniaStones();
  void ClickScaniaTractor();
  void ClickScaniaSandBags();
  // The tanker's paints.
  void ClickOil();
  void ClickDanger();
  void ClickWater();
  void ClickWaterDrinking();
  void ClickMilk();
  void ClickPetrol();
  void ClickFuel();
  void ClickMirlFuel();
  // Buy the item last picked in a family.
  void purchaseCargoItem();
  void purchaseDumperItem();
  void purchaseScaniaItem();
  void purchaseOilTankerItem();
  // Leave the cargo screen and start driving.
  void ClickNext();
  // The tanker's timed steps: paint k into the body, then lift the overlay.
  void ExitOilDarkImage();
  void ExitDangerDarkImage();
  void ExitWaterDarkImage();
  void ExitWaterDrinkingDarkImage();
  void ExitMilkDarkImage();
  void ExitPetrolDarkImage();
  void ExitFuelDarkImage();
  void ExitMirlFuelDarkImage();
  void OilDarkImage();
  void DangerDarkImage();
  void WaterDarkImage();
  void WaterDrinkingDarkImage();
  void MilkDarkImage();
  void PetrolDarkImage();
  void FuelDarkImage();
  void MirlFuelDarkImage();

  // Steering modes: the saved cycle, and the three modes set directly without saving.
  void SteeringControl();
  void steeringcontrol();
  void steringcontrol2();
  void steeringcontrol3();
  // Navigation and panels.
  void Pause();
  void HomeBtn();
  void BackToGArage();
  // Buttons of the level scene whose look is scene wiring; they change nothing here.
  void settngpanl() {}
  void soundpanl() {}
  void enginesof() {}
  void engineson() {}
  // Completion and revive.
  void lvlCompBtn();
  void levelcomplete();
  void rewardedVideoComplete();

  ENGINE_HANDLERS(ClickGasCylinder, ClickOilBarrels, ClickOilBarrelsB, ClickWoodenBox, ClickWood,
                  ClickWoodSlide, ClickStones, ClickTractor, ClickSandBags, ClickDumperGasCylinder,
                  ClickDumperOilBarrels, ClickDumperOilBarrelsB, ClickDumperWoodenBox,
                  ClickDumperWood, ClickDumperWoodSlide, ClickDumperStones, ClickDumperTractor,
                  ClickDumperSandBags, ClickScaniaGasCylinder, ClickScaniaOilBarrels,
                  ClickScaniaOilBarrelsB, ClickScaniaWoodenBox, ClicScaniakWood,
                  ClickScaniaWoodSlide, ClickScaniaStones, ClickScaniaTractor, ClickScaniaSandBags,
                  ClickOil, ClickDanger, ClickWater, ClickWaterDrinking, ClickMilk, ClickPetrol,
                  ClickFuel, ClickMirlFuel, purchaseCargoItem, purchaseDumperItem,
                  purchaseScaniaItem, purchaseOilTankerItem, ClickNext, ExitOilDarkImage,
                  ExitDangerDarkImage, ExitWaterDarkImage, ExitWaterDrinkingDarkImage,
                  ExitMilkDarkImage, ExitPetrolDarkImage, ExitFuelDarkImage, ExitMirlFuelDarkImage,
                  OilDarkImage, DangerDarkImage, WaterDarkImage, WaterDrinkingDarkImage,
                  MilkDarkImage, PetrolDarkImage, FuelDarkImage, MirlFuelDarkImage, SteeringControl,
                  steeringcontrol, steringcontrol2, steeringcontrol3, Pause, HomeBtn, BackToGArage,
                  settngpanl, soundpanl, enginesof, engineson, lvlCompBtn, levelcomplete,
                  rewardedVideoComplete)

  // First frame: switches on the saved truck and its cargo screen and clears the level's flags.
  void Start() override;
  // Every frame: music, coins, steering requests, the failed panel and the completion step.
  void Update() override;

 private:
  void PickLoad(const CargoFamily& family, int k);
  void PickPaint(int k);
  void ShowOwnership(const CargoFamily& family, int k);
  void Purchase(const CargoFamily& family);
  void PaintTanker(int k);
  void HideCargoScreens();
  void CompleteLevel();
};

}  // namespace game
