/*
 * Turns services and fill modes into names and back. Value to name indexes a table by the enum's
 * number; name to value searches the same table.
 */
#include "platform/ads/Service.h"

namespace ads {
namespace {

struct ServiceNames {
  Service service;
  std::string_view name;
  std::string_view title;
};
// Rows must keep the order of Service, whose value is the index.
constexpr ServiceNames kServices[] = {
    {Service::AdMob, "admob", "AdMob"},
    {Service::AdX, "adx", "AdX"},
    {Service::Audience, "audience", "Audience Network"},
    {Service::Vistra, "vistra", "Vistra"},
};

struct FillNames {
  FillMode mode;
  std::string_view name;
};
// Same rule: row order follows FillMode.
constexpr FillNames kFills[] = {
    {FillMode::Ready, "ready"}, {FillMode::Fail, "fail"}, {FillMode::Pending, "pending"}};

}  // namespace

std::string_view ServiceName(Service s) {
  return kServices[static_cast<int>(s)].name;
}
std::string_view ServiceTitle(Service s) {
  return kServices[static_cast<int>(s)].title;
}

// The match is exact: "admob" is found, "AdMob" gives nullopt.
std::optional<Service> ParseService(std::string_view name) {
  for (const auto& s : kServices)
    if (s.name == name) return s.service;
  return std::nullopt;
}

std::string_view FillModeName(FillMode m) {
  return kFills[static_cast<int>(m)].name;
}

std::optional<FillMode> ParseFillMode(std::string_view name) {
  for (const auto& f : kFills)
    if (f.name == name) return f.mode;
  return std::nullopt;
}

Service ServiceOfAdmobUnit(std::string_view unitId) {
  // Emptiness is tested first because front() needs a character; an empty id counts as AdMob.
  return !unitId.empty() && unitId.front() == '/' ? Service::AdX : Service::AdMob;
}

}  // namespace ads
