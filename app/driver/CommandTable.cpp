/*
 * Parses the usage lines of the script's commands and uses them to find, check and run a command.
 * Add splits a usage line into name words, argument names and argument counts; Find picks the
 * entry for the words of a script line; Run checks the count and calls the handler with an Args
 * view. The same argument names later serve Args for its messages and for the words Choice
 * accepts.
 */
#include "app/driver/CommandTable.h"

#include <cctype>
#include <sstream>

#include "app/driver/CommandError.h"
#include "app/driver/Numbers.h"

namespace driver {
namespace {

std::vector<std::string> Tokens(const std::string& usage) {
  std::istringstream in(usage);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// A name word is lower case letters and hyphens; argument words are not.
bool IsNameWord(const std::string& t) {
  for (char c : t) {
    // islower is undefined for negative values, hence the cast. Capitals, brackets and bars all
    // mark an argument word.
    if (!std::islower(static_cast<unsigned char>(c)) && c != '-') return false;
  }
  return !t.empty();
}

std::vector<std::string> Alternatives(const std::string& choice) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = choice.find('|', start);
    out.push_back(choice.substr(start, bar == std::string::npos ? bar : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " or " : ", ";
    out += items[i];
  }
  return out;
}

}  // namespace

// Keeps references only, so the words and the names must outlive the Args.
Args::Args(const std::vector<Word>& words, std::size_t first, const std::vector<std::string>& names)
    : words_(words), first_(first), names_(names) {}

const std::string& Args::NameOf(std::size_t i) const {
  static const std::string kNone = "the argument";
  if (names_.empty()) return kNone;
  // Arguments past the last name belong to a NAME... list and share its name.
  return names_[i < names_.size() ? i : names_.size() - 1];
}

int Args::Whole(std::size_t i) const {
  int v = 0;
  if (!ParseWhole(Text(i), v)) {
    throw CommandError(NameOf(i) + " must be a whole number, not " + At(i).raw);
  }
  return v;
}

double Args::Number(std::size_t i) const {
  double v = 0;
  if (!ParseNumber(Text(i), v))
    throw CommandError(NameOf(i) + " must be a number, not " + At(i).raw);
  return v;
}

double Args::NumberWithin(std::size_t i, double lo, double hi) const {
  const double v = Number(i);
  if (v < lo || v > hi) {
    throw CommandError(NameOf(i) + " must be from " + FormatBound(lo) + " to " +
                       FormatBound(hi) + ", not " + At(i).raw);
  }
  return v;
}

// The argument's name is itself the list of choices: for ready|fail|pending, "fail" gives 1.
// Reordering the words in a usage line therefore changes what its handler receives.
int Args::Choice(std::size_t i) const {
  const std::vector<std::string> options = Alternatives(NameOf(i));
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (options[k] == Text(i)) return static_cast<int>(k);
  }
  throw CommandError("expected " + Listed(options) + ", not " + At(i).raw);
}

CommandTable::CommandTable() {
  AddRunCommands(*this);
  AddPrefsCommands(*this);
  AddWorldCommands(*this);
  AddPlayerCommands(*this);
  AddQueryCommands(*this);
  AddReplayCommands(*this);
}

// "go to PLACE [SPEED]" would be stored under "go to" with nameWords 2, minArgs 1 and maxArgs 2.
// Adding a name again replaces the earlier entry.
void CommandTable::Add(std::string usage, bool query, Handler run) {
  Entry e;
  e.usage = usage;
  e.query = query;
  e.run = std::move(run);
  const std::vector<std::string> tokens = Tokens(usage);
  std::string name;
  std::size_t i = 0;
  for (; i < tokens.size() && IsNameWord(tokens[i]); ++i) name += (i ? " " : "") + tokens[i];
  e.nameWords = i;
  for (; i < tokens.size(); ++i) {
    std::string t = tokens[i];
    const bool optional = t.front() == '[';
    const bool many = t.size() > 3 && t.ends_with("...");
    // [NAME]... loses its bracket and last dot here and three more characters below, which leaves
    // NAME.
    if (optional) t = t.substr(1, t.size() - 2);
    if (many) t.resize(t.size() - 3);
    e.argNames.push_back(t);
    if (!optional) ++e.minArgs;
    // Once a repeating argument has lifted the limit, later arguments must not lower it again.
    e.maxArgs = many || e.maxArgs == std::string::npos ? std::string::npos : e.argNames.size();
  }
  entries_[name] = std::move(e);
}

// words must not be empty. A two-word name is tried before a one-word name, so "a b" wins over a
// command "a" with argument b; longer names are not looked up.
const CommandTable::Entry& CommandTable::Find(const std::vector<Word>& words) const {
  const std::string& first = words.front().text;
  if (words.size() > 1) {
    if (auto it = entries_.find(first + " " + words[1].text); it != entries_.end())
      return it->second;
  }
  if (auto it = entries_.find(first); it != entries_.end()) return it->second;
  std::vector<std::string> subs;
  for (auto& [name, entry] : entries_) {
    if (name.starts_with(first + " ")) subs.push_back(name.substr(first.size() + 1));
  }
  if (subs.empty()) throw CommandError("unknown command " + words.front().raw);
  const std::string which = words.size() > 1 ? words[1].raw : std::string("(none)");
  throw CommandError("unknown " + first + " command " + which + ": expected " + Listed(subs));
}

bool CommandTable::IsQuery(const std::vector<Word>& words) const {
  // An empty line is no query, but an unknown command throws here just as in Run.
  return !words.empty() && Find(words).query;
}

std::optional<Query> CommandTable::Run(Context& context, const std::vector<Word>& words) const {
  if (words.empty()) return std::nullopt;
  const Entry& e = Find(words);
  const std::size_t count = words.size() - e.nameWords;
  if (count < e.minArgs || count > e.maxArgs) throw CommandError("usage: " + e.usage);
  return e.run(context, Args(words, e.nameWords, e.argNames));
}

}  // namespace driver
