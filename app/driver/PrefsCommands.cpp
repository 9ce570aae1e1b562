// The saved settings: prefs set, set-string, get, get-string. They reach the
// script's one store, so they work before the first start too.
#include "app/driver/CommandTable.h"
#include "app/driver/Numbers.h"
#include "app/driver/Session.h"

namespace driver {

void AddPrefsCommands(CommandTable& t) {
  t.Add("prefs set KEY INT", false, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.prefs().SetInt(a.Text(0), a.Whole(1));
    return std::nullopt;
  });
  t.Add("prefs set-string KEY TEXT", false, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.prefs().SetString(a.Text(0), a.Text(1));
    return std::nullopt;
  });
  t.Add("prefs get KEY", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{"prefs " + a.At(0).raw, std::to_string(c.session.prefs().GetInt(a.Text(0), 0))};
  });
  t.Add("prefs get-string KEY", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{"prefs " + a.At(0).raw, Quote(c.session.prefs().GetString(a.Text(0), ""))};
  });
}

}  // namespace driver
