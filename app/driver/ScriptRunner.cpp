#include "app/driver/ScriptRunner.h"

#include <string>

#include "app/driver/CommandError.h"

namespace driver {

int ScriptRunner::Run(std::istream& script) {
  bool failed = false;
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    if (!RunLine(++number, line)) failed = true;
  }
  return failed ? 1 : 0;
}

bool ScriptRunner::RunLine(int number, std::string_view text) {
  try {
    const std::vector<Word> words = WordSplitter::Split(text);
    if (words.empty()) return true;
    Context context{session_, commands_, out_};
    if (const std::optional<Query> q = commands_.Run(context, words)) {
      out_ << q->label << " = " << q->value << "\n";
    }
    out_.flush();
    return true;
  } catch (const std::exception& e) {
    // Game code may throw too (a scene that fails to build, say): it is the line's failure.
    out_ << "error: line " << number << ": " << e.what() << "\n";
    out_.flush();
    return false;
  }
}

}  // namespace driver
