/*
 * Checks the command line parser through the fields it fills, its error texts and the help text.
 * Parse clears the error first, so an empty string after a call means the arguments were accepted.
 * One test gives many options at once, one gives a single fault per case, and the last feeds the
 * option table's own names back to the parser.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

CommandLine Parse(const std::vector<std::string>& args, std::string& error) {
  error.clear();
  return ParseCommandLine(args, error);
}

// With all the options on one line, one that took too many or too few arguments would upset those
// after it.
TEST(CommandLine, ReadsEachOption) {
  std::string error;
  const CommandLine cl =
      Parse({"--headless", "--size", "900x700", "--fps", "0", "--data-dir", "d", "--fresh",
             "--network", "off", "--config-url", "http://x/game", "--seconds", "1.5", "--script",
             "-", "--screenshot", "s.png", "--after", "2", "--verbose", "-h"},
            error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(cl.headless && cl.fresh && cl.verbose && cl.help);
  EXPECT_EQ(cl.width, 900);
  EXPECT_EQ(cl.height, 700);
  EXPECT_EQ(cl.fps, 0);
  EXPECT_EQ(cl.dataDir, "d");
  // The optional tells an explicit "off" from an option that was not given.
  EXPECT_EQ(cl.network, std::optional<bool>(false));
  EXPECT_EQ(cl.configUrl, "http://x/game");
  EXPECT_EQ(cl.seconds, 1.5);
  EXPECT_EQ(cl.script, "-");
  EXPECT_EQ(cl.screenshot, "s.png");
  EXPECT_EQ(cl.after, 2);
}

TEST(CommandLine, NamesWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The texts are compared whole, so rewording a message means changing its row. "-1" and "-2"
  // must be read as values, not as unknown options.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--size"}, "--size needs a value (WxH)"},
      {{"--size", "100x100"}, "--size takes WIDTHxHEIGHT of at least 160x120, not 100x100"},
      {{"--network", "maybe"}, "--network takes on or off, not maybe"},
      {{"--fps", "-1"}, "--fps takes a whole number of frames per second (0 for no cap), not -1"},
      {{"--seconds", "soon"}, "--seconds takes a number of seconds, not soon"},
      {{"--after", "-2"}, "--after takes a number of seconds, not -2"},
  };
  for (const Case& c : cases) {
    std::string error;
    Parse(c.args, error);
    EXPECT_EQ(error, c.error) << c.args.front();
  }
}

// The help is made from the option table: every option is in it, with its
// value, and every option it lists is one the parser reads.
TEST(CommandLine, HelpListsEveryOptionWithItsDefault) {
  const std::string help = Usage();
  EXPECT_EQ(help.rfind("usage: trelvane [OPTION]...\n", 0), 0u);
  for (const std::string& name : OptionNames()) {
    // The newline and indent tie the match to the start of an entry, not to a mention in another's
    // description.
    const std::size_t at = help.find("\n  " + name);
    ASSERT_NE(at, std::string::npos) << name;
    std::string error;
    std::vector<std::string> args{name};
    // Flags go in alone; the others get "1" unless their form refuses it. A new flag, or an option
    // that cannot take "1", needs its own case here.
    if (name != "--headless" && name != "--fresh" && name != "--verbose" && name != "--help") {
      args.push_back(name == "--size" ? "640x360" : name == "--network" ? "on" : "1");
    }
    Parse(args, error);
    EXPECT_EQ(error, "") << name;
    // Each entry says what it does when it is not given, but for the one-off actions.
    const std::size_t next = help.find("\n  --", at + 1);
    // For the last entry `next` is npos, and substr then simply runs to the end of the help.
    const std::string entry = help.substr(at, next - at);
    if (name != "--help" && name != "--screenshot") {
      EXPECT_NE(entry.find("(default: "), std::string::npos) << entry;
    }
  }
  EXPECT_NE(help.find("--help, -h"), std::string::npos);
}

}  // namespace
