/*
 * Saves a report through the engine and shows its path in the message text, if one is set; an
 * empty path is reported as recording being off.
 */
#include "game/level/ProblemReporter.h"

#include "platform/engine/ProblemReport.h"

namespace game {

void ProblemReporter::ReportProblem() {
  const std::string where = engine::ProblemReport::Save();
  if (message) {
    message->text = where.empty()
                        ? "This session is not recorded (Settings.Recording is off), so there "
                          "is nothing to save."
                        : "Saved with a screenshot as " + where;
    message->gameObject().SetActive(true);
  }
}

}  // namespace game
