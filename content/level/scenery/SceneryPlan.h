#pragma once
// Which routes each scenery object of the level director is ever seen on, read from the level
// table: a sign family or tree group is dressed only along the routes of the levels that switch
// it on, so no mesh is made that no level shows.
#include <vector>

#include "game/level/LevelManger.h"

namespace content::scenery {

class SceneryPlan {
 public:
  using Field = game::LevelManger::ObjectRef game::LevelManger::*;

  // The route groups of the levels that switch field on, each once, in ascending order.
  static std::vector<int> GroupsShowing(Field field);
  // Whether a level switches on a tree group on the route of group.
  static bool TreesShown(int group);
};

}  // namespace content::scenery
