/*
 * Answers which route groups need a scenery object by scanning the level table and mapping the
 * row's objects to a group through kRouteSlots. Nothing is cached, so a call walks all the levels
 * again.
 */
#include "content/level/scenery/SceneryPlan.h"

#include <algorithm>

#include "content/RouteSlots.h"
#include "game/level/LevelTable.h"

namespace content::scenery {
namespace {

int GroupOf(game::LevelTable::Object objects) {
  for (const RouteSlot& slot : kRouteSlots)
    if (slot.objects == objects) return slot.group;
  // Zero stands for no route, and GroupsShowing drops it, so no slot may use group 0.
  return 0;
}

}  // namespace

std::vector<int> SceneryPlan::GroupsShowing(Field field) {
  std::vector<int> groups;
  for (int level = game::LevelTable::kFirstLevel; level <= game::LevelTable::kLastLevel; ++level) {
    // Level numbers without a row are skipped, so the table may have gaps.
    const game::LevelTable::Row* row = game::LevelTable::Find(level);
    if (!row || std::find(row->signs.begin(), row->signs.end(), field) == row->signs.end())
      continue;
    const int group = GroupOf(row->group);
    if (group && std::find(groups.begin(), groups.end(), group) == groups.end())
      groups.push_back(group);
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

bool SceneryPlan::TreesShown(int group) {
  for (Field trees : {&game::LevelManger::GreenTrees, &game::LevelManger::SnowTrees}) {
    const std::vector<int> shown = GroupsShowing(trees);
    if (std::find(shown.begin(), shown.end(), group) != shown.end()) return true;
  }
  return false;
}

}  // namespace content::scenery
