#pragma once
// The level HUD's own shades, all drawn from the game's palette, and the sizes that keep its
// controls in thumb reach: the HUD is laid out in reference pixels of a 720-pixel-high screen
// (1280 wide at 16:9, 1600 on a 20:9 phone), pinned to the corners.
#include "content/art/Palette.h"
#include "platform/render/Color.h"

namespace content::level::hud {

// A dialog card is the menus' card made opaque, so that a dialog shown over another hides it.
inline constexpr render::Color kDialog{palette::kCard.r, palette::kCard.g, palette::kCard.b, 1.0f};
// An item tile on a card: a lighter pane of the same glass.
inline constexpr render::Color kTile{0.19f, 0.25f, 0.38f, 1.0f};
// The well a gauge's segments sit in; opaque, so that a gauge step hides the one under it.
inline constexpr render::Color kWell{0.05f, 0.07f, 0.11f, 1.0f};
// A control's rest colour on the road: dark glass that reads over sky and ground alike.
inline constexpr render::Color kControl{0.10f, 0.14f, 0.23f, 0.78f};
inline constexpr render::Color kSteel{0.86f, 0.88f, 0.92f};  // the wheel's rim and spokes
inline constexpr render::Color kUnlit{0.22f, 0.26f, 0.34f, 1.0f};
// How much darker a held control shows.
inline constexpr float kHeldShade = 0.3f;

// Edge margins and the usual button sides, in reference pixels.
inline constexpr float kMargin = 24.0f;
inline constexpr float kRound = 84.0f;      // round buttons of the top bar
inline constexpr float kBigRound = 104.0f;  // the hand brake

}  // namespace content::level::hud
