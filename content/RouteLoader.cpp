/*
 * Turns route JSON into checked Route values, or throws RouteError at the first fault. LoadFolder
 * calls LoadFile for each file, which hands the text to Parse; Parse walks the tree through a
 * Reader, whose methods check a value before returning it. Callers pass along the path to the
 * field so that a fault can name it. Some checks span several fields, so order matters: the road
 * is read before the checkpoints and delivery measured against it, and the route's own gauge and
 * stop before those of its stations.
 */
#include "content/RouteLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/StationSets.h"

namespace content {
namespace {

using Json = nlohmann::json;

// The range message in ReadGauge spells out "1 to 5", so it has to change together with this.
constexpr int kGaugeSteps = 5;
// The message for an unknown kind in Parse lists these names again; keep the two in step.
constexpr std::string_view kAtmosphereKinds[] = {"tunnel", "forest"};

// Walks one file's tree; every fault names the file and the path to the field.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  // Being noreturn, it lets the checks below use a value straight after the test, with no else
  // branch. An empty path stands for the whole file and is left out of the message.
  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw RouteError(file_ + ": " + (path.empty() ? "" : path + ": ") + what);
  }

  // The object at path; checks that it has no field outside allowed.
  const Json& Object(const Json& j, const std::string& path,
                     std::initializer_list<std::string_view> allowed) const {
    if (!j.is_object()) Fail(path, "must be an object");
    // Without this check a misspelt optional field would look the same as one left out, and its
    // content would be dropped silently.
    for (const auto& [key, value] : j.items()) {
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        Fail(Join(path, key), "unknown field");
    }
    return j;
  }
  // Expects obj to have passed Object already; otherwise a value of the wrong type would be
  // reported as a missing field.
  const Json& Field(const Json& obj, const std::string& path, std::string_view name) const {
    auto it = obj.find(name);
    if (it == obj.end()) Fail(Join(path, name), "missing");
    return *it;
  }
  // Null means the field is absent. A field written as JSON null counts as present and then fails
  // the type check of whoever reads it. The pointer leads into the parsed tree, so it must not
  // outlive it.
  const Json* Optional(const Json& obj, std::string_view name) const {
    auto it = obj.find(name);
    return it == obj.end() ? nullptr : &*it;
  }

  float Number(const Json& j, const std::string& path) const {
    if (!j.is_number()) Fail(path, "must be a number");
    // Checked as a double first, so that an oversized value is rejected before it is narrowed to
    // float.
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::abs(v) > 1e6) Fail(path, "must be a finite number within 1e6");
    return static_cast<float>(v);
  }
  int Integer(const Json& j, const std::string& path) const {
    // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and fails.
    if (!j.is_number_integer()) Fail(path, "must be a whole number");
    return j.get<int>();
  }
  std::string Text(const Json& j, const std::string& path) const {
    if (!j.is_string()) Fail(path, "must be a string");
    return j.get<std::string>();
  }
  const Json& Array(const Json& j, const std::string& path, std::size_t least) const {
    if (!j.is_array()) Fail(path, "must be an array");
    if (j.size() < least)
      Fail(path, "must hold at least " + std::to_string(least) + " entries, not " +
                     std::to_string(j.size()));
    return j;
  }
  engine::Vec3 Vec3(const Json& j, const std::string& path) const {
    if (!j.is_array() || j.size() != 3) Fail(path, "must be an array of 3 numbers");
    // Braced values are evaluated left to right, so the first bad component is the one reported.
    return {Number(j[0], path + "[0]"), Number(j[1], path + "[1]"), Number(j[2], path + "[2]")};
  }
  Pose ReadPose(const Json& j, const std::string& path) const {
    Object(j, path, {"position", "yaw"});
    return {Vec3(Field(j, path, "position"), Join(path, "position")),
            Number(Field(j, path, "yaw"), Join(path, "yaw"))};
  }
  Box ReadBox(const Json& j, const std::string& path,
              std::initializer_list<std::string_view> allowed = {"position", "size"}) const {
    Object(j, path, allowed);
    Box b{Vec3(Field(j, path, "position"), Join(path, "position")),
          Vec3(Field(j, path, "size"), Join(path, "size"))};
    // Sizes are full extents around the position, as Contains reads them; a zero size would leave
    // a box with no volume.
    for (int i = 0; i < 3; ++i)
      if (b.size[i] <= 0) Fail(Join(path, "size") + "[" + std::to_string(i) + "]", "must be above zero");
    return b;
  }
  std::vector<Box> Boxes(const Json& obj, const std::string& path, std::string_view name,
                         std::size_t least) const {
    std::vector<Box> out;
    const Json* j = Optional(obj, name);
    if (!j) {
      // A least above zero also makes the field itself required. With least 1, an absent field is
      // "missing" and an empty array fails in Array; with least 0 both give an empty list.
      if (least > 0) Fail(Join(path, name), "missing");
      return out;
    }
    const std::string at = Join(path, name);
    Array(*j, at, least);
    for (std::size_t i = 0; i < j->size(); ++i) out.push_back(ReadBox((*j)[i], Index(at, i)));
    return out;
  }
  // Takes no path: the name serves as the whole path in messages, so this suits only fields at the
  // root.
  std::vector<engine::Vec3> Points(const Json& obj, std::string_view name) const {
    std::vector<engine::Vec3> out;
    if (const Json* j = Optional(obj, name)) {
      Array(*j, std::string(name), 0);
      for (std::size_t i = 0; i < j->size(); ++i) out.push_back(Vec3((*j)[i], Index(std::string(name), i)));
    }
    return out;
  }

  static std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
  }
  static std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
  }

 private:
  std::string file_;
};

// Distance along the polyline to the point of it nearest p (in the ground plane).
float ArcLength(const std::vector<engine::Vec3>& line, const engine::Vec3& p) {
  // Of equally near points the first along the line is kept. For a road (0, 0), (0, 100), (100,
  // 100) in x and z and p at (50, 95), the first leg is 50 away and the second 5, so the result is
  // 100 + 0.5 * 100 = 150.
  float best = INFINITY, bestArc = 0, arc = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const engine::Vec2 a{line[i].x, line[i].z}, b{line[i + 1].x, line[i + 1].z}, q{p.x, p.z};
    const engine::Vec2 ab = b - a;
    const float len = glm::length(ab);
    const float t = len > 0 ? std::clamp(glm::dot(q - a, ab) / (len * len), 0.0f, 1.0f) : 0.0f;
    const float d = glm::length(a + t * ab - q);
    if (d < best) {
      best = d;
      bestArc = arc + t * len;
    }
    arc += len;
  }
  return bestArc;
}

// Faces count as inside, and height is tested too: a box at y = 0 with size 4 holds heights from
// -2 to 2.
bool Contains(const Box& b, const engine::Vec3& p) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[i] - b.position[i]) > b.size[i] / 2) return false;
  return true;
}

// Gauge zones: each {"step": 1..5, "position", "size"}; a step is used once per route.
void ReadGauge(const Reader& r, const Json& j, const std::string& path, std::set<int>& steps,
               std::vector<GaugeZone>& out) {
  r.Array(j, path, 0);
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string at = Reader::Index(path, i);
    GaugeZone g;
    // Reading the box first also proves that the entry is an object with known fields, which the
    // lookup of "step" needs.
    g.zone = r.ReadBox(j[i], at, {"step", "position", "size"});
    g.step = r.Integer(r.Field(j[i], at, "step"), Reader::Join(at, "step"));
    if (g.step < 1 || g.step > kGaugeSteps) r.Fail(Reader::Join(at, "step"), "must be 1 to 5");
    // The caller passes the same set for the route's gauge and every station's gaugeAhead, so a
    // step used in one list is refused in another. Gaps are allowed: steps 2 and 5 alone pass.
    if (!steps.insert(g.step).second)
      r.Fail(Reader::Join(at, "step"), "step " + std::to_string(g.step) + " is used twice");
    out.push_back(g);
  }
  std::sort(out.begin(), out.end(), [](const GaugeZone& a, const GaugeZone& b) { return a.step < b.step; });
}

}  // namespace

bool RouteLoader::IsRouteGroup(int group) {
  return (group >= 1 && group <= 8) || (group >= 21 && group <= 30);
}

Route RouteLoader::Parse(std::string_view file, std::string_view text) {
  Reader r(file);
  Json root;
  // Only the parsing is guarded; it turns the library's exception into a RouteError that carries
  // the file name.
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {  // bad syntax, or a number out of range
    r.Fail("", std::string("not valid JSON: ") + e.what());
  }
  r.Object(root, "",
           {"group", "road", "start", "checkpoints", "picks", "gauge", "stop", "stations",
            "failObjects", "failZones", "delivery", "advance", "atmosphere", "arrows", "markers"});

  Route route;
  route.file = std::string(file);
  route.group = r.Integer(r.Field(root, "", "group"), "group");
  if (!IsRouteGroup(route.group))
    r.Fail("group", std::to_string(route.group) + " is not a route group (1 to 8, 21 to 30)");

  const Json& road = r.Object(r.Field(root, "", "road"), "road", {"width", "points"});
  route.roadWidth = r.Number(r.Field(road, "road", "width"), "road.width");
  if (route.roadWidth <= 0) r.Fail("road.width", "must be above zero");
  // Two points make at least one segment for ArcLength, and let the delivery check call back() on
  // the road.
  const Json& points = r.Array(r.Field(road, "road", "points"), "road.points", 2);
  for (std::size_t i = 0; i < points.size(); ++i)
    route.road.push_back(r.Vec3(points[i], Reader::Index("road.points", i)));

  route.start = r.ReadPose(r.Field(root, "", "start"), "start");

  const Json& checkpoints = r.Array(r.Field(root, "", "checkpoints"), "checkpoints", 3);
  // Below any arc length, so a first checkpoint at arc 0 passes and the message's i - 1 is never
  // formed for i = 0.
  float lastArc = -1;
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    const std::string at = Reader::Index("checkpoints", i);
    route.checkpoints.push_back(r.ReadBox(checkpoints[i], at));
    const float arc = ArcLength(route.road, route.checkpoints.back().position);
    // Equal counts as a fault too: on a road 100 long, two checkpoints beyond its end both measure
    // 100, and the second is refused.
    if (arc <= lastArc) r.Fail(at, "is not past checkpoints[" + std::to_string(i - 1) + "] along the road");
    lastArc = arc;
  }
  // No minimum here, so that a short list gets the message below, which gives both counts.
  const Json& picks = r.Array(r.Field(root, "", "picks"), "picks", 0);
  if (picks.size() != checkpoints.size())
    r.Fail("picks", "holds " + std::to_string(picks.size()) + " pick positions for " +
                        std::to_string(checkpoints.size()) + " checkpoints");
  for (std::size_t i = 0; i < picks.size(); ++i)
    route.picks.push_back(r.ReadPose(picks[i], Reader::Index("picks", i)));

  // Lives for the whole parse, so that it spans the route's gauge and all its stations.
  std::set<int> steps;
  if (const Json* g = r.Optional(root, "gauge")) ReadGauge(r, *g, "gauge", steps, route.gauge);
  if (const Json* s = r.Optional(root, "stop")) route.stop = r.ReadBox(*s, "stop");

  if (const Json* stations = r.Optional(root, "stations")) {
    r.Array(*stations, "stations", 0);
    std::set<int> variants;
    for (std::size_t i = 0; i < stations->size(); ++i) {
      const std::string at = Reader::Index("stations", i);
      const Json& s = r.Object((*stations)[i], at,
                               {"set", "zone", "exit", "marker", "gaugeAhead", "stopAhead"});
      Station st;
      st.set = r.Text(r.Field(s, at, "set"), Reader::Join(at, "set"));
      const StationSet* set = FindStationSet(st.set);
      if (!set) r.Fail(Reader::Join(at, "set"), "unknown station set \"" + st.set + "\"");
      // Sets can share a variant: Lvl1Gasoline and Lvl2Gasoline are both generic, so one route
      // cannot have both.
      if (!variants.insert(set->variant).second)
        r.Fail(Reader::Join(at, "set"), "a second station of the \"" + std::string(set->zoneTag) +
                                            "\" variant on one route");
      st.zone = r.ReadBox(r.Field(s, at, "zone"), Reader::Join(at, "zone"));
      st.exit = r.ReadPose(r.Field(s, at, "exit"), Reader::Join(at, "exit"));
      st.marker = r.Vec3(r.Field(s, at, "marker"), Reader::Join(at, "marker"));
      if (const Json* g = r.Optional(s, "gaugeAhead"))
        ReadGauge(r, *g, Reader::Join(at, "gaugeAhead"), steps, st.gaugeAhead);
      if (const Json* stop = r.Optional(s, "stopAhead")) {
        // Works because the route's own stop was read before the stations.
        if (route.stop) r.Fail(Reader::Join(at, "stopAhead"), "the route already has its stop zone");
        st.stopAhead = r.ReadBox(*stop, Reader::Join(at, "stopAhead"));
      }
      route.stations.push_back(std::move(st));
    }
  }

  route.failObjects = r.Boxes(root, "", "failObjects", 1);
  route.failZones = r.Boxes(root, "", "failZones", 0);
  route.delivery = r.ReadBox(r.Field(root, "", "delivery"), "delivery");
  // The road's last point must lie within the box in height as well as on the ground.
  if (!Contains(route.delivery, route.road.back()))
    r.Fail("delivery", "does not hold the road's last point, where the drive ends");
  if (const Json* a = r.Optional(root, "advance")) route.advance = r.ReadBox(*a, "advance");

  if (const Json* atmo = r.Optional(root, "atmosphere")) {
    r.Array(*atmo, "atmosphere", 0);
    for (std::size_t i = 0; i < atmo->size(); ++i) {
      const std::string at = Reader::Index("atmosphere", i);
      Atmosphere zone;
      zone.zone = r.ReadBox((*atmo)[i], at, {"kind", "position", "size"});
      zone.kind = r.Text(r.Field((*atmo)[i], at, "kind"), Reader::Join(at, "kind"));
      if (std::find(std::begin(kAtmosphereKinds), std::end(kAtmosphereKinds), zone.kind) ==
          std::end(kAtmosphereKinds))
        r.Fail(Reader::Join(at, "kind"), "unknown kind \"" + zone.kind + "\" (tunnel, forest)");
      route.atmosphere.push_back(std::move(zone));
    }
  }
  route.arrows = r.Points(root, "arrows");
  route.markers = r.Points(root, "markers");
  return route;
}

Route RouteLoader::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RouteError(path.string() + ": cannot be read");
  // An empty file yields an empty string here, which Parse then rejects as invalid JSON.
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(path.filename().string(), text.str());
}

std::vector<Route> RouteLoader::LoadFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a missing folder ends in a
  // RouteError like other faults.
  if (!std::filesystem::is_directory(folder, ec))
    throw RouteError(folder.string() + ": no such route folder");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the blame for a duplicate group repeatable. If
  // a.json and b.json both hold group 3, b.json is always the one reported.
  std::sort(files.begin(), files.end());
  std::vector<Route> routes;
  for (const auto& file : files) {
    Route r = LoadFile(file);
    for (const Route& other : routes)
      if (other.group == r.group)
        throw RouteError(r.file + ": group: " + std::to_string(r.group) + " is also the group of " +
                         other.file);
    routes.push_back(std::move(r));
  }
  // Name order is not group order: route10.json sorts before route2.json.
  std::sort(routes.begin(), routes.end(), [](const Route& a, const Route& b) { return a.group < b.group; });
  return routes;
}

}  // namespace content
