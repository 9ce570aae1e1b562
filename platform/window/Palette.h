#pragma once
#include "platform/render/Color.h"

// The game's UI colours, one set for every screen: warm action buttons, cool
// secondary ones, dark glassy panels, white captions with a soft shadow.
namespace window::palette {

inline constexpr render::Color kAction{1.00f, 0.62f, 0.11f};     // play, go, buy
inline constexpr render::Color kSecondary{0.17f, 0.52f, 0.88f};  // settings, back, share
inline constexpr render::Color kGood{0.31f, 0.75f, 0.27f};       // continue, done
inline constexpr render::Color kDanger{0.91f, 0.26f, 0.23f};     // quit, fail, brake
inline constexpr render::Color kGold{1.00f, 0.80f, 0.16f};       // coins, stars
inline constexpr render::Color kPanel{0.10f, 0.14f, 0.23f, 0.90f};
inline constexpr render::Color kPanelLight{0.94f, 0.95f, 0.97f, 0.97f};
inline constexpr render::Color kTrack{0.06f, 0.08f, 0.13f, 0.75f};  // slider and bar wells
inline constexpr render::Color kText{1.00f, 1.00f, 1.00f};
inline constexpr render::Color kTextDark{0.13f, 0.15f, 0.20f};
inline constexpr render::Color kDisabled{0.56f, 0.58f, 0.62f};
inline constexpr render::Color kOverlay{0.05f, 0.07f, 0.11f, 0.86f};  // the debug overlay

}  // namespace window::palette
