#include "app/driver/ScriptRunner.h"

#include <string>

#include "app/driver/CommandError.h"

namespace driver {
namespace {

// A message echoes what the script wrote, which may be a whole megabyte line.
constexpr std::size_t kLongestMessage = 200;

std::string Shortened(std::string_view message) {
  if (message.size() <= kLongestMessage) return std::string(message);
  std::size_t cut = kLongestMessage;  // never inside a UTF-8 character
  while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
  return std::string(message.substr(0, cut)) + "... (cut; " +
         std::to_string(message.size()) + " characters in all)";
}

}  // namespace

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
    // Stopped at the frame asked for: only the queries look at the state there.
    if (session_.stopped() && !commands_.IsQuery(words)) return true;
    Context context{session_, commands_, out_};
    if (const std::optional<Query> q = commands_.Run(context, words)) {
      out_ << q->label << " = " << q->value << "\n";
    }
    out_.flush();
    return true;
  } catch (const std::exception& e) {
    // Game code may throw too (a scene that fails to build, say): it is the line's failure.
    out_ << "error: line " << number << ": " << Shortened(e.what()) << "\n";
    out_.flush();
    return false;
  }
}

}  // namespace driver
