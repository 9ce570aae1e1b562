/*
 * Keeps one process-wide saver callback and runs it on request, giving an empty string while none
 * is installed.
 */
#include "platform/engine/ProblemReport.h"

namespace engine {
namespace {

ProblemReport::Saver& Installed() {
  static ProblemReport::Saver saver;
  return saver;
}

}  // namespace

void ProblemReport::SetSaver(Saver saver) {
  Installed() = std::move(saver);
}

std::string ProblemReport::Save() {
  return Installed() ? Installed()() : std::string();
}

}  // namespace engine
