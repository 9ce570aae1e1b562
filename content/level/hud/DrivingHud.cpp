/*
 * Builds the read-outs and the touch controls shown while driving. MakeDrivingInfo creates the
 * level badge, fuel gauge and speedometer; MakeDrivingControls fills an existing panel with
 * buttons, pedals and the three steering pads. Controls that must be held go through Held, which
 * attaches a HoldControl, while plain presses are bound with AddListener to the manager, the play
 * UI or the truck switches. Positions are derived from the sizes of neighbouring controls, so
 * resizing a pedal or the wheel moves what stands beside or above it. The returned structs carry
 * the pieces that later code has to switch or bind.
 */
#include "content/level/hud/DrivingHud.h"

#include "content/level/hud/HoldControl.h"
#include "content/level/hud/HudMakers.h"
#include "content/level/hud/HudStyle.h"
#include "content/level/hud/SpeedUnits.h"
#include "content/level/hud/SteeringWheel.h"
#include "platform/ui/Image.h"

namespace content::level::hud {
namespace {

// Also sets the height of the steering-mode button, which stands above the wheel.
constexpr float kWheelSide = 272;
constexpr float kArrowSide = 150;
// The brake's offset depends on the gas pedal's width, and the hand brake and gear button stand on
// the heights of these two.
constexpr Vec2 kGasSize{124, 214}, kBrakeSize{132, 152};
// Gives dots of 272 * 0.085, about 23 units.
constexpr float kDotSide = 0.085f;  // of the wheel's side
constexpr render::Color kPedal{0.36f, 0.39f, 0.45f};

// A control held by a finger: an image of shape that takes the touches, with its HoldControl.
engine::GameObject* Held(engine::Engine& e, std::string name, engine::GameObject* parent,
                         std::string shape, const render::Color& color, HoldControl::Control c,
                         game::gamemanag& gm) {
  // Creates the control without a position, so each caller must pin or stretch the result. It has
  // no ui::Button, so presses reach the game through the HoldControl alone.
  auto* image = kit::Object(e, std::move(name), parent)->AddComponent<ui::Image>();
  // The sprite's name is read back from the object because name has already been moved from.
  image->sprite = ui::Sprite::FromShape(image->gameObject().name, std::move(shape));
  image->color = color;
  auto* hold = image->gameObject().AddComponent<HoldControl>();
  hold->manager = &gm;
  hold->control = c;
  return &image->gameObject();
}

engine::GameObject* WheelPad(engine::Engine& e, engine::GameObject* panel, game::gamemanag& gm) {
  // The wheel is its own pad: the control lays its spokes out by its pinned side.
  engine::GameObject* wheel = Box(e, "SteeringWheel", panel, kit::kBottomLeft, {kMargin, kMargin},
                                  {kWheelSide, kWheelSide});
  auto* plate = wheel->AddComponent<ui::Image>();
  plate->sprite = ui::Sprite::FromShape("WheelPlate", "circle");
  plate->color = palette::kCardSoft;
  // Inset by 8 on each side, so the ring lies within the plate and leaves a border of it visible.
  Shape(e, "Rim", kit::Stretch(kit::Object(e, "RimBox", wheel), 8), "ring", kSteel);
  auto* control = wheel->AddComponent<SteeringWheel>();
  control->manager = &gm;
  const float dot = kWheelSide * kDotSide;
  // Every dot starts at the centre; the SteeringWheel component places them. Their number must
  // stay kSpokes * kDotsPerSpoke, so change those constants and not this loop.
  for (int s = 0; s < SteeringWheel::kSpokes * SteeringWheel::kDotsPerSpoke; ++s) {
    engine::GameObject* g = Box(e, "SpokeDot", wheel, kit::kCenter, {0, 0}, {dot, dot});
    Shape(e, "Dot", g, "circle", kSteel);
    control->spokes.emplace_back(g);
  }
  // Created after the dots so that it covers those nearest the centre. The cap of 46 on the hub of
  // 78 leaves a steel ring 16 wide.
  Shape(e, "Hub", Box(e, "HubBox", wheel, kit::kCenter, {0, 0}, {78, 78}), "circle", kSteel);
  Shape(e, "HubCap", Box(e, "HubCapBox", wheel, kit::kCenter, {0, 0}, {46, 46}), "circle",
        palette::kAction);
  engine::GameObject* marker = Box(e, "Marker", wheel, kit::kCenter, {0, 0}, {40, 26});
  Shape(e, "MarkerFace", marker, "capsule", palette::kAction);
  // Like the dots, the marker starts at the centre and is handed to the control.
  control->marker = marker;
  return wheel;
}

engine::GameObject* ArrowPad(engine::Engine& e, engine::GameObject* panel, game::gamemanag& gm) {
  // Starts hidden, as the tilt pad does; the wheel is the pad that is visible at first.
  engine::GameObject* pad = kit::Stretch(kit::Object(e, "ArrowPad", panel, false));
  struct Arrow {
    const char* name;
    const char* icon;
    HoldControl::Control control;
    float x;
  };
  // The right arrow starts one arrow's width plus 20 after the left one, so a resized arrow keeps
  // the gap.
  constexpr Arrow kArrows[] = {
      {"LeftArrow", "arrow-left", HoldControl::Left, kMargin},
      {"RightArrow", "arrow-right", HoldControl::Right, kMargin + kArrowSide + 20}};
  for (const Arrow& a : kArrows) {
    engine::GameObject* g = Held(e, a.name, pad, "rounded", kControl, a.control, gm);
    kit::Pin(g, kit::kBottomLeft, {a.x, kMargin}, {kArrowSide, kArrowSide});
    // An inset of 34 on each side leaves a glyph of 82 in the button of 150.
    Shape(e, "Glyph", kit::Stretch(kit::Object(e, "GlyphBox", g), 34), a.icon, palette::kText);
  }
  return pad;
}

engine::GameObject* TiltPad(engine::Engine& e, engine::GameObject* panel) {
  // This pad is a hint only: it has no HoldControl, which is why the function takes no manager.
  engine::GameObject* pad = kit::Stretch(kit::Object(e, "TiltPad", panel, false));
  engine::GameObject* hint =
      Box(e, "TiltHint", pad, kit::kBottomLeft, {kMargin, kMargin}, {272, 92});
  Shape(e, "TiltHintPlate", hint, "capsule", palette::kCardSoft);
  Shape(e, "TiltIcon", Box(e, "TiltIconBox", hint, kit::kLeft, {18, 0}, {60, 60}), "tilt",
        palette::kText);
  Line(e, "TiltText", hint, "TILT TO STEER", kit::kLeft, {88, 0}, {170, 60}, 24, palette::kText,
       true, ui::TextAnchor::MiddleLeft);
  return pad;
}

void Pedals(engine::Engine& e, engine::GameObject* panel, game::gamemanag& gm) {
  // The gas pedal takes the corner itself, and the other right-hand controls are placed relative
  // to it.
  engine::GameObject* gas = Held(e, "GasPedal", panel, "pedal-gas", kPedal, HoldControl::Gas, gm);
  kit::Pin(gas, kit::kBottomRight, {-kMargin, kMargin}, kGasSize);
  Shape(e, "GasMark", Box(e, "GasMarkBox", gas, kit::kTop, {0, -10}, {44, 30}), "chevron-up",
        palette::kGood);
  engine::GameObject* brake =
      Held(e, "BrakePedal", panel, "pedal-brake", kPedal, HoldControl::Brake, gm);
  // Shifted left by the gas pedal's width and a gap of 20, so the two pedals cannot overlap.
  kit::Pin(brake, kit::kBottomRight, {-kMargin - kGasSize.x - 20, kMargin}, kBrakeSize);
  Shape(e, "BrakeMark", Box(e, "BrakeMarkBox", brake, kit::kTop, {0, -8}, {44, 30}), "chevron-down",
        palette::kDanger);
}

// The mode button's icons: the wheel, the tilting phone, and a pair of arrows.
ObjectList ModeIcons(engine::Engine& e, engine::GameObject* button) {
  // The order must match the pads in MakeDrivingControls: wheel, tilt, arrows. Only the wheel's
  // icon starts active, in line with the wheel pad.
  ObjectList icons;
  engine::GameObject* wheel = kit::Stretch(kit::Object(e, "WheelIcon", button));
  Shape(e, "Glyph", wheel, "steering-wheel", palette::kText);
  engine::GameObject* tilt = kit::Stretch(kit::Object(e, "TiltIcon", button, false));
  Shape(e, "Glyph", tilt, "tilt", palette::kText);
  engine::GameObject* arrows = kit::Stretch(kit::Object(e, "ArrowsIcon", button, false));
  // The two arrows overlap slightly, from 0.46 to 0.54 of the width, so that both fit in a single
  // icon at a readable size.
  ShapeAt(e, "Left", arrows, "arrow-left", palette::kText, 0.0f, 0.2f, 0.54f, 0.8f);
  ShapeAt(e, "Right", arrows, "arrow-right", palette::kText, 0.46f, 0.2f, 1.0f, 0.8f);
  for (engine::GameObject* g : {wheel, tilt, arrows}) icons.emplace_back(g);
  return icons;
}

// The light button's icons: the headlight lit, and dimmed with a red cross.
ObjectList LightIcons(engine::Engine& e, engine::GameObject* button) {
  engine::GameObject* on = kit::Stretch(kit::Object(e, "LightsOnIcon", button));
  Shape(e, "Glyph", on, "headlight", palette::kGold);
  engine::GameObject* off = kit::Stretch(kit::Object(e, "LightsOffIcon", button, false));
  Shape(e, "Glyph", off, "headlight", palette::kTextSoft);
  // Pushed 6 units beyond the icon's corner so that it hides less of the headlight.
  engine::GameObject* cross = Box(e, "OffBadge", off, kit::kBottomRight, {6, -6}, {30, 30});
  Shape(e, "OffBadgeFace", cross, "circle", palette::kDanger);
  Shape(e, "OffBadgeCross", kit::Stretch(kit::Object(e, "OffBadgeCrossBox", cross), 7), "close",
        palette::kText);
  // The lit icon comes first and starts visible; code that switches by index relies on this order.
  return {on, off};
}

}  // namespace

DrivingInfo MakeDrivingInfo(engine::Engine& e, engine::GameObject* parent,
                            engine::GameObject* sound, int level) {
  DrivingInfo info;
  // The root starts hidden, and the read-outs below are its children, so one SetActive shows or
  // hides them together.
  info.root = kit::Stretch(kit::Object(e, "DrivingInfo", parent, false));
  // Starts 16 to the right of the pause button, whose margin and width are included in the offset.
  engine::GameObject* badge =
      Box(e, "LevelBadge", info.root, kit::kTopLeft, {kMargin + kRound + 16, -26}, {200, 72});
  Shape(e, "LevelBadgePlate", badge, "capsule", palette::kCard);
  Line(e, "LevelCaption", badge, "LEVEL", kit::kTop, {0, -6}, {200, 24}, 18, palette::kTextSoft);
  Line(e, "LevelNumber", badge, std::to_string(level), kit::kBottom, {0, 4}, {200, 44}, 36,
       palette::kGold);
  info.gauge = MakeFuelGauge(e, info.root, sound);

  // The speed in the top right corner, under the coins and beside the camera button: clear of
  // the truck in every camera view, where the right thumb's eye already goes.
  engine::GameObject* speedo = Box(e, "Speedometer", info.root, kit::kTopRight,
                                   {-kMargin - kRound - 12, -108}, {164, 84});
  auto* plate = speedo->AddComponent<ui::Image>();
  plate->sprite = ui::Sprite::FromShape("SpeedPlate", "rounded");
  plate->color = palette::kCard;
  // The plate is for display only, so it must not catch touches.
  plate->raycastTarget = false;
  ui::Text* value = Line(e, "SpeedValue", speedo, "0", kit::kTop, {0, -4}, {160, 52}, 46);
  // Speed sits on the same object as the value's text, and SpeedUnits gets a pointer to it along
  // with the unit text.
  info.speed = value->gameObject().AddComponent<game::Speed>();
  auto* units = speedo->AddComponent<SpeedUnits>();
  units->speed = info.speed;
  units->unit =
      Line(e, "SpeedUnit", speedo, "KM/H", kit::kBottom, {0, 6}, {160, 24}, 18, palette::kTextSoft);
  return info;
}

DrivingControls MakeDrivingControls(engine::Engine& e, engine::GameObject* panel,
                                    game::gamemanag& gm, game::PlayUI& ui,
                                    TruckSwitches& switches) {
  DrivingControls c;
  // The panel comes from the caller and is stretched first, so that the corner positions below
  // refer to its full area.
  kit::Stretch(panel);
  ui::Button* pause = Round(e, "PauseButton", panel, palette::kSecondary, "pause", kit::kTopLeft,
                            {kMargin, -20}, kRound);
  // One press reaches both the play UI and the manager; dropping either binding would leave the
  // other to act alone.
  pause->AddListener(ui, "OnPauseClick");
  pause->AddListener(gm, "Pause");
  pause->role = ui::ButtonRole::Pause;

  // No listener is added here: the button is returned so that it can be bound to the camera views
  // once the trucks exist.
  c.cameraButton = &Round(e, "CameraButton", panel, palette::kSecondary, "camera", kit::kTopRight,
                          {-kMargin, -108}, kRound)
                        ->gameObject();
  c.lightButton = PlateButton(e, "LightButton", panel, palette::kSecondary, kit::kTopRight,
                              {-kMargin, -206}, kRound);
  c.lightButton->AddListener(ui, "onLightBtnClick");
  // Bound after the play UI's handler, so that the switches follow the light press as well.
  c.lightButton->AddListener(switches, "MatchLights");
  c.lightIcons = LightIcons(e, &c.lightButton->gameObject());

  // One button runs both cycles, so its icon always names the mode its next press selects.
  c.modeButton = PlateButton(e, "SteeringModeButton", panel, palette::kPurple, kit::kBottomLeft,
                             {kMargin + 16, kMargin + kWheelSide + 22}, kRound);
  // Both handlers hang on this one button so that they advance together; a press that reached just
  // one would let the icon and the steering mode drift apart.
  c.modeButton->AddListener(gm, "SteeringControl");
  c.modeButton->AddListener(ui, "OnTitlSteertouchClick");
  c.modeIcons = ModeIcons(e, &c.modeButton->gameObject());

  // In vehicle::SteeringMode order: wheel, tilt, arrows.
  engine::GameObject* wheel = WheelPad(e, panel, gm);
  engine::GameObject* tilt = TiltPad(e, panel);
  engine::GameObject* arrows = ArrowPad(e, panel, gm);
  for (engine::GameObject* g : {wheel, tilt, arrows}) c.pads.emplace_back(g);

  Pedals(e, panel, gm);
  // Centred above the brake pedal: half the difference between the two widths is added to the
  // brake's own offset, and the height is the brake's plus a gap of 20.
  c.handBrake = Box(
      e, "HandBrake", panel, kit::kBottomRight,
      {-kMargin - kGasSize.x - 20 - (kBrakeSize.x - kBigRound) / 2, kMargin + kBrakeSize.y + 20},
      {kBigRound, kBigRound});
  // The touch control is on this inner image and not on the wrapper, so both objects have to be
  // active for the hand brake to work.
  c.handBrakeImage = kit::Stretch(Held(e, "HandBrakeImage", c.handBrake, "circle", palette::kDanger,
                                       HoldControl::HandBrake, gm));
  Shape(e, "HandBrakeRing", kit::Stretch(kit::Object(e, "HandBrakeRingBox", c.handBrakeImage), 9),
        "ring", palette::kText);
  kit::Caption(e, "HandBrakeMark", c.handBrakeImage, "P", 46);

  // Centred above the gas pedal in the same way, with a gap of 24 over its height of 214.
  ui::Button* gear =
      Round(e, "GearButton", panel, palette::kSecondary, "", kit::kBottomRight,
            {-kMargin - (kGasSize.x - kRound) / 2, kMargin + kGasSize.y + 24}, kRound);
  gear->AddListener(switches, "ToggleGear");
  // The caption starts at D and is handed to switches, the object that also receives the button's
  // ToggleGear.
  switches.gearText = kit::Caption(e, "Gear", &gear->gameObject(), "D", 40);
  // The arrows and Enter drive the truck here; the focus never rests on the controls.
  for (ui::Button* b : panel->GetComponentsInChildren<ui::Button>(true)) b->focusable = false;
  return c;
}

}  // namespace content::level::hud
