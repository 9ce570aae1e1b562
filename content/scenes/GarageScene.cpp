// The garage: four trucks, their locks and purchase offer, the colour panel of
// truck 1, and the less-cash panel.
#include <string>

#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/menus/gerragecontrol.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

using game::gerragecontrol;

constexpr int kTruckCount = 4;
constexpr int kColorLocks = 4;

// The colour materials in material-index order: entry m is what material index m
// of the colour buttons picks.
struct Paint {
  const char* name;
  render::Color color;
};
constexpr Paint kPaints[] = {
    {"Yellow", {1.0f, 0.85f, 0.1f}}, {"Green", {0.15f, 0.65f, 0.2f}},
    {"Blue", {0.15f, 0.35f, 0.85f}}, {"SeaGreen", {0.18f, 0.55f, 0.45f}},
    {"Desi", {0.85f, 0.45f, 0.15f}}, {"Red", {0.8f, 0.1f, 0.1f}},
};

// The three repainted parts of truck 1 and the fields that carry them.
struct BodyPart {
  const char* name;
  gerragecontrol::Objects gerragecontrol::*part;
  gerragecontrol::Materials gerragecontrol::*paints;
};
constexpr BodyPart kBodyParts[] = {
    {"Body", &gerragecontrol::TruckBody, &gerragecontrol::Tex},
    {"Cabin", &gerragecontrol::TruckBody1, &gerragecontrol::Tex1},
    {"Trim", &gerragecontrol::TruckBody2, &gerragecontrol::Tex2},
};

struct ColorButton {
  const char* name;
  const char* handler;
};
constexpr ColorButton kColorButtons[] = {
    {"RedButton", "ClickRed"},   {"YellowButton", "ClickYellow"},     {"GreenButton", "ClickGreen"},
    {"BlueButton", "ClickBlue"}, {"SeaGreenButton", "ClickSeaGreen"}, {"DesiButton", "ClickDesi"},
};

}  // namespace

void BuildGarageScene(engine::Engine& e) {
  auto* garage = e.CreateObject("GarageManager")->AddComponent<gerragecontrol>();
  garage->volumesound = kit::Music(e, "GarageMusic");

  for (int t = 1; t <= kTruckCount; ++t) {
    garage->Cars.emplace_back(kit::Object(e, "Truck" + std::to_string(t), nullptr, t == 1));
  }
  engine::GameObject* firstTruck = garage->Cars.front().get();
  for (const BodyPart& bp : kBodyParts) {
    engine::GameObject* part = kit::Object(e, bp.name, firstTruck);
    part->AddComponent<render::MeshRenderer>()->materials = {
        render::Material::Create(std::string("Truck1") + bp.name)};
    (garage->*bp.part).emplace_back(part);
    for (const Paint& paint : kPaints) {
      (garage->*bp.paints)
          .push_back(render::Material::Create(std::string(bp.name) + paint.name,
                                              render::ShaderKind::Lit, paint.color));
    }
  }

  engine::GameObject* canvas = kit::Canvas(e, "GarageCanvas");
  garage->score = kit::Label(e, "Score", canvas, "0");
  garage->nextBtn = kit::Button(e, "NextButton", canvas, *garage, "next");
  kit::Button(e, "SelectButton", canvas, *garage, "SelectCar");
  kit::Button(e, "BackButton", canvas, *garage, "back");
  for (int t = 1; t <= kTruckCount; ++t) {
    const std::string n = std::to_string(t);
    kit::Button(e, "Car" + n + "Button", canvas, *garage, "Clickcar" + n);
    if (t > 1) garage->LockImage.emplace_back(kit::Object(e, "Lock" + n, canvas, false));
  }

  engine::GameObject* offer = kit::Object(e, "PurchaseItem", canvas, false);
  garage->PurchaseItem = offer;
  kit::Button(e, "BuyTruckButton", offer, *garage, "purchaseItem");
  kit::Button(e, "BuyColorsButton", offer, *garage, "purchaseColors");
  for (int c = 1; c <= kColorLocks; ++c) {
    garage->LockColors.emplace_back(kit::Object(e, "ColorLock" + std::to_string(c), offer));
  }

  engine::GameObject* colors = kit::Object(e, "CargoColorsPanel", canvas);
  garage->CargoColorsPanel = colors;
  for (const ColorButton& b : kColorButtons) kit::Button(e, b.name, colors, *garage, b.handler);

  engine::GameObject* lessCash = kit::Object(e, "LessCashPanel", canvas, false);
  garage->LessCashPanel = lessCash;
  kit::Label(e, "LessCashText", lessCash, "Not enough coins");
  kit::BindPanelSwitch(*kit::Button(e, "LessCashOkButton", lessCash), *lessCash, false);
}

}  // namespace content
