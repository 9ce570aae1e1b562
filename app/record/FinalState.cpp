#include "app/record/FinalState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/driver/Numbers.h"

namespace record {
namespace {

// A level's mark: "Level" and its number ("Level" alone is the chosen level).
bool IsLevelMark(const std::string& key) {
  constexpr std::string_view kPrefix = "Level";
  return key.size() > kPrefix.size() && key.compare(0, kPrefix.size(), kPrefix) == 0 &&
         std::all_of(key.begin() + kPrefix.size(), key.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::string Tenths(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", std::round(v * 10) / 10 + 0.0);
  return buf;
}

// The game clock exactly: the shortest text that reads back as the same double.
std::string Exact(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

}  // namespace

void FinalState::Starting(engine::Engine& run) {
  start_ = run.prefs().Entries();
}

std::vector<std::string> FinalState::ExpectLines(engine::Engine& run) const {
  std::vector<std::string> lines;
  lines.push_back("expect scene = " + run.activeSceneName());
  lines.push_back("expect prefs get Score = " + std::to_string(run.prefs().GetInt("Score", 0)));
  for (const engine::PrefsEntry& now : run.prefs().Entries()) {
    if (!now.isInt || !IsLevelMark(now.key)) continue;
    bool same = false;
    for (const engine::PrefsEntry& before : start_)
      same = same || (before.key == now.key && before.isInt && before.number == now.number);
    if (!same)
      lines.push_back("expect prefs get " + now.key + " = " + std::to_string(now.number));
  }
  // The active truck: the first active object tagged "Player", in scene order.
  engine::GameObject* truck = nullptr;
  run.ForEachObject(
      [&](engine::GameObject& g) {
        if (!truck && g.CompareTag("Player") && g.activeInHierarchy()) truck = &g;
      },
      false);
  if (truck) {
    const engine::Vec3 p = truck->transform().position();
    lines.push_back("expect-near " + driver::FormatNumber(kNear) + " get #Player position = " +
                    Tenths(p.x) + " " + Tenths(p.y) + " " + Tenths(p.z));
  }
  lines.push_back("expect clock = " + Exact(run.time()));
  return lines;
}

}  // namespace record
