#pragma once
// The route files of the level scene, read once per run from the route folder.
#include <filesystem>
#include <optional>
#include <vector>

#include "content/RouteData.h"

namespace content {

class RouteCatalog {
 public:
  // The folder read: $TRELVANE_ROUTES_DIR when set, else "routes" beside the
  // executable when present, else the source tree's content/routes.
  static std::filesystem::path Folder();
  // Every route, by group; loaded on first use. Throws RouteError on a faulty file.
  static const std::vector<Route>& All();
  static const Route* ForGroup(int group);
  // The route that level (1 to 30) drives, through the level table's object group.
  static const Route* ForLevel(int level);
  // The group whose objects level switches on; 0 outside 1 to 30.
  static int GroupOfLevel(int level);
  // Whether level switches on the fuel-station set that station belongs to.
  static bool StationOpen(int level, const Station& station);
  // The road's centre line from the start to the delivery zone, densely sampled (it runs
  // through every station's fuel bay); for the scripted driver's autopilot; none for a level
  // without route data.
  static std::optional<std::vector<engine::Vec3>> CentreLine(int level);
};

}  // namespace content
