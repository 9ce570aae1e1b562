#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// The ad services as the simulated network tells them apart. AdMob and AdX
// both come through the AdMob SDK; an AdX (Ad Manager) unit is a path that
// starts with '/', an AdMob unit is not.
enum class Service { AdMob, AdX, Audience, Vistra };
inline constexpr int kServiceCount = 4;

// How the loads of a service started from now on end: filled (after the
// service's latency), failed, or never (until told per ad).
enum class FillMode { Ready, Fail, Pending };

// "admob", "adx", "audience", "vistra".
std::string_view ServiceName(Service s);
std::optional<Service> ParseService(std::string_view name);
// "AdMob", "AdX", "Audience Network", "Vistra", as a panel shows them.
std::string_view ServiceTitle(Service s);
std::string_view FillModeName(FillMode m);
std::optional<FillMode> ParseFillMode(std::string_view name);

// The service of an AdMob SDK ad unit.
Service ServiceOfAdmobUnit(std::string_view unitId);

}  // namespace ads
