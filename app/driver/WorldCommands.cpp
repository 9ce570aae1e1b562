// The outside world: network, config, config-status, ads, hints. These settings are
// the script's and hold across later starts.
#include <cmath>
#include <cstdint>

#include "app/driver/AdControls.h"
#include "app/driver/CommandError.h"
#include "app/driver/CommandTable.h"
#include "app/driver/Session.h"

namespace driver {

// Argument numbers count the placeholders and alternatives, not the fixed words: in "ads ready
// CLASS yes|no", 0 is CLASS and 1 is yes|no. Choice gives the position among the alternatives, so
// 0 means the first one, on or yes. The entries added with true return a Query; the others return
// nullopt.
void AddWorldCommands(CommandTable& t) {
  t.Add("network on|off", false, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.world().SetNetwork(a.Choice(0) == 0, c.session.runOrNull());
    return std::nullopt;
  });
  t.Add("hints on|off", false, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.world().SetHints(a.Choice(0) == 0);
    return std::nullopt;
  });
  t.Add("config FILE", false, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.world().ServeConfig(a.Text(0));
    return std::nullopt;
  });
  t.Add("config off", false, [](Context& c, const Args&) -> std::optional<Query> {
    c.session.world().StopConfig();
    return std::nullopt;
  });
  t.Add("config registrations", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{a.Echo(), std::to_string(c.session.world().ConfigRegistrations())};
  });
  t.Add("config-status CODE", false, [](Context& c, const Args& a) -> std::optional<Query> {
    const int code = a.Whole(0);
    // A final answer: after a 1xx status the client waits for another one.
    if (code < 200 || code > 599)
      throw CommandError("CODE must be an HTTP status, 200 to 599, not " + a.At(0).raw);
    // Reached only with a status in range: 200 and 599 pass, 199 and 600 throw and leave the
    // earlier setting as it was.
    c.session.world().SetConfigStatus(code);
    return std::nullopt;
  });
  t.Add("ads fill SERVICE ready|fail|pending", false,
        [](Context&, const Args& a) -> std::optional<Query> {
          AdControls::SetFill(a.Text(0), a.Text(1));
          return std::nullopt;
        });
  t.Add("ads service SERVICE ready|fail|pending LATENCY FILLRATE SEED", false,
        [](Context&, const Args& a) -> std::optional<Query> {
          // Read as a double because the upper bound, 2^32 - 1, does not fit a signed 32-bit int,
          // while a double holds each whole number up to it exactly. The floor test refuses 1.5,
          // and NaN too, since NaN equals nothing. The cast below needs these checks: converting a
          // double outside the target's range is undefined.
          const double seed = a.Number(4);
          if (seed < 0 || seed > 4294967295.0 || seed != std::floor(seed))
            throw CommandError("SEED must be a whole number from 0 to 4294967295, not " +
                               a.At(4).raw);
          AdControls::SetService(a.Text(0), a.Text(1), a.NumberWithin(2, 0, 3600),
                                 a.NumberWithin(3, 0, 1),
                                 static_cast<std::uint32_t>(seed));
          return std::nullopt;
        });
  t.Add("ads ready CLASS yes|no", false, [](Context& c, const Args& a) -> std::optional<Query> {
    const bool ready = a.Choice(1) == 0;
    AdControls::SetReady(c.session.run(), a.Text(0), ready);
    return std::nullopt;
  });
  t.Add("ads shown", true, [](Context& c, const Args& a) -> std::optional<Query> {
    // Shown takes no run, so run() is called for its effect alone and its result is dropped.
    c.session.run();
    return Query{a.Echo(), std::to_string(AdControls::Shown())};
  });
}

}  // namespace driver
