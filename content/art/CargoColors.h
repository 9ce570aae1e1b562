#pragma once
// The colours of the cargo, shared by the pictures on the cargo tiles and the loads on the
// trucks, so that a load always looks like its tile.
#include "platform/render/Color.h"

namespace content::cargo_colors {

inline constexpr render::Color kRed{0.86f, 0.20f, 0.17f};        // gas bottles, oil barrels
inline constexpr render::Color kBlue{0.18f, 0.42f, 0.82f};       // gas bottles, blue barrels
inline constexpr render::Color kBand{0.10f, 0.10f, 0.12f};       // barrel hoops
inline constexpr render::Color kSteelCap{0.72f, 0.74f, 0.78f};   // gas valves
inline constexpr render::Color kWhite{0.96f, 0.96f, 0.96f};      // gas bottle bands
inline constexpr render::Color kWood{0.62f, 0.40f, 0.20f};       // logs
inline constexpr render::Color kWoodLight{0.86f, 0.66f, 0.40f};  // their cut ends
inline constexpr render::Color kPlankA{0.82f, 0.60f, 0.33f};
inline constexpr render::Color kPlankB{0.70f, 0.48f, 0.25f};
inline constexpr render::Color kCrate{0.76f, 0.52f, 0.27f};
inline constexpr render::Color kStrap{0.30f, 0.19f, 0.09f};      // crate straps
inline constexpr render::Color kStoneA{0.55f, 0.56f, 0.59f};
inline constexpr render::Color kStoneB{0.68f, 0.69f, 0.72f};
inline constexpr render::Color kStoneC{0.45f, 0.46f, 0.50f};
inline constexpr render::Color kTractor{0.27f, 0.64f, 0.28f};
inline constexpr render::Color kTyre{0.11f, 0.11f, 0.12f};
inline constexpr render::Color kHub{0.95f, 0.78f, 0.18f};
inline constexpr render::Color kGlass{0.55f, 0.78f, 0.92f};
inline constexpr render::Color kSand{0.87f, 0.77f, 0.53f};
inline constexpr render::Color kSandSeam{0.70f, 0.60f, 0.38f};

}  // namespace content::cargo_colors
