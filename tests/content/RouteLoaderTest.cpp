// The route files: a fault in any field is refused with the file and field named,
// and the shipped routes cover every level with the stations its level switches on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/RouteCatalog.h"
#include "content/RouteLoader.h"
#include "content/StationSets.h"
#include "game/level/LevelTable.h"

namespace content {
namespace {

// Built from __FILE__, so the fixtures are found beside this source whatever the working
// directory, as long as the path the compiler was given still resolves at run time.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

// Reads the whole file into one string through its stream buffer. A file that can't be opened
// gives an empty string, so the trouble shows up in the tests that parse it.
std::string Minimal() {
  std::ifstream in(kFixtures / "minimal.json");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RouteLoader, ReadsTheMinimalRoute) {
  const Route r = RouteLoader::Parse("minimal.json", Minimal());
  EXPECT_EQ(r.group, 2);
  // The sizes are asserted, not just expected, because the lines below index picks[2] and
  // stations[0], which would be out of range in a shorter list.
  ASSERT_EQ(r.checkpoints.size(), 3u);
  ASSERT_EQ(r.picks.size(), 3u);
  EXPECT_FLOAT_EQ(r.picks[2].yaw, 10.0f);
  ASSERT_EQ(r.stations.size(), 1u);
  EXPECT_EQ(r.stations[0].gaugeAhead.at(0).step, 2);
  EXPECT_TRUE(r.stations[0].stopAhead.has_value());
  EXPECT_FALSE(r.stop.has_value());
  EXPECT_FALSE(r.advance.has_value());
  EXPECT_EQ(r.atmosphere.at(0).kind, "tunnel");
}

struct Fault {
  // An array of operations applied to a fresh copy of the fixture, so no entry sees the changes of
  // another and their order in the table is free.
  const char* patch;     // a JSON patch applied to the minimal route
  const char* message;   // what the loader must say
};

// Many entries lean on what the fixture holds. Removing one of three picks leaves "2 pick
// positions for 3 checkpoints"; three stations appended to its single one make the last
// stations[3]; setting gauge[0].step to 2 collides with the station's gaugeAhead step, which is
// already 2; and adding a stop clashes with the station's stopAhead. A change to minimal.json can
// therefore call for changes here.
const Fault kFaults[] = {
    {R"([{"op":"remove","path":"/delivery"}])", "minimal.json: delivery: missing"},
    {R"([{"op":"replace","path":"/group","value":"2"}])", "minimal.json: group: must be a whole number"},
    {R"([{"op":"replace","path":"/group","value":9}])", "minimal.json: group: 9 is not a route group"},
    {R"([{"op":"remove","path":"/checkpoints/2"}])",
     "minimal.json: checkpoints: must hold at least 3 entries, not 2"},
    {R"([{"op":"remove","path":"/picks/1"}])",
     "minimal.json: picks: holds 2 pick positions for 3 checkpoints"},
    {R"([{"op":"replace","path":"/checkpoints/1/position","value":[0,2,5]}])",
     "minimal.json: checkpoints[1]: is not past checkpoints[0] along the road"},
    {R"([{"op":"replace","path":"/stations/0/set","value":"Lvl7Gasoline"}])",
     "minimal.json: stations[0].set: unknown station set \"Lvl7Gasoline\""},
    {R"([{"op":"add","path":"/stations/-","value":{"set":"Lvl8Gasoline","zone":{"position":[0,0,0],"size":[1,1,1]},"exit":{"position":[0,0,0],"yaw":0},"marker":[0,0,0]}},
        {"op":"add","path":"/stations/-","value":{"set":"Lvl34Gasoline","zone":{"position":[0,0,0],"size":[1,1,1]},"exit":{"position":[0,0,0],"yaw":0},"marker":[0,0,0]}},
        {"op":"add","path":"/stations/-","value":{"set":"Lvl32Gasoline","zone":{"position":[0,0,0],"size":[1,1,1]},"exit":{"position":[0,0,0],"yaw":0},"marker":[0,0,0]}}])",
     "minimal.json: stations[3].set: a second station of the \"FillPetrolLvl34\" variant"},
    {R"([{"op":"replace","path":"/road/points/1/2","value":1e300}])",
     "minimal.json: road.points[1][2]: must be a finite number within 1e6"},
    {R"([{"op":"replace","path":"/start/yaw","value":true}])", "minimal.json: start.yaw: must be a number"},
    {R"([{"op":"replace","path":"/picks/0/position","value":[1,2]}])",
     "minimal.json: picks[0].position: must be an array of 3 numbers"},
    {R"([{"op":"replace","path":"/failZones/0/size/1","value":0}])",
     "minimal.json: failZones[0].size[1]: must be above zero"},
    {R"([{"op":"replace","path":"/failObjects","value":[]}])",
     "minimal.json: failObjects: must hold at least 1 entries, not 0"},
    {R"([{"op":"replace","path":"/gauge/0/step","value":6}])", "minimal.json: gauge[0].step: must be 1 to 5"},
    {R"([{"op":"replace","path":"/gauge/0/step","value":2}])",
     "minimal.json: stations[0].gaugeAhead[0].step: step 2 is used twice"},
    {R"([{"op":"add","path":"/stop","value":{"position":[0,0,0],"size":[1,1,1]}}])",
     "minimal.json: stations[0].stopAhead: the route already has its stop zone"},
    {R"([{"op":"replace","path":"/delivery/position","value":[0,2,50]}])",
     "minimal.json: delivery: does not hold the road's last point"},
    {R"([{"op":"replace","path":"/atmosphere/0/kind","value":"cave"}])",
     "minimal.json: atmosphere[0].kind: unknown kind \"cave\""},
    {R"([{"op":"add","path":"/checkpoint","value":1}])", "minimal.json: checkpoint: unknown field"},
    {R"([{"op":"replace","path":"/road","value":[]}])", "minimal.json: road: must be an object"},
};

TEST(RouteLoader, RefusesEachFaultNamingFileAndField) {
  const nlohmann::json base = nlohmann::json::parse(Minimal());
  for (const Fault& f : kFaults) {
    // patch() returns a changed copy and leaves base as it was. Dumping it to text again sends
    // each fault through the same entry point as a real file.
    const std::string text = base.patch(nlohmann::json::parse(f.patch)).dump();
    try {
      RouteLoader::Parse("minimal.json", text);
      // Reached only if Parse returned. The failure isn't fatal, so the remaining faults are still
      // tried.
      ADD_FAILURE() << "accepted: " << f.patch;
    } catch (const RouteError& e) {
      // The wanted message may stand anywhere within what() here, whereas the folder test below
      // compares the whole text.
      EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos)
          << "said \"" << e.what() << "\", wanted \"" << f.message << "\"";
    }
  }
}

TEST(RouteLoader, RefusesTextThatIsNotJson) {
  // Cut short, and a number no double holds.
  for (const char* text : {"{\"group\": 1,", "{\"group\": 1e999}"}) {
    // The two texts fail differently inside the JSON library, one as a syntax error and one as a
    // number out of range. Both must surface as RouteError, since another exception type would
    // escape this catch and end the test.
    try {
      RouteLoader::Parse("broken.json", text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const RouteError& e) {
      // rfind with position 0 can match only at the start, so a result of 0 means that what()
      // begins with this prefix; the library's own wording after it is left open.
      EXPECT_EQ(std::string(e.what()).rfind("broken.json: not valid JSON: ", 0), 0u) << e.what();
    }
  }
}

TEST(RouteLoader, RefusesTwoFilesOfOneGroup) {
  try {
    RouteLoader::LoadFolder(kFixtures / "folder");
    ADD_FAILURE() << "accepted two routes of group 2";
  } catch (const RouteError& e) {
    // The exact text fixes the order too: a.json has to be taken before b.json, so that the later
    // file is the one refused.
    EXPECT_STREQ(e.what(), "b.json: group: 2 is also the group of a.json");
  }
}

// Compares two sets of station names per level, one derived from the level table's fuelSets
// through kStationSets, the other from the route itself. Being sets, they ignore order and
// repeats.
TEST(RouteCatalog, EveryLevelHasARouteWithTheStationsItsLevelSwitchesOn) {
  ASSERT_EQ(RouteCatalog::All().size(), 18u);
  for (int level = game::LevelTable::kFirstLevel; level <= game::LevelTable::kLastLevel; ++level) {
    const Route* route = RouteCatalog::ForLevel(level);
    // Fatal, as route is dereferenced from here on.
    ASSERT_NE(route, nullptr) << "level " << level;
    std::set<std::string> wanted, have;
    for (auto set : game::LevelTable::Find(level)->fuelSets)
      for (const StationSet& s : kStationSets)
        if (set && s.member == set) wanted.insert(std::string(s.name));
    for (const Station& s : route->stations) have.insert(s.set);
    EXPECT_EQ(have, wanted) << "level " << level << ", " << route->file;
    if (route->stations.empty()) {
      EXPECT_FALSE(route->stop.has_value()) << route->file << ": no station, yet a stop zone";
    }
    const auto line = RouteCatalog::CentreLine(level);
    ASSERT_TRUE(line.has_value());
    // The centre line must hold more points than the road list it belongs to, so handing back the
    // bare road points would fail.
    EXPECT_GT(line->size(), route->road.size());
  }
  // A level without a route gives null, not a neighbouring level's route.
  EXPECT_EQ(RouteCatalog::ForLevel(31), nullptr);
}

}  // namespace
}  // namespace content
