#pragma once
// Reads and checks the route files of the level scene. Every fault names the
// file and the field: "route03.json: checkpoints[1].size[2]: must be above zero".
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/RouteData.h"

namespace content {

class RouteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RouteLoader {
 public:
  // The groups that have a route: 1 to 8 and 21 to 30.
  static bool IsRouteGroup(int group);
  // Parses and checks one route; file is the name used in messages. Throws RouteError.
  static Route Parse(std::string_view file, std::string_view text);
  // Reads one file. Throws RouteError.
  static Route LoadFile(const std::filesystem::path& path);
  // Reads every *.json of folder, sorted by group; each group at most once. Throws RouteError.
  static std::vector<Route> LoadFolder(const std::filesystem::path& folder);
};

}  // namespace content
