#pragma once
// A player's report of a problem: the recording of the run so far and a picture
// of the screen, saved in the data folder's reports/ folder. The front end that
// records the session installs the saver; without one there is nothing to save.
#include <functional>
#include <string>

namespace engine {

class ProblemReport {
 public:
  // Saves the report (at the end of the frame that runs now) and returns where
  // its script will be; empty when there is no recording to save.
  using Saver = std::function<std::string()>;
  static void SetSaver(Saver saver);
  static std::string Save();
};

}  // namespace engine
