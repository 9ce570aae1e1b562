/*
 * Holds the process-wide table of component types and converts values to and from text. Add files
 * each TypeInfo under its name and its statics under their qualified names, and the finders return
 * pointers into those same tables, or nullptr. The registry owns none of them, so registered
 * TypeInfos must outlive their use.
 */
#include "Names.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct Registry {
  std::vector<TypeInfo*> all;
  std::map<std::string, TypeInfo*, std::less<>> byName;
  std::map<std::string, const StaticInfo*, std::less<>> statics;
};

// Types register during static initialization, from other source files too; a function-local
// static is built on first use, whatever their order.
Registry& Reg() {
  static Registry r;
  return r;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view n) const {
  for (auto& h : handlers)
    if (h.name == n) return &h;
  return nullptr;
}

void TypeRegistry::Add(TypeInfo* info) {
  Registry& r = Reg();
  r.all.push_back(info);
  // Lookups by name find the first class registered under it.
  r.byName.emplace(info->name, info);
  // These pointers aim into info->statics, so that vector must not grow or move after
  // registration. A repeated name keeps its first entry.
  for (auto& s : info->statics) r.statics.emplace(s.name, &s);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& m = Reg().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const StaticInfo* TypeRegistry::FindStatic(std::string_view qualifiedName) {
  auto& m = Reg().statics;
  auto it = m.find(qualifiedName);
  return it == m.end() ? nullptr : it->second;
}

const std::vector<TypeInfo*>& TypeRegistry::All() { return Reg().all; }

namespace names {

std::string PrintFloat(double v) {
  if (std::isnan(v)) return "nan";
  if (std::fabs(v) < 5e-7) v = 0.0;  // no "-0" or "1e-09" for what is plainly zero
  char buf[64];
  // Six significant digits, as a number is read on screen, without trailing zeros.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// A killed object whose memory is not yet freed also prints as "none".
std::string PrintObject(const Object* o) {
  if (!o || !o->alive()) return "none";
  return o->ObjectName();
}

bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  // from_chars rejects a leading plus sign, so "+5" needs this to parse as 5.
  if (s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be used: "12a" fails, though out already holds 12.
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(std::string_view s, double& out) {
  if (s.empty()) return false;
  // strtod needs a terminating null, which a string_view does not promise.
  std::string copy(s);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  // Overflow such as "1e999" gives infinity and is refused, as is "nan"; out is overwritten even
  // then.
  return end == copy.c_str() + copy.size() && std::isfinite(out);
}

}  // namespace names
}  // namespace engine
