#include "game/level/ProblemReporter.h"

#include "platform/engine/ProblemReport.h"

namespace game {

void ProblemReporter::ReportProblem() {
  const std::string where = engine::ProblemReport::Save();
  if (message) {
    message->text = where.empty()
                        ? "Recording is switched off in the settings: there is nothing to send."
                        : "Saved with a screenshot as " + where;
    message->gameObject().SetActive(true);
  }
}

}  // namespace game
