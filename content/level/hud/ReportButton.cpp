/*
 * Puts a ProblemReporter on the panel, hands it a message line that starts empty and hidden, and
 * adds a button to the card.
 */
#include "content/level/hud/ReportButton.h"

#include "content/level/hud/HudMakers.h"
#include "content/level/hud/HudStyle.h"
#include "game/level/ProblemReporter.h"

namespace content::level::hud {

void MakeReportButton(engine::Engine& e, engine::GameObject* panel, engine::GameObject* card) {
  auto* reporter = panel->AddComponent<game::ProblemReporter>();
  ui::Text* message = Line(e, "ReportMessage", panel, "", kit::kBottom, {0, 24}, {1200, 48}, 22,
                           palette::kText, false);
  message->gameObject().SetActive(false);
  reporter->message = engine::Ref<ui::Text>(message);
  // The listener is bound by the method's name as a string, so renaming ReportProblem means
  // changing it here too.
  Face(e, "ReportProblemButton", card, kTile, "REPORT A PROBLEM", 20, "", kit::kBottom, {0, 22},
       {320, 60})
      ->AddListener(*reporter, "ReportProblem");
}

}  // namespace content::level::hud
