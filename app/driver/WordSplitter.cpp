/*
 * Cuts a script line into words, keeping each both as its meaning (text) and as written (raw), so
 * that JoinRaw can give back part of a line with its quotes.
 */
#include "app/driver/WordSplitter.h"

#include "app/driver/CommandError.h"

namespace driver {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::vector<Word> WordSplitter::Split(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  // Only a # that starts the line makes a comment; later ones belong to their word, so a #TAG
  // target gets through.
  if (i == line.size() || line[i] == '#') return words;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size() && !closed) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
        } else if (c == '\\' && i < line.size()) {
          const char e = line[i++];
          // Only n is translated; any other escaped character stands for itself, so \t gives t.
          w.text += e == 'n' ? '\n' : e;
        } else {
          w.text += c;
        }
      }
      if (!closed) throw CommandError("a quoted word has no closing quote");
      if (i < line.size() && !IsBlank(line[i])) {
        throw CommandError("a closing quote must end its word (at " +
                           std::string(line.substr(begin, i - begin + 1)) + ")");
      }
    } else {
      while (i < line.size() && !IsBlank(line[i])) w.text += line[i++];
    }
    w.raw = std::string(line.substr(begin, i - begin));
    words.push_back(std::move(w));
  }
  return words;
}

// The end is exclusive and cut to the list's size, so the default runs to the last word.
std::string WordSplitter::JoinRaw(const std::vector<Word>& words, std::size_t first,
                                  std::size_t end) {
  std::string out;
  for (std::size_t i = first; i < words.size() && i < end; ++i) {
    if (i > first) out += ' ';
    out += words[i].raw;
  }
  return out;
}

}  // namespace driver
