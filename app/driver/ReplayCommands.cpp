// What a recorded session replays with: seed, web hold, web answer, web fail,
// ads panels, prefs clear, and the checks it ends with: clock, frame,
// expect-near.
#include <cmath>
#include <stdexcept>

#include "app/driver/CommandError.h"
#include "app/driver/CommandTable.h"
#include "app/driver/Numbers.h"
#include "app/driver/Session.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/net/Answers.h"
#include "platform/net/HttpTexts.h"

namespace driver {
namespace {

// The "=" that parts the query from its value: the first one not in quotes.
std::size_t EqualsAt(const Args& a) {
  // The index counts from the first argument, not from the start of the line; callers add
  // a.first() to reach into a.words(). A quoted "=" is skipped, so text may contain one.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a.At(i).quoted && a.Text(i) == "=") return i;
  }
  return std::string::npos;
}

// Word by word: numbers within the tolerance, anything else the same text.
bool NearlyMatch(std::string_view got, std::string_view expected, double tolerance) {
  // Split into words first, so a value of several numbers is compared part by part. A different
  // number of words is a mismatch.
  const std::vector<Word> a = WordSplitter::Split(got), b = WordSplitter::Split(expected);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    double x = 0, y = 0;
    // The tolerance applies only when both words are unquoted numbers; otherwise the texts must be
    // equal.
    if (!a[i].quoted && !b[i].quoted && ParseNumber(a[i].text, x) && ParseNumber(b[i].text, y)) {
      // The slack covers binary rounding: 1.1 - 1 comes out slightly above 0.1, yet must pass with
      // a tolerance of 0.1.
      if (std::abs(x - y) > tolerance + 1e-9) return false;
    } else if (a[i].text != b[i].text) {
      return false;
    }
  }
  return true;
}

std::optional<Query> ExpectNear(Context& c, const Args& a) {
  const double tolerance = a.Number(0);
  if (tolerance < 0) throw CommandError("TOLERANCE must not be negative, not " + a.At(0).raw);
  const std::size_t eq = EqualsAt(a);
  // Argument 0 is the tolerance, so an "=" at index 1 leaves no command, and one at the end leaves
  // no value.
  if (eq == std::string::npos || eq <= 1 || eq + 1 == a.size()) {
    throw CommandError("usage: expect-near TOLERANCE COMMAND... = VALUE");
  }
  const auto& words = a.words();
  // With first() at 1, "expect-near 0.5 clock = 12" has its "=" at argument 2: the query is word
  // 2, clock, and the expected text starts at word 4.
  const std::vector<Word> query(words.begin() + a.first() + 1, words.begin() + a.first() + eq);
  const std::string expected = WordSplitter::JoinRaw(words, a.first() + eq + 1);
  // Tested before running, so a command that changes the game is refused without having taken
  // effect.
  if (!c.commands.IsQuery(query)) {
    throw CommandError("expect-near needs a query, and " + query.front().raw + " is not one");
  }
  const std::optional<Query> got = c.commands.Run(c, query);
  if (!got || !NearlyMatch(got->value, expected, tolerance)) {
    throw CommandError("expected " + expected + " within " + a.At(0).raw + ", got " +
                       (got ? got->value : std::string()));
  }
  return std::nullopt;
}

// Shared by web answer and web fail. An invalid_argument from the answer store becomes the script
// line's own error.
void Answer(const Args& a, net::Result result, int status, std::string error, std::string text,
            std::string etag = {}) {
  const int number = a.Whole(0);
  try {
    net::Answers::Answer(number, result, status, std::move(error), std::move(text),
                         std::move(etag));
  } catch (const std::invalid_argument& e) {
    throw CommandError(e.what());
  }
}

// The shortest text that reads back as the same double.
std::string Exact(double v) {
  char buf[32];
  // 17 significant digits bring back any finite double exactly: 0.1 prints as 0.10000000000000001.
  // The longest such text, 24 characters, fits the buffer.
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

}  // namespace

void AddReplayCommands(CommandTable& t) {
  t.Add("seed ticks N", false, [](Context& c, const Args& a) -> std::optional<Query> {
    // Read as a double so that range and wholeness are tested before the cast: -1, 2.5 and
    // 4294967296 are all refused instead of being changed by it.
    double n = a.Number(0);
    if (n < 0 || n > 4294967295.0 || n != std::floor(n))
      throw CommandError("N must be a whole number from 0 to 4294967295, not " + a.At(0).raw);
    // Start copies the base into the new engine, so a run already going keeps its own.
    c.session.SetTickBase(static_cast<std::uint32_t>(n));
    return std::nullopt;
  });
  t.Add("screen WIDTH HEIGHT", false, [](Context& c, const Args& a) -> std::optional<Query> {
    const int width = a.Whole(0), height = a.Whole(1);
    if (width < 160 || height < 120 || width > 16384 || height > 16384)
      throw CommandError("the screen must be from 160x120 to 16384x16384 pixels, not " +
                         a.At(0).raw + "x" + a.At(1).raw);
    // Read only while there is no window, since a frontend's own size holds over it.
    c.session.SetHeadlessScreen(ScreenSize{width, height, 1.0f});
    return std::nullopt;
  });
  t.Add("web hold", false, [](Context&, const Args&) -> std::optional<Query> {
    net::Answers::SetHeld(true);
    return std::nullopt;
  });
  t.Add("web answer N STATUS TEXT [ETAG]", false, [](Context&, const Args& a) -> std::optional<Query> {
    const int status = a.Whole(1);
    if (status < 200 || status > 599)
      throw CommandError("STATUS must be an HTTP status, 200 to 599, not " + a.At(1).raw);
    // From 400 up the answer is a protocol error with its status line as the error text, so 404
    // fails while 302 counts as a success. TEXT is passed on either way.
    const bool error = status >= 400;
    Answer(a, error ? net::Result::ProtocolError : net::Result::Success, status,
           error ? net::HttpTexts::StatusLine(status) : std::string(), a.Text(2),
           a.Has(3) ? a.Text(3) : std::string());
    return std::nullopt;
  });
  t.Add("web fail N ERROR", false, [](Context&, const Args& a) -> std::optional<Query> {
    // Status 0, as no HTTP response was received at all.
    Answer(a, net::Result::ConnectionError, 0, a.Text(1), {});
    return std::nullopt;
  });
  t.Add("ads panels on|off", false, [](Context&, const Args& a) -> std::optional<Query> {
    ads::SimulatedNetwork::Get().SetPanels(a.Choice(0) == 0);
    return std::nullopt;
  });
  t.Add("prefs clear", false, [](Context& c, const Args&) -> std::optional<Query> {
    // Acts on the session's store, which outlives runs, so it works before the first start too.
    c.session.prefs().DeleteAll();
    return std::nullopt;
  });
  t.Add("clock", true, [](Context& c, const Args& a) -> std::optional<Query> {
    // Printed in full, so that a recorded time can be compared without rounding of its own.
    return Query{a.Echo(), Exact(c.session.run().time())};
  });
  t.Add("frame", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{a.Echo(), std::to_string(c.session.run().frameCount())};
  });
  t.Add("expect-near TOLERANCE COMMAND... = VALUE", false, ExpectNear);
}

}  // namespace driver
