/*
 * Supplies a level's centre line as a driver route, or nullopt when the catalogue has none.
 */
#include "app/LevelRoutes.h"

#include "content/RouteCatalog.h"

driver::RouteSource LevelRoutes() {
  return [](int level) -> std::optional<driver::Route> {
    auto line = content::RouteCatalog::CentreLine(level);
    if (!line) return std::nullopt;
    return driver::Route{std::move(*line)};
  };
}
