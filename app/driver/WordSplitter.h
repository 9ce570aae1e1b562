#pragma once
// Splits one script line into words: blanks separate words, and a word in
// double quotes may hold blanks (with \" for a quote, \\ for a backslash and
// \n for a line break inside it).
#include <string>
#include <string_view>
#include <vector>

namespace driver {

struct Word {
  std::string text;  // the word itself, quotes removed and escapes applied
  std::string raw;   // the word as written, quotes included
  bool quoted = false;
};

class WordSplitter {
 public:
  // The words of a line; an empty list for a blank line or a comment ('#' first).
  // Throws CommandError for an unterminated quote or text glued to a closing quote.
  static std::vector<Word> Split(std::string_view line);
  // The raw forms of words[first..] joined by single blanks.
  static std::string JoinRaw(const std::vector<Word>& words, std::size_t first,
                             std::size_t end = std::string::npos);
};

}  // namespace driver
