/*
 * Stacks the rows on show from the top down, working out every position afresh each frame.
 */
#include "content/level/hud/StackedRows.h"

#include "platform/ui/UiRect.h"

namespace content::level::hud {

void StackedRows::Add(engine::GameObject* row, engine::GameObject* shown) {
  rows.emplace_back(row);
  // Both lists grow together, since Shown pairs them by index.
  shownBy.emplace_back(shown ? shown : row);
}

bool StackedRows::Shown(std::size_t i) const {
  const engine::GameObject* row = rows[i].get();
  if (!row || !row->activeInHierarchy()) return false;
  const engine::GameObject* by = i < shownBy.size() ? shownBy[i].get() : nullptr;
  return !by || by->activeSelf();
}

void StackedRows::Update() {
  float y = top;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!Shown(i)) continue;
    auto* rect = rows[i]->GetComponent<ui::UiRect>();
    if (!rect) continue;
    // Down is negative: a first row 60 tall at 106 puts the next at -174.
    rect->anchoredPosition.y = -y;
    y += rect->sizeDelta.y + gap;
  }
}

}  // namespace content::level::hud
