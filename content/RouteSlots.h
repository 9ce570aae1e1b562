/*
 * Maps a route group number to the fields of game::LevelManger that belong to it, as data instead
 * of a switch. Each row holds pointers to members, not objects, so it can be read without a
 * director and needs one only when a field is reached. A user finds the row by its group and
 * applies its pointers to a LevelManger instance.
 */
#pragma once
// Where each route group's objects go in the level director: its object group, start and
// revive points.
#include "game/level/LevelManger.h"

namespace content {

// With a director d and the row of group 21, d.*row.start is d.LevelPosition21. The objects and
// start pointers have the same type, so swapping them in a row still compiles; check their order
// by eye.
struct RouteSlot {
  int group;
  game::LevelManger::ObjectRef game::LevelManger::*objects;
  game::LevelManger::ObjectRef game::LevelManger::*start;
  game::LevelManger::ObjectList game::LevelManger::*picks;
};

// The groups are the ones RouteLoader::IsRouteGroup accepts, and the two must change together.
// Numbers jump from 8 to 21, so a group is not an index: group 8 sits at index 7 and group 21 at
// index 8. Look rows up by their group field.
inline constexpr RouteSlot kRouteSlots[] = {
    {1, &game::LevelManger::Level1Objects, &game::LevelManger::levelPositionOne, &game::LevelManger::Level1PickPositions},
    {2, &game::LevelManger::Level2Objects, &game::LevelManger::levelPositionTwo, &game::LevelManger::Level2PickPositions},
    {3, &game::LevelManger::Level3Objects, &game::LevelManger::levelPositionThree, &game::LevelManger::Level3PickPositions},
    {4, &game::LevelManger::Level4Objects, &game::LevelManger::levelPositionFour, &game::LevelManger::Level4PickPositions},
    {5, &game::LevelManger::Level5Objects, &game::LevelManger::levelPositionFive, &game::LevelManger::Level5PickPositions},
    {6, &game::LevelManger::Level6Objects, &game::LevelManger::levelPositionSix, &game::LevelManger::Level6PickPositions},
    {7, &game::LevelManger::Level7Objects, &game::LevelManger::levelPositionSeven, &game::LevelManger::Level7PickPositions},
    {8, &game::LevelManger::Level8Objects, &game::LevelManger::levelPositionEight, &game::LevelManger::Level8PickPositions},
    {21, &game::LevelManger::Level21Objects, &game::LevelManger::LevelPosition21, &game::LevelManger::Level21PickPositions},
    {22, &game::LevelManger::Level22Objects, &game::LevelManger::LevelPosition22, &game::LevelManger::Level22PickPositions},
    {23, &game::LevelManger::Level23Objects, &game::LevelManger::LevelPosition23, &game::LevelManger::Level23PickPositions},
    {24, &game::LevelManger::Level24Objects, &game::LevelManger::LevelPosition24, &game::LevelManger::Level24PickPositions},
    {25, &game::LevelManger::Level25Objects, &game::LevelManger::LevelPosition25, &game::LevelManger::Level25PickPositions},
    {26, &game::LevelManger::Level26Objects, &game::LevelManger::LevelPosition26, &game::LevelManger::Level26PickPositions},
    {27, &game::LevelManger::Level27Objects, &game::LevelManger::LevelPosition27, &game::LevelManger::Level27PickPositions},
    // The director's field for route 28's start is named LevelPosition37.
    {28, &game::LevelManger::Level28Objects, &game::LevelManger::LevelPosition37, &game::LevelManger::Level28PickPositions},
    {29, &game::LevelManger::Level29Objects, &game::LevelManger::LevelPosition29, &game::LevelManger::Level29PickPositions},
    {30, &game::LevelManger::Level30Objects, &game::LevelManger::LevelPosition30, &game::LevelManger::Level30PickPositions},
};

}  // namespace content
