#pragma once
#include <optional>
#include <string>
#include <vector>

// What the trelvane command was asked to do.
struct CommandLine {
  bool headless = false;
  std::string script;   // --script FILE ("-" for standard input)
  std::string dataDir;  // --data-dir DIR
  bool fresh = false;   // --fresh: empty the saved settings first
  std::optional<bool> network;
  std::string configUrl;
  int width = 1280;
  int height = 720;
  int fps = 60;  // 0: no cap
  bool fpsGiven = false;
  std::string screenshot;
  double after = 0;    // --after SECONDS, with --screenshot
  double seconds = 0;  // --seconds S: headless runs end after S seconds (0: until the game quits)
  bool verbose = false;  // every log line on the terminal, not only warnings and errors
  std::string record;    // --record FILE: the window writes the session there as a driver script
  long untilFrame = 0;   // --until-frame N, with --script: no frames after the Nth
  bool help = false;
};

// Parses argv; on a fault, error names the option and what is wrong with it.
CommandLine ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The help text: every option with what it takes, does and defaults to.
std::string Usage();
// The options' long names, in the order --help lists them.
std::vector<std::string> OptionNames();
