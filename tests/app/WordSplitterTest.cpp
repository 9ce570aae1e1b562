/*
 * Feeds script lines to WordSplitter and checks the text, the quoted flag and the raw form of the
 * words that come back. A table covers the lines that split, one test joins raw words again, and
 * the last covers lines that must throw a CommandError.
 */
#include "app/driver/WordSplitter.h"

#include <gtest/gtest.h>

#include "app/driver/CommandError.h"

namespace driver {
namespace {

// Both lists run parallel to the words, so quoted needs as many entries as texts: the loop indexes
// the two together.
struct SplitCase {
  const char* line;
  std::vector<std::string> texts;
  std::vector<bool> quoted;
};

class WordSplitterCases : public testing::TestWithParam<SplitCase> {};

TEST_P(WordSplitterCases, GivesEachWordItsTextAndQuoting) {
  const SplitCase& c = GetParam();
  const std::vector<Word> words = WordSplitter::Split(c.line);
  // Must stop the test on a mismatch, as the loop would otherwise index past the expected lists.
  ASSERT_EQ(words.size(), c.texts.size()) << c.line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].text, c.texts[i]) << c.line << " word " << i;
    EXPECT_EQ(words[i].quoted, c.quoted[i]) << c.line << " word " << i;
  }
}

// A # starts a comment only as the first character after any blanks; later it belongs to a word,
// as #Player needs. A quote inside a bare word is plain text.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordSplitterCases,
    testing::Values(
        SplitCase{"", {}, {}}, SplitCase{"   \t ", {}, {}}, SplitCase{"# a comment", {}, {}},
        SplitCase{"   # indented comment", {}, {}},
        SplitCase{"frames 10 0.02", {"frames", "10", "0.02"}, {false, false, false}},
        SplitCase{"  get   #Player\tactive  ", {"get", "#Player", "active"}, {false, false, false}},
        SplitCase{"prefs set-string Name \"two words\"",
                  {"prefs", "set-string", "Name", "two words"},
                  {false, false, false, true}},
        SplitCase{"x \"\"", {"x", ""}, {false, true}},
        SplitCase{R"(x "say \"hi\" \\ now")", {"x", R"(say "hi" \ now)"}, {false, true}},
        SplitCase{R"(x "one\ntwo")", {"x", "one\ntwo"}, {false, true}},
        SplitCase{"x \"a # b\" #c", {"x", "a # b", "#c"}, {false, true, false}},
        SplitCase{"it's a\"b", {"it's", "a\"b"}, {false, false}},
        SplitCase{"line\r", {"line"}, {false}}));

TEST(WordSplitter, KeepsTheRawFormOfEachWordForEchoing) {
  const std::vector<Word> words = WordSplitter::Split("get  \"Main Camera/Cam\"   position");
  EXPECT_EQ(words[1].raw, "\"Main Camera/Cam\"");
  // Quotes survive but runs of blanks shrink to one. The second index is exclusive: 1, 2 gives
  // word 1 alone.
  EXPECT_EQ(WordSplitter::JoinRaw(words, 0), "get \"Main Camera/Cam\" position");
  EXPECT_EQ(WordSplitter::JoinRaw(words, 1, 2), "\"Main Camera/Cam\"");
}

TEST(WordSplitter, RefusesBrokenQuotesWithAMessage) {
  // In turn: no closing quote, text straight after one, and a last quote that is escaped and so
  // closes nothing.
  for (const char* line : {"x \"open", "x \"a\"b", "x \"ends with backslash\\\""}) {
    EXPECT_THROW(WordSplitter::Split(line), CommandError) << line;
  }
  try {
    WordSplitter::Split("say \"abc");
    FAIL();
  } catch (const CommandError& e) {
    EXPECT_STREQ(e.what(), "a quoted word has no closing quote");
  }
}

}  // namespace
}  // namespace driver
