#pragma once
// The four cargo screens, one per truck: a card of item tiles at the left (the loads of trucks
// 1 to 3, the tanker's paints), each tile bound to its item's handler with its picture, name,
// price or owned tag and lock; the buy and drive buttons at the bottom right, for the thumb.
// The shop bar beside the coin counter offers coins for a video while a screen is up.
#include "game/ads/RewardedVideoCoins.h"
#include "game/level/gamemanag.h"

namespace content::level::hud {

// The screens under canvas, stored in the in-level manager's screen, lock, buy and next fields.
void MakeCargoScreens(engine::Engine& e, engine::GameObject* canvas, game::gamemanag& gm);

// The coin-video offer under canvas (hidden), by the coin counter; returns its bar.
engine::GameObject* MakeShopBar(engine::Engine& e, engine::GameObject* canvas,
                                game::RewardedVideoCoins& coins);

}  // namespace content::level::hud
