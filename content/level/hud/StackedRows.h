#pragma once
// The notices under the fuel gauge, one under another in a fixed order: the guidance card, the
// low-fuel warning, the fuel-bay notice, the recover button and the hint card. Each comes and
// goes on its own, so the column is laid out every frame from the rows on show, closing up the
// gaps and never letting two of them overlap.
#include <vector>

#include "platform/engine/Engine.h"

namespace content::level::hud {

class StackedRows : public engine::Component {
  ENGINE_COMPONENT(StackedRows)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // The rows from the top, each pinned by its top edge to the top of a full-screen parent.
  ObjectList rows;
  // For each row, the object whose own switch says that the row is on show (a warning that
  // blinks keeps its place while its sound is on), or the row itself.
  ObjectList shownBy;
  float top = 106;  // reference pixels from the top of the screen to the first row
  float gap = 8;
  ENGINE_FIELDS(rows, shownBy, top, gap)

  // Adds a row at the bottom of the column.
  void Add(engine::GameObject* row, engine::GameObject* shown = nullptr);
  bool Shown(std::size_t i) const;

  void Update() override;
};

}  // namespace content::level::hud
