/*
 * Creates the two sets of lit materials from constant tables, one material per row and in row
 * order. Callers pick a paint by its position, so moving a row changes which paint a number means.
 * Each call makes new materials, so code that compares material pointers should keep one returned
 * list.
 */
#include "content/level/trucks/TruckPaints.h"

#include <string>

namespace content::level::trucks {
namespace {

// A table with fewer rows than its size constant still compiles and leaves null names, which can't
// be made into strings; change both together.
struct Paint {
  const char* name;
  render::Color color;
};

// The garage's swatches by colour value 1 to 6; the garage scene's own table must agree.
constexpr Paint kGarage[TruckPaints::kGarageColors] = {
    {"Red", {0.82f, 0.11f, 0.11f}},      {"Yellow", {1.0f, 0.80f, 0.10f}},
    {"Green", {0.16f, 0.62f, 0.22f}},    {"Blue", {0.15f, 0.35f, 0.85f}},
    {"SeaGreen", {0.13f, 0.62f, 0.58f}}, {"Desi", {0.88f, 0.45f, 0.14f}},
};

constexpr Paint kTanker[TruckPaints::kTankerPaints] = {
    {"Oil", {0.17f, 0.14f, 0.11f}},   {"Danger", {0.92f, 0.32f, 0.08f}},
    {"Water", {0.15f, 0.42f, 0.80f}}, {"DrinkingWater", {0.56f, 0.78f, 0.95f}},
    {"Milk", {0.95f, 0.94f, 0.90f}},  {"Petrol", {0.10f, 0.55f, 0.26f}},
    {"Fuel", {0.98f, 0.78f, 0.12f}},  {"MirlFuel", {0.50f, 0.26f, 0.66f}},
};

}  // namespace

TruckPaints::Materials TruckPaints::GarageColors() {
  Materials out;
  for (const Paint& p : kGarage)
    out.push_back(render::Material::Create(std::string("TruckColor") + p.name,
                                           render::ShaderKind::Lit, p.color));
  return out;
}

TruckPaints::Materials TruckPaints::TankerPaints() {
  Materials out;
  for (const Paint& p : kTanker)
    out.push_back(render::Material::Create(std::string("TankerPaint") + p.name,
                                           render::ShaderKind::Lit, p.color));
  return out;
}

}  // namespace content::level::trucks
