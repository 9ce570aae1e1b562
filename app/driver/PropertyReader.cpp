/*
 * Answers a script's question about one property of an object as a line of text. A table, built on
 * first use, pairs each property name with the function that reads it. Some readers ask the object
 * directly, while others go through a component class's name table. The lookup checks that an
 * argument is given exactly when the property wants one, so the readers can rely on it, and
 * problems come back as CommandError.
 */
#include "app/driver/PropertyReader.h"

#include <functional>
#include <vector>

#include "app/driver/CommandError.h"
#include "app/driver/Numbers.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace driver {
namespace {

std::string Bool(bool b) {
  return b ? "true" : "false";
}

// A property that is a field of an engine component on the object, read through
// that class's name table.
struct FieldProperty {
  const char* property;
  const char* cls;
  const char* field;
  // Whether the value is free text, to be printed in quotes with its line breaks escaped.
  bool quoted;
};

constexpr FieldProperty kFieldProperties[] = {
    {"text", "Text", "text", true},
    {"interactable", "Button", "interactable", false},
    {"sprite", "Image", "sprite", false},
    {"volume", "AudioSource", "volume", false},
    {"kinematic", "Rigidbody", "isKinematic", false},
};

std::string ReadField(engine::GameObject& g, const FieldProperty& p) {
  engine::Component* c = g.GetComponentByName(p.cls);
  if (!c) throw CommandError(g.name + " has no " + p.cls + " component");
  // The class is asked for its field by name at run time, so a name in the table above that the
  // class does not list shows up only when a script reads it.
  const engine::FieldInfo* f = c->Type().FindField(p.field);
  if (!f) throw CommandError(std::string("the ") + p.cls + " class lists no field " + p.field);
  const std::string v = f->print(*c);
  return p.quoted ? Quote(v) : v;
}

std::string Material(engine::GameObject& g, const Word& arg) {
  int i = 0;
  // Negative numbers are refused before the cast to an unsigned size below, which would turn them
  // into huge ones.
  if (!ParseWhole(arg.text, i) || i < 0) {
    throw CommandError("I must be a whole number from 0, not " + arg.raw);
  }
  auto* r = g.GetComponent<render::MeshRenderer>();
  if (!r) throw CommandError(g.name + " has no MeshRenderer component");
  // With two materials, 0 and 1 are valid and 2 is refused; an empty slot within the range reads
  // as "none".
  if (static_cast<std::size_t>(i) >= r->materials.size()) {
    throw CommandError(g.name + " has " + std::to_string(r->materials.size()) + " materials, no " +
                       std::to_string(i));
  }
  const auto& m = r->materials[static_cast<std::size_t>(i)];
  return m ? m->name : "none";
}

std::string Enabled(engine::GameObject& g, const Word& arg) {
  engine::Component* c = g.GetComponentByName(arg.text);
  if (!c) throw CommandError(g.name + " has no " + arg.raw + " component");
  return Bool(c->enabled());
}

struct Property {
  std::string name;
  // Also decides whether read gets a Word: when this is nullptr the Word pointer is null too, and
  // otherwise it can be dereferenced.
  const char* arg;  // the argument's name, or nullptr for none
  std::function<std::string(engine::GameObject&, const Word*)> read;
};

const std::vector<Property>& Properties() {
  static const std::vector<Property> table = [] {
    std::vector<Property> t = {
        {"active", nullptr,
         [](engine::GameObject& g, const Word*) { return Bool(g.activeSelf()); }},
        {"active-in-hierarchy", nullptr,
         [](engine::GameObject& g, const Word*) { return Bool(g.activeInHierarchy()); }},
        {"position", nullptr,
         [](engine::GameObject& g, const Word*) { return FormatTriple(g.transform().position()); }},
        {"rotation", nullptr,
         [](engine::GameObject& g, const Word*) {
           return FormatAngles(g.transform().eulerAngles());
         }},
        {"material", "I", [](engine::GameObject& g, const Word* w) { return Material(g, *w); }},
        {"enabled", "CLASS", [](engine::GameObject& g, const Word* w) { return Enabled(g, *w); }},
    };
    for (const FieldProperty& p : kFieldProperties) {
      // Capturing by reference is sound because p refers to an element of kFieldProperties, which
      // lives as long as the program, and not to a copy local to the loop.
      t.push_back({p.property, nullptr,
                   [&p](engine::GameObject& g, const Word*) { return ReadField(g, p); }});
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string PropertyReader::Read(engine::GameObject& object, std::string_view property,
                            const Word* arg) {
  for (const Property& p : Properties()) {
    if (p.name != property) continue;
    // For material without an index the message reads "material needs I: get TARGET material I".
    if (p.arg && !arg)
      throw CommandError(p.name + " needs " + p.arg + ": get TARGET " + p.name + " " + p.arg);
    if (!p.arg && arg) throw CommandError(p.name + " takes nothing after it");
    return p.read(object, arg);
  }
  // Reached only when no name matched; the names are listed in table order, separated by commas.
  std::string known;
  for (const Property& p : Properties()) known += (known.empty() ? "" : ", ") + p.name;
  throw CommandError("unknown property " + std::string(property) + " (one of " + known + ")");
}

}  // namespace driver
