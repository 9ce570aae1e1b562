#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace game {

// The pause menu's REPORT A PROBLEM: saves the recording of the run so far and a
// picture of the screen into the data folder's reports/ folder, and tells the
// player where they are (or that the recording is switched off).
class ProblemReporter : public engine::Component {
  ENGINE_COMPONENT(ProblemReporter)
 public:
  engine::Ref<ui::Text> message;  // where the report went
  ENGINE_FIELDS(message)

  void ReportProblem();
  ENGINE_HANDLERS(ReportProblem)
};

}  // namespace game
