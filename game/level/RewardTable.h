#pragma once
#include <array>
#include <optional>
#include <string>

namespace game {

// The coins each level pays on completion, and the label the complete panel shows for them.
struct RewardTable {
  // Level 11 pays 670, between its neighbours' 620 and 720.
  static constexpr std::array<int, 30> kCoins{
      300, 330,  360,  390,  420,  450,  480,  520,  560,  620,  670,  720,  760,  840,  900,
      920, 1000, 1080, 1160, 1240, 1320, 1400, 1480, 1600, 1700, 1800, 1900, 2000, 2100, 2200};

  // The reward of level 1 to 30; none for any other level.
  static std::optional<int> For(int level) {
    if (level < 1 || level > static_cast<int>(kCoins.size())) return std::nullopt;
    return kCoins[level - 1];
  }
  static std::string Label(int coins) { return std::to_string(coins) + " Coins"; }
};

}  // namespace game
