#pragma once
// The colours of every screen, in one place: warm action buttons, cool
// secondary ones, dark glassy cards and white captions, as the window's own
// widget looks expect them.
#include "platform/render/Color.h"

namespace content::palette {

inline constexpr render::Color kAction{1.00f, 0.62f, 0.11f};     // play, next, buy
inline constexpr render::Color kSecondary{0.17f, 0.52f, 0.88f};  // back, settings, share
inline constexpr render::Color kGood{0.31f, 0.75f, 0.27f};       // select, yes, ok
inline constexpr render::Color kDanger{0.91f, 0.26f, 0.23f};     // quit
inline constexpr render::Color kGold{1.00f, 0.80f, 0.16f};       // coins
inline constexpr render::Color kPurple{0.56f, 0.36f, 0.86f};     // paint, video
inline constexpr render::Color kCard{0.10f, 0.14f, 0.23f, 0.90f};
inline constexpr render::Color kCardSoft{0.10f, 0.14f, 0.23f, 0.62f};
inline constexpr render::Color kDim{0.02f, 0.03f, 0.06f, 0.72f};    // behind a dialog
inline constexpr render::Color kScreen{0.07f, 0.10f, 0.17f, 1.0f};  // a full opaque screen
inline constexpr render::Color kTrack{0.06f, 0.08f, 0.13f, 0.85f};
inline constexpr render::Color kText{1.00f, 1.00f, 1.00f};
inline constexpr render::Color kTextSoft{0.78f, 0.83f, 0.92f};
inline constexpr render::Color kLock{0.95f, 0.95f, 0.97f};
inline constexpr render::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace content::palette
