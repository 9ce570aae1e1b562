#pragma once
// The script's command language: one entry per command, each described by its
// usage line. The usage gives the command's name words (lower case), then its
// arguments: NAME required, [NAME] optional, NAME... any number, a|b|c one of
// those words.
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/WordSplitter.h"

namespace driver {

class Session;
class CommandTable;

// One printed query line: "label = value".
struct Query {
  std::string label;
  std::string value;
};

struct Context {
  Session& session;
  const CommandTable& commands;
  std::ostream& out;  // for commands that print lines of their own (log)
};

// A command's arguments, checked against its usage.
class Args {
 public:
  Args(const std::vector<Word>& words, std::size_t first, const std::vector<std::string>& names);

  std::size_t size() const { return words_.size() - first_; }
  bool Has(std::size_t i) const { return i < size(); }
  const std::string& Text(std::size_t i) const { return words_[first_ + i].text; }
  const Word& At(std::size_t i) const { return words_[first_ + i]; }
  // The whole command as written, for the query's label.
  std::string Echo() const { return WordSplitter::JoinRaw(words_, 0); }
  const std::vector<Word>& words() const { return words_; }
  std::size_t first() const { return first_; }

  // Argument i as a whole number or a number; CommandError names the argument.
  int Whole(std::size_t i) const;
  double Number(std::size_t i) const;
  double NumberOr(std::size_t i, double fallback) const { return Has(i) ? Number(i) : fallback; }
  // Argument i as a number from lo to hi, or fallback when it is absent.
  double NumberWithin(std::size_t i, double lo, double hi) const;
  double NumberWithin(std::size_t i, double lo, double hi, double fallback) const {
    return Has(i) ? NumberWithin(i, lo, hi) : fallback;
  }
  // Which of the a|b|c words argument i is (0, 1, ...).
  int Choice(std::size_t i) const;
  // Argument i's name in the usage line, for messages.
  const std::string& NameOf(std::size_t i) const;

 private:
  const std::vector<Word>& words_;
  std::size_t first_;
  const std::vector<std::string>& names_;
};

class CommandTable {
 public:
  // A query returns its line; other commands return nothing.
  using Handler = std::function<std::optional<Query>(Context&, const Args&)>;

  // Every command of the language.
  CommandTable();

  void Add(std::string usage, bool query, Handler run);
  // Runs the command the words spell; throws CommandError when it cannot.
  std::optional<Query> Run(Context& context, const std::vector<Word>& words) const;
  // Whether the words spell a query command.
  bool IsQuery(const std::vector<Word>& words) const;

 private:
  struct Entry {
    std::string usage;
    std::vector<std::string> argNames;
    std::size_t nameWords = 1;
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;  // npos: any number
    bool query = false;
    Handler run;
  };
  const Entry& Find(const std::vector<Word>& words) const;

  std::map<std::string, Entry, std::less<>> entries_;
};

// The groups of commands, each adding its own.
void AddRunCommands(CommandTable& table);
void AddPrefsCommands(CommandTable& table);
void AddWorldCommands(CommandTable& table);
void AddPlayerCommands(CommandTable& table);
void AddQueryCommands(CommandTable& table);
void AddReplayCommands(CommandTable& table);

}  // namespace driver
