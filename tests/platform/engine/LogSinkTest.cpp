/*
 * Checks a log sink that keeps each line in memory and can also copy it to a file and to stderr.
 * The tests write lines and compare them exactly in the places they should reach, including empty
 * and padded lines and ones with quotes or non-ASCII letters. Memory and file receive lines of any
 * level, while stderr can be limited to a lowest level. A file that cannot be opened must not stop
 * the sink: it says so and goes on in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
using Lines = std::vector<std::string>;

// Lines that a sink must keep letter for letter.
const Lines kExactLines = {"305",        "Ads Chalu 1111111111111", "",
                           "  padded  ", "name==>Truck \"X\"",      "ünïcödé"};

TEST(LogSink, KeepsExactLinesInMemory) {
  LogSink log;
  for (const std::string& line : kExactLines) log.Write(line);
  EXPECT_EQ(log.lines(), kExactLines);
  EXPECT_TRUE(log.Contains("305"));
  // True because an empty line was written, not because an empty text is part of any line.
  EXPECT_TRUE(log.Contains(""));
  EXPECT_FALSE(log.Contains("30"));  // whole lines only
  EXPECT_FALSE(log.Contains("Ads Chalu"));
  log.Clear();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(log.Contains("305"));
}

TEST(LogSink, TakeNewReturnsEachLineOnce) {
  LogSink log;
  log.Write("a");
  log.Write("b");
  EXPECT_EQ(log.TakeNew(), (Lines{"a", "b"}));
  EXPECT_EQ(log.TakeNew(), Lines{});
  log.Write("c");
  EXPECT_EQ(log.TakeNew(), Lines{"c"});
  EXPECT_EQ(log.lines(), (Lines{"a", "b", "c"}));  // taking does not forget
  // Clearing must also reset what counts as taken. Three lines were taken by now, so a position
  // left at 3 would hide "d", the first line of the emptied list.
  log.Clear();
  log.Write("d");
  EXPECT_EQ(log.TakeNew(), Lines{"d"});
}

TEST(LogSink, AppendsExactLinesToTheFileAndMakesItsFolder) {
  TempFolder dir;
  // Neither folder exists yet, so the sink has to create both levels.
  const auto file = dir / "deep/er/run.log";
  {
    LogSink log({.toStderr = false, .file = file});
    for (const std::string& line : kExactLines) log.Write(line);
    // Each line is in the file as soon as it is written.
    EXPECT_EQ(ReadFile(file),
              "305\nAds Chalu 1111111111111\n\n  padded  \nname==>Truck \"X\"\nünïcödé\n");
  }
  LogSink again({.toStderr = false, .file = file});
  again.Write("next run");
  // The second sink appends to the file but does not read the earlier lines into memory.
  EXPECT_EQ(again.lines(), Lines{"next run"});
  EXPECT_EQ(ReadFile(file).substr(ReadFile(file).size() - 9), "next run\n");
  // With position 0, rfind can match only at the start, so this asks whether the file still begins
  // with "305".
  EXPECT_EQ(ReadFile(file).rfind("305\n", 0), 0u);  // the earlier run's lines stay
}

TEST(LogSink, WritesExactLinesToStderrOnlyWhenAsked) {
  // Capturing starts before the sinks exist, so anything they print while being set up would be
  // caught as well.
  testing::internal::CaptureStderr();
  LogSink loud({.toStderr = true, .file = {}});
  loud.Write("Token Success!");
  loud.Write("");
  LogSink quiet;
  quiet.Write("not shown");
  // The second newline is the empty line; the default sink adds nothing.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Token Success!\n\n");
}

// A player's terminal shows what went wrong; the file keeps every line.
TEST(LogSink, TheTerminalCanShowOnlyWarningsAndErrors) {
  TempFolder dir;
  const auto file = dir / "run.log";
  testing::internal::CaptureStderr();
  // stderrFrom is the lowest level shown on the terminal. A line written without a level ranks
  // below Warning, so it reaches the file and memory but not stderr.
  LogSink log({.toStderr = true, .stderrFrom = LogLevel::Warning, .file = file});
  log.Write("Ads Chalu 1111111111111");
  log.Write("The ad did not finish due to an error.", LogLevel::Warning);
  log.Write("The configuration answer is not JSON", LogLevel::Error);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "The ad did not finish due to an error.\nThe configuration answer is not JSON\n");
  EXPECT_EQ(ReadFile(file),
            "Ads Chalu 1111111111111\nThe ad did not finish due to an error.\n"
            "The configuration answer is not JSON\n");
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(LogSink, SaysSoWhenTheFileCannotBeWritten) {
  TempFolder dir;
  // A regular file in the folder's place makes creating the folder fail for any user, which
  // removing permissions would not do for root.
  WriteFile(dir / "afile", "x");
  const auto file = dir / "afile/run.log";  // its folder would be a regular file
  testing::internal::CaptureStderr();
  // The failure is reported during construction, so the capture has to be running already. The
  // report goes to stderr although toStderr is off, and it is kept as the first line in memory.
  LogSink log({.toStderr = false, .file = file});
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(log.lines().size(), 1u);
  // The reason in brackets comes from the system, so only the text before it is compared.
  EXPECT_EQ(log.lines()[0].rfind("Log: cannot write the log file " + file.string() + " (", 0), 0u)
      << log.lines()[0];
  EXPECT_EQ(said, log.lines()[0] + "\n");
  log.Write("still kept");
  EXPECT_TRUE(log.Contains("still kept"));
}

}  // namespace
}  // namespace engine
