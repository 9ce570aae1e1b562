// The saved settings: prefs set, set-string, get, get-string. They reach the
// script's one store, so they work before the first start too.
#include "app/driver/CommandError.h"
#include "app/driver/CommandTable.h"
#include "app/driver/Numbers.h"
#include "app/driver/Session.h"

namespace driver {
namespace {

// The store refuses such keys too; the script hears why at once.
std::string Key(const Args& a) {
  const std::string key = a.Text(0);
  if (!engine::PrefsStore::IsUsableKey(key)) {
    throw CommandError("the key \"" + engine::PrefsStore::Printable(key) +
                       "\" holds a control character");
  }
  return key;
}

}  // namespace

void AddPrefsCommands(CommandTable& t) {
  t.Add("prefs set KEY INT", false, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.prefs().SetInt(Key(a), a.Whole(1));
    return std::nullopt;
  });
  t.Add("prefs set-string KEY TEXT", false, [](Context& c, const Args& a) -> std::optional<Query> {
    c.session.prefs().SetString(Key(a), a.Text(1));
    return std::nullopt;
  });
  t.Add("prefs get KEY", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{"prefs " + a.At(0).raw, std::to_string(c.session.prefs().GetInt(Key(a), 0))};
  });
  t.Add("prefs get-string KEY", true, [](Context& c, const Args& a) -> std::optional<Query> {
    return Query{"prefs " + a.At(0).raw, Quote(c.session.prefs().GetString(Key(a), ""))};
  });
}

}  // namespace driver
