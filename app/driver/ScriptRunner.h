#pragma once
// Carries out a script, one command per line: a query prints "QUERY = VALUE", a
// failure prints "error: line N: MESSAGE" and the script goes on.
#include <istream>
#include <ostream>
#include <string_view>

#include "app/driver/CommandTable.h"
#include "app/driver/Session.h"

namespace driver {

class ScriptRunner {
 public:
  ScriptRunner(Session& session, std::ostream& out) : session_(session), out_(out) {}

  // Runs every line; the exit status: 1 when any command failed, else 0.
  int Run(std::istream& script);
  // Runs one line; false when it failed (its error line is already written).
  bool RunLine(int number, std::string_view text);

 private:
  Session& session_;
  std::ostream& out_;
  CommandTable commands_;
};

}  // namespace driver
