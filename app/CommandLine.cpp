/*
 * Turns the command's arguments into a CommandLine and builds the help text, both from the table
 * kOptions. ParseCommandLine looks an argument up with Find, takes the next argument as its value
 * when the row names one, and hands it to the row's setter. The setter checks and stores the
 * value, or fills in error, which ends the parsing. Usage and OptionNames walk the same table, so
 * a new row is parsed and listed alike.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace {

// The whole string must be the number: "12x" stops at the x and fails, as do an empty string and a
// number too large for int. After "12x" out already holds 12.
bool ToInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // strtod stops where it starts on an empty string, which would pass as 0 without the first test.
  // The last one turns away negative numbers and NaN.
  return !s.empty() && end == s.c_str() + s.size() && out >= 0;
}

// Each setter stores its option's value; false with error set when the value is wrong.
using Setter = bool (*)(CommandLine&, const std::string& value, std::string& error);

bool SetSize(CommandLine& cl, const std::string& v, std::string& error) {
  const auto x = v.find('x');
  // 1280x720 splits at index 4; a second x, as in 1280x720x2, stays in the height and fails there.
  // The numbers go straight into cl, so 100x600 leaves width at 100 although the setter returns
  // false.
  if (x == std::string::npos || !ToInt(v.substr(0, x), cl.width) ||
      !ToInt(v.substr(x + 1), cl.height) || cl.width < 160 || cl.height < 120) {
    error = "--size takes WIDTHxHEIGHT of at least 160x120, not " + v;
    return false;
  }
  return true;
}

bool SetNetwork(CommandLine& cl, const std::string& v, std::string& error) {
  if (v != "on" && v != "off") {
    error = "--network takes on or off, not " + v;
    return false;
  }
  cl.network = v == "on";
  return true;
}

bool SetFps(CommandLine& cl, const std::string& v, std::string& error) {
  if (!ToInt(v, cl.fps) || cl.fps < 0) {
    error = "--fps takes a whole number of frames per second (0 for no cap), not " + v;
    return false;
  }
  // The default is 60 too, so fps alone cannot tell --fps 60 from no option.
  cl.fpsGiven = true;
  return true;
}

bool SetUntilFrame(CommandLine& cl, const std::string& v, std::string& error) {
  int n = 0;
  if (!ToInt(v, n) || n < 1) {
    error = "--until-frame takes a frame number of 1 or more, not " + v;
    return false;
  }
  cl.untilFrame = n;
  return true;
}

template <double CommandLine::*field>
bool SetSeconds(CommandLine& cl, const std::string& v, std::string& error) {
  if (!ToDouble(v, cl.*field)) {
    // This setter serves several options and does not know which, so ParseCommandLine adds the
    // name: "--after takes a number of seconds, not x".
    error = "takes a number of seconds, not " + v;
    return false;
  }
  return true;
}

template <std::string CommandLine::*field>
bool SetText(CommandLine& cl, const std::string& v, std::string&) {
  cl.*field = v;
  return true;
}

template <bool CommandLine::*field>
bool SetFlag(CommandLine& cl, const std::string&, std::string&) {
  cl.*field = true;
  return true;
}

// Every option: its name, the value it takes (none for a switch), what it does
// with its default, and its setter. --help is printed from this table.
struct Option {
  const char* name;
  const char* value;  // nullptr: a switch
  const char* help;
  Setter set;
};
constexpr Option kOptions[] = {
    {"--headless", nullptr, "run with no window, as fast as it goes (default: a window)",
     SetFlag<&CommandLine::headless>},
    {"--size", "WxH", "the window's size in pixels, at least 160x120 (default: 1280x720)",
     SetSize},
    {"--fps", "N", "the window's frame cap, 0 for none (default: 60)", SetFps},
    {"--data-dir", "DIR",
     "keep the saved settings (prefs.db) and the log (trelvane.log) in DIR\n"
     "(default: $XDG_DATA_HOME/trelvane, else ~/.local/share/trelvane)",
     SetText<&CommandLine::dataDir>},
    {"--fresh", nullptr, "empty the saved settings first, as on a new install (default: keep them)",
     SetFlag<&CommandLine::fresh>},
    {"--network", "on|off",
     "what the game's network check answers (default: whether the machine has a network)",
     SetNetwork},
    {"--config-url", "URL",
     "where the game asks whether adverts are on\n(default: http://127.0.0.1:8642/game, where "
     "scripts/play starts the server)",
     SetText<&CommandLine::configUrl>},
    {"--seconds", "S", "end the run after S seconds (default: 0, when the game quits)",
     SetSeconds<&CommandLine::seconds>},
    {"--script", "FILE",
     "play the driver script in FILE (- reads standard input), headless or\nshown in the window; "
     "see docs/scripting.md (default: none, the player plays)",
     SetText<&CommandLine::script>},
    {"--until-frame", "N",
     "with --script: stop the script's frames after the Nth; only its queries\nrun after it "
     "(default: every frame)",
     SetUntilFrame},
    {"--record", "FILE",
     "record the session played in the window into FILE as a driver script\n(default: "
     "recordings/last-run.script in the data folder, unless\nSettings.Recording is 0)",
     SetText<&CommandLine::record>},
    {"--screenshot", "FILE", "write a PNG of the window to FILE after --after seconds, then quit",
     SetText<&CommandLine::screenshot>},
    {"--after", "SECONDS", "when --screenshot is taken (default: 0)",
     SetSeconds<&CommandLine::after>},
    {"--verbose", nullptr,
     "print every log line on the terminal (default: warnings and errors only;\nevery line goes "
     "to trelvane.log)",
     SetFlag<&CommandLine::verbose>},
    {"--help", nullptr, "print this help and exit", SetFlag<&CommandLine::help>},
};
// Short names of options.
struct Alias {
  const char* shortName;
  const char* name;
};
constexpr Alias kAliases[] = {{"-h", "--help"}};

// Taken by value so that an alias can be swapped for its long name before the search. Only an
// exact match counts: --fps=30 is unknown and gives nullptr.
const Option* Find(std::string name) {
  for (const Alias& a : kAliases) {
    if (name == a.shortName) name = a.name;
  }
  for (const Option& o : kOptions) {
    if (name == o.name) return &o;
  }
  return nullptr;
}

}  // namespace

std::string Usage() {
  std::string text =
      "usage: trelvane [OPTION]...\n"
      "Trelvane: drive a truck and its cargo along the route to the delivery zone.\n"
      "With no option the game opens in a 1280x720 window.\n\n"
      "Options:\n";
  constexpr std::size_t kColumn = 24;
  const std::string indent(kColumn, ' ');
  for (const Option& o : kOptions) {
    std::string head = std::string("  ") + o.name;
    if (o.value) head += std::string(" ") + o.value;
    for (const Alias& a : kAliases) {
      if (std::string(a.name) == o.name) head += std::string(", ") + a.shortName;
    }
    // "  --size WxH" is 12 characters and gets 12 spaces. A head of 22 still has two spaces after
    // it; from 23 on, the help starts on the next line.
    head += head.size() + 1 < kColumn ? std::string(kColumn - head.size(), ' ') : "\n" + indent;
    text += head;
    for (const char* c = o.help; *c; ++c) {
      text += *c;
      if (*c == '\n') text += indent;
    }
    text += "\n";
  }
  return text;
}

std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (const Option& o : kOptions) names.emplace_back(o.name);
  return names;
}

// args must leave out the program's name, since parsing starts at index 0. The first fault ends it
// and returns what was set so far, so look at error before using the result. error is not cleared
// here and should come in empty. A repeated option keeps its last value.
CommandLine ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const Option* option = Find(a);
    if (!option) {
      error = "unknown option " + a;
      return cl;
    }
    std::string value;
    if (option->value) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value (" + option->value + ")";
        return cl;
      }
      // Taken whatever it looks like: --script --headless stores "--headless" as the script. a
      // still names the option.
      value = args[++i];
    }
    if (!option->set(cl, value, error)) {
      // Messages that already begin with an option's name are left as they are.
      if (error.rfind("--", 0) != 0) error = a + " " + error;
      return cl;
    }
  }
  return cl;
}
