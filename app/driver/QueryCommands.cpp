// Inspection: get, static, value, focus, guidance, offroad, screenshot.
#include "app/driver/CommandError.h"
#include "app/driver/CommandTable.h"
#include "app/driver/Numbers.h"
#include "app/driver/PropertyReader.h"
#include "app/driver/Session.h"
#include "app/driver/Targets.h"
#include "platform/ui/Navigator.h"

namespace driver {
namespace {

// The kinds whose printed text is the whole value. Value turns away a field of any other kind.
bool IsPlain(engine::FieldKind k) {
  return k == engine::FieldKind::Int || k == engine::FieldKind::Float ||
         k == engine::FieldKind::Bool || k == engine::FieldKind::Text;
}

// Resolve may pick an inactive object too, so a property can be read before its object is switched
// on. The third argument is null when the script gives no ARG.
std::optional<Query> Get(Context& c, const Args& a) {
  engine::GameObject& g = Targets(c.session.run()).Resolve(a.Text(0), Reach::LiveOrInactive);
  return Query{a.Echo(), PropertyReader::Read(g, a.Text(1), a.Has(2) ? &a.At(2) : nullptr)};
}

std::optional<Query> Static(Context& c, const Args& a) {
  auto [cls, name] = Targets::SplitMember(a.Text(0));
  // Looked up by the whole CLASS.FIELD text. The class is looked at only after a miss, to tell a
  // wrong class from a wrong field in the message.
  const engine::StaticInfo* s = engine::TypeRegistry::FindStatic(a.Text(0));
  if (!s) {
    Targets::Class(cls);
    throw CommandError(cls + " has no class-wide field " + name);
  }
  c.session.run();  // class-wide fields belong to a run
  const std::string v = s->print();
  return Query{a.Echo(), s->kind == engine::FieldKind::Text ? Quote(v) : v};
}

// The class, the field and its kind are checked before the run is asked for, so a misspelt name is
// reported even when no run has begun. Only Text is quoted; the other plain kinds go out as
// printed.
std::optional<Query> Value(Context& c, const Args& a) {
  auto [cls, name] = Targets::SplitMember(a.Text(0));
  const engine::FieldInfo* f = Targets::Class(cls).FindField(name);
  if (!f) throw CommandError(cls + " has no field " + name);
  if (!IsPlain(f->kind)) {
    throw CommandError(cls + "." + name + " is not a plain value: name what it holds as @" + cls +
                       "." + name);
  }
  engine::Component& owner = Targets(c.session.run()).Component(cls, Reach::LiveOrInactive);
  const std::string v = f->print(owner);
  return Query{a.Echo(), f->kind == engine::FieldKind::Text ? Quote(v) : v};
}

// A plain field of the level's live route guide, as it printed after the last frame; empty when
// no level is being played.
std::optional<std::string> GuideField(Context& c, const char* name) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("RouteGuide");
  const engine::FieldInfo* field = type ? type->FindField(name) : nullptr;
  if (!field) return std::nullopt;
  engine::Component* guide = Targets(c.session.run()).FindComponent(*type, Reach::LiveOnly);
  if (!guide) return std::nullopt;
  return field->print(*guide);
}

std::optional<Query> Guidance(Context& c, const Args& a) {
  const std::optional<std::string> goal = GuideField(c, "goal");
  // No live guide and an empty goal give the same answer, so a script can ask between levels
  // without an error.
  if (!goal || goal->empty()) return Query{a.Echo(), "none"};
  // Goal and distance share one value: a goal printed as Depot with goalMetres 40 gives "Depot
  // 40".
  return Query{a.Echo(), *goal + " " + GuideField(c, "goalMetres").value_or("0")};
}

// Unlike guidance, this fails without a live guide, since a made-up number would look like a real
// reading.
std::optional<Query> Offroad(Context& c, const Args& a) {
  const std::optional<std::string> metres = GuideField(c, "offroad");
  if (!metres) throw CommandError("offroad needs a level being played: no live RouteGuide");
  double v = 0;
  ParseNumber(*metres, v);
  return Query{a.Echo(), FormatRounded(v)};
}

}  // namespace

// The flag is true for the commands that return a Query and false for screenshot, which returns
// nothing to compare.
void AddQueryCommands(CommandTable& t) {
  t.Add("get TARGET PROPERTY [ARG]", true, Get);
  t.Add("static CLASS.FIELD", true, Static);
  t.Add("value CLASS.FIELD", true, Value);
  t.Add("focus", true, [](Context& c, const Args& a) -> std::optional<Query> {
    const ui::Navigator* nav = ui::Navigator::Of(c.session.run());
    // A run without a navigator and a navigator with nothing focused both read as "none".
    const engine::GameObject* f = nav ? nav->focused() : nullptr;
    return Query{a.Echo(), f ? f->name : "none"};
  });
  t.Add("guidance", true, Guidance);
  t.Add("offroad", true, Offroad);
  t.Add("screenshot FILE", false, [](Context& c, const Args& a) -> std::optional<Query> {
    if (!c.session.frontend()) {
      throw CommandError("screenshot needs a window: run the script without --headless");
    }
    // Called for its throw: before the first start there is no run to take a picture of.
    c.session.run();
    c.session.frontend()->Screenshot(a.Text(0));
    return std::nullopt;
  });
}

}  // namespace driver
