/*
 * Finds the route data for a level. A level leads to its row in the level table, the row's object
 * group to a route slot, and the slot's group to a route loaded from the folder. The routes are
 * loaded once and kept, so the pointers handed out stay valid while the program runs.
 */
#include "content/RouteCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

#include "content/RoadPath.h"
#include "content/RouteLine.h"
#include "content/RouteLoader.h"
#include "content/RouteSlots.h"
#include "content/StationSets.h"
#include "game/level/LevelTable.h"

#ifndef TRELVANE_ROUTES_SOURCE_DIR
#define TRELVANE_ROUTES_SOURCE_DIR "content/routes"
#endif

namespace content {
namespace {

constexpr float kCentreLineSpacing = RouteLine::kSpacing;

std::filesystem::path ExecutableFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  // readlink writes no terminating zero, so the string is built from the returned length.
  if (n <= 0) return {};
  return std::filesystem::path(std::string(buf, static_cast<std::size_t>(n))).parent_path();
}

}  // namespace

std::filesystem::path RouteCatalog::Folder() {
  if (const char* env = std::getenv("TRELVANE_ROUTES_DIR"); env && *env) return env;
  // With the error code, a folder that cannot be checked counts as absent instead of throwing.
  std::error_code ec;
  const std::filesystem::path beside = ExecutableFolder() / "routes";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return TRELVANE_ROUTES_SOURCE_DIR;
}

const std::vector<Route>& RouteCatalog::All() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const std::vector<Route> routes = RouteLoader::LoadFolder(Folder());
  return routes;
}

const Route* RouteCatalog::ForGroup(int group) {
  for (const Route& r : All())
    if (r.group == group) return &r;
  return nullptr;
}

int RouteCatalog::GroupOfLevel(int level) {
  const game::LevelTable::Row* row = game::LevelTable::Find(level);
  if (!row) return 0;
  for (const RouteSlot& slot : kRouteSlots)
    if (slot.objects == row->group) return slot.group;
  return 0;
}

const Route* RouteCatalog::ForLevel(int level) {
  const int group = GroupOfLevel(level);
  // Group 0 means no route.
  return group ? ForGroup(group) : nullptr;
}

bool RouteCatalog::StationOpen(int level, const Station& station) {
  const game::LevelTable::Row* row = game::LevelTable::Find(level);
  const StationSet* set = FindStationSet(station.set);
  // An unknown level or station set counts as closed.
  if (!row || !set) return false;
  return std::find(row->fuelSets.begin(), row->fuelSets.end(), set->member) != row->fuelSets.end();
}

std::optional<std::vector<engine::Vec3>> RouteCatalog::CentreLine(int level) {
  const Route* r = ForLevel(level);
  if (!r) return std::nullopt;
  // Every station's fuel bay reaches past the centre line, so the line runs through it.
  return RoadPath::Sample(r->road, kCentreLineSpacing);
}

}  // namespace content
