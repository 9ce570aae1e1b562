#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// The garage: trucks and colours shown, bought and chosen.
class gerragecontrol : public engine::Component {
  ENGINE_COMPONENT(gerragecontrol)
 public:
  static inline engine::RunStatic<int> carselection{0};
  static inline engine::RunStatic<int> SelectedColor{0};
  ENGINE_STATICS(carselection, SelectedColor)

  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  using Materials = std::vector<std::shared_ptr<render::Material>>;

  engine::Ref<ui::Button> nextBtn;
  engine::Ref<ui::Text> score;
  Objects Cars;        // the four trucks, in truck order
  Objects LockImage;   // locks of trucks 2, 3 and 4
  Objects LockColors;  // locks taken off by the colour purchase
  engine::Ref<engine::GameObject> CargoColorsPanel;
  engine::Ref<engine::GameObject> PurchaseItem;
  engine::Ref<engine::GameObject> LessCashPanel;
  engine::Ref<audio::AudioSource> volumesound;
  // Body parts of the preview truck (element 0 of each) and their six colour materials.
  Objects TruckBody;
  Objects TruckBody1;
  Objects TruckBody2;
  Materials Tex;
  Materials Tex1;
  Materials Tex2;
  Materials mats;
  Materials mats1;
  Materials mats2;
  // When not 0, the colour buttons record the colour but leave the preview as it is.
  int p = 0;
  ENGINE_FIELDS(nextBtn, score, Cars, LockImage, LockColors, CargoColorsPanel, PurchaseItem,
                LessCashPanel, volumesound, TruckBody, TruckBody1, TruckBody2, Tex, Tex1, Tex2,
                mats, mats1, mats2, p)

  void Start() override;
  void Update() override;

  void next();
  void SelectCar();
  void back();
  void Clickcar1() { ShowTruck(0); }
  void Clickcar2() { ShowTruck(1); }
  void Clickcar3() { ShowTruck(2); }
  void Clickcar4() { ShowTruck(3); }
  void purchaseItem();
  void purchaseColors();
  void ClickRed() { PickColor(0); }
  void ClickYellow() { PickColor(1); }
  void ClickGreen() { PickColor(2); }
  void ClickBlue() { PickColor(3); }
  void ClickSeaGreen() { PickColor(4); }
  void ClickDesi() { PickColor(5); }
  ENGINE_HANDLERS(next, SelectCar, back, Clickcar1, Clickcar2, Clickcar3, Clickcar4, purchaseItem,
                  purchaseColors, ClickRed, ClickYellow, ClickGreen, ClickBlue, ClickSeaGreen,
                  ClickDesi)

 private:
  // index = carselection of the truck (truck number minus 1).
  void ShowTruck(int index);
  // row = position in the colour table.
  void PickColor(int row);
  // Debits price from "Score" and stores 1 under key when the balance allows;
  // otherwise shows LessCashPanel. True when bought.
  bool Pay(int price, const std::string& key);
  void ShowScore();
};

}  // namespace game
