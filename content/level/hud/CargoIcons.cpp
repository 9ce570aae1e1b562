/*
 * Composes small pictures from flat shapes whose corners are fractions of the parent's square. For
 * a load, LoadIcon looks the drawing function up in kLoads, lets it fill a Picture and then
 * creates one shape per part in list order, so a picture lists its parts from back to front.
 * PaintIcon instead places the tanker's body directly from a row of kPaints and uses a Picture
 * just for the wheels. PaintColor reads the same rows, so a tile's colour and the drawn tank
 * agree. Both tables are indexed by item number, so their order must match the handlers and names
 * that the cargo screens keep.
 */
#include "content/level/hud/CargoIcons.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/CargoColors.h"
#include "content/level/hud/HudMakers.h"

namespace content::level::hud {
namespace {

using render::Color;

// One piece of a picture: a shape over a part of the icon's square, from the top left.
struct Part {
  // Borrowed, not copied: the drawing functions here pass string literals, which outlive any
  // Picture.
  const char* shape;
  Color color;
  // Fractions from 0 to 1, with y growing downwards, unlike the kit offsets on the screens, where
  // a negative y goes down.
  float x0, y0, x1, y1;
};
using Picture = std::vector<Part>;

using namespace cargo_colors;

// A standing barrel with two dark hoops.
void Barrel(Picture& p, Color c, float x0, float x1) {
  p.push_back({"rounded", c, x0, 0.30f, x1, 0.92f});
  p.push_back({"square", kBand, x0, 0.44f, x1, 0.48f});
  p.push_back({"square", kBand, x0, 0.74f, x1, 0.78f});
}
// A gas cylinder: a tall capsule with a steel valve and a white band.
void Cylinder(Picture& p, Color c, float x0, float x1) {
  // The valve is 44% as wide as the cylinder: for 0.16 to 0.46, mid is 0.31 and half is 0.066, so
  // it spans 0.244 to 0.376.
  const float mid = (x0 + x1) / 2, half = (x1 - x0) * 0.22f;
  // The valve goes in before the body, which starts at 0.18 and so covers the valve's lower end,
  // down to 0.26.
  p.push_back({"rounded", kSteelCap, mid - half, 0.08f, mid + half, 0.26f});
  p.push_back({"capsule", c, x0, 0.18f, x1, 0.94f});
  p.push_back({"square", kWhite, x0 + 0.02f, 0.46f, x1 - 0.02f, 0.52f});
}
// A log seen end on.
void Log(Picture& p, float cx, float cy) {
  p.push_back({"circle", kWood, cx - 0.15f, cy - 0.15f, cx + 0.15f, cy + 0.15f});
  p.push_back({"ring", kWoodLight, cx - 0.1f, cy - 0.1f, cx + 0.1f, cy + 0.1f});
}
// A wheel with its hub.
void Wheel(Picture& p, float x0, float y0, float x1, float y1) {
  p.push_back({"circle", kTyre, x0, y0, x1, y1});
  // The hub reaches 0.2 of the wheel's width each way from the centre, which makes it 40% as wide
  // as the wheel. The same h serves both axes, so the hub comes out even only for a box with equal
  // sides.
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, h = (x1 - x0) * 0.2f;
  p.push_back({"circle", kHub, cx - h, cy - h, cx + h, cy + h});
}
// A sand bag lying down, with its seam.
void Bag(Picture& p, float x0, float y0, float x1, float y1) {
  p.push_back({"capsule", kSand, x0, y0, x1, y1});
  const float cy = (y0 + y1) / 2;
  p.push_back({"capsule", kSandSeam, x0 + 0.06f, cy - 0.015f, x1 - 0.06f, cy + 0.015f});
}

void GasCylinders(Picture& p) {
  Cylinder(p, kRed, 0.16f, 0.46f);
  Cylinder(p, kBlue, 0.54f, 0.84f);
}
void Barrels(Picture& p, Color c) {
  // Barrels are 0.28 wide at a pitch of 0.32, which leaves gaps of 0.04 and ends the last one at
  // 0.96.
  for (float x : {0.04f, 0.36f, 0.68f}) Barrel(p, c, x, x + 0.28f);
}
void OilBarrels(Picture& p) {
  Barrels(p, kRed);
}
void BlueBarrels(Picture& p) {
  Barrels(p, kBlue);
}
void WoodenBox(Picture& p) {
  p.push_back({"box", kCrate, 0.06f, 0.06f, 0.94f, 0.94f});
}
void Logs(Picture& p) {
  // A pile of three, two and one. Centres in a row are 0.3 apart, exactly a log's diameter, so
  // neighbours touch; each higher row is shifted by half of that and rests in the gaps.
  for (float x : {0.2f, 0.5f, 0.8f}) Log(p, x, 0.74f);
  for (float x : {0.35f, 0.65f}) Log(p, x, 0.47f);
  Log(p, 0.5f, 0.2f);
}
void Planks(Picture& p) {
  for (int i = 0; i < 4; ++i) {
    // A pitch of 0.17 under planks 0.14 high leaves a gap of 0.03. Odd planks move right by 0.06,
    // so plank 1 spans 0.10 to 0.96 and the stack looks uneven while staying inside the square.
    const float y = 0.2f + i * 0.17f, shift = i % 2 ? 0.06f : 0.0f;
    p.push_back({"rounded", i % 2 ? kPlankB : kPlankA, 0.04f + shift, y, 0.9f + shift, y + 0.14f});
  }
}
void Stones(Picture& p) {
  // The stone at the back comes first, so the two in front overlap its lower part.
  p.push_back({"circle", kStoneC, 0.30f, 0.16f, 0.66f, 0.52f});
  p.push_back({"circle", kStoneA, 0.06f, 0.42f, 0.52f, 0.88f});
  p.push_back({"circle", kStoneB, 0.46f, 0.40f, 0.94f, 0.88f});
}
void Tractor(Picture& p) {
  // The body comes before the wheels so that they cover its lower edge; moving the wheels up the
  // list would hide parts of them.
  p.push_back({"rounded", kTractor, 0.40f, 0.38f, 0.94f, 0.66f});
  p.push_back({"square", kTyre, 0.80f, 0.18f, 0.85f, 0.40f});
  p.push_back({"rounded", kTractor, 0.12f, 0.12f, 0.48f, 0.64f});
  p.push_back({"rounded", kGlass, 0.18f, 0.18f, 0.42f, 0.40f});
  Wheel(p, 0.04f, 0.44f, 0.52f, 0.92f);
  Wheel(p, 0.66f, 0.62f, 0.92f, 0.88f);
}
void SandBags(Picture& p) {
  // Bags are as wide as their pitch, 0.32, so the bottom row fills 0.02 to 0.98 without gaps. Each
  // row above starts half a bag, 0.16, further in.
  for (float x : {0.02f, 0.34f, 0.66f}) Bag(p, x, 0.64f, x + 0.32f, 0.88f);
  for (float x : {0.18f, 0.50f}) Bag(p, x, 0.40f, x + 0.32f, 0.64f);
  Bag(p, 0.34f, 0.16f, 0.66f, 0.40f);
}

// The loads in item order.
constexpr void (*kLoads[kLoadIcons])(Picture&) = {
    GasCylinders, OilBarrels, BlueBarrels, WoodenBox, Logs, Planks, Stones, Tractor, SandBags,
};

// The tanker's paints, and the sign on each tank.
struct Paint {
  Color color;
  const char* sign;
  // Separate from the paint because a pale paint would vanish on the label: milk is nearly white,
  // so its sign is a light blue.
  Color signColor;
};
// The signs sit on a white label, so each is in a colour that reads on white.
constexpr Paint kPaints[kPaintIcons] = {
    {{0.17f, 0.14f, 0.11f}, "fuel", {0.17f, 0.14f, 0.11f}},      // oil
    {{0.92f, 0.32f, 0.08f}, "triangle", {0.92f, 0.32f, 0.08f}},  // danger
    {{0.15f, 0.42f, 0.80f}, "circle", {0.15f, 0.42f, 0.80f}},    // water
    {{0.56f, 0.78f, 0.95f}, "heart", {0.20f, 0.55f, 0.90f}},     // drinking water
    {{0.95f, 0.94f, 0.90f}, "circle", {0.55f, 0.70f, 0.90f}},    // milk
    {{0.10f, 0.55f, 0.26f}, "fuel", {0.10f, 0.55f, 0.26f}},      // petrol
    {{0.98f, 0.78f, 0.12f}, "fuel", {0.85f, 0.45f, 0.05f}},      // fuel
    {{0.50f, 0.26f, 0.66f}, "star", {0.50f, 0.26f, 0.66f}},      // the special fuel
};

}  // namespace

void LoadIcon(engine::Engine& e, engine::GameObject* parent, int k) {
  // Checked before the table is indexed and before any object is created, so a bad k leaves parent
  // unchanged. With nine loads, 8 is the last valid k.
  if (k < 0 || k >= kLoadIcons)
    throw std::out_of_range("LoadIcon: there is no load " + std::to_string(k));
  Picture picture;
  kLoads[k](picture);
  for (const Part& part : picture)
    ShapeAt(e, "Part", parent, part.shape, part.color, part.x0, part.y0, part.x1, part.y1);
}

ui::Image* PaintIcon(engine::Engine& e, engine::GameObject* parent, int k) {
  if (k < 0 || k >= kPaintIcons) {
    throw std::out_of_range("PaintIcon: there is no paint " + std::to_string(k));
  }
  // A reference into the constant table, so nothing here can alter a paint; a later colour change
  // goes through the returned image.
  const Paint& paint = kPaints[k];
  // The chassis is drawn first and reaches up to 0.66, while the tank reaches down to 0.70, so no
  // gap shows between them.
  ShapeAt(e, "Chassis", parent, "rounded", kBand, 0.04f, 0.66f, 0.96f, 0.76f);
  // Kept for the return value. Recolouring it changes the tank alone: the label and the sign keep
  // the colours given below.
  ui::Image* tank = ShapeAt(e, "Tank", parent, "capsule", paint.color, 0.04f, 0.22f, 0.96f, 0.70f);
  // Label and sign share the tank's centre, (0.5, 0.46), and the sign is inset by 0.04 on each
  // side, so a white rim stays around it.
  ShapeAt(e, "Label", parent, "circle", kWhite, 0.37f, 0.28f, 0.63f, 0.64f);
  ShapeAt(e, "Sign", parent, paint.sign, paint.signColor, 0.41f, 0.32f, 0.59f, 0.60f);
  Picture wheels;
  // The first two wheels touch, since 0.12 + 0.18 is 0.30, and the third stands apart at 0.70.
  for (float x : {0.12f, 0.30f, 0.70f}) Wheel(wheels, x, 0.68f, x + 0.18f, 0.86f);
  for (const Part& part : wheels)
    ShapeAt(e, "Wheel", parent, part.shape, part.color, part.x0, part.y0, part.x1, part.y1);
  return tank;
}

render::Color PaintColor(int k) {
  if (k < 0 || k >= kPaintIcons) {
    throw std::out_of_range("PaintColor: there is no paint " + std::to_string(k));
  }
  return kPaints[k].color;
}

}  // namespace content::level::hud
