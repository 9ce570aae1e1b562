#pragma once
// Plays the real game headless through the scripted driver, from the main menu to a level of
// choice with a truck of choice, for the level tests.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/LevelRoutes.h"
#include "app/driver/ScriptRunner.h"
#include "app/driver/Session.h"
#include "game/menus/LevelSelection.h"

namespace levels {

// The truck kind each level is played with, in turn: level N with truck ((N - 1) mod 4) + 1.
inline int TruckFor(int level) { return (level - 1) % 4 + 1; }

// The free first cargo item of each truck's cargo screen, in truck order.
inline constexpr const char* kFirstItem[] = {"ClickGasCylinder", "ClickDumperGasCylinder",
                                             "ClickScaniaGasCylinder", "ClickOil"};

inline const char* GroupButton(int level) {
  return level <= 10 ? "ClickMud" : level <= 20 ? "ClickForest" : "ClickCity";
}

// The lines that open the game on a fresh install where level's button is unlocked and every
// truck is owned, choose truck in the garage, press the level's button and wait for the level
// scene's cargo screen.
inline std::string OpenLevel(int level, int truck) {
  std::ostringstream s;
  s << "network off\n";
  if (level > 1)
    s << "prefs set Level" << game::LevelSelection::UnlockedByLevel(level - 2) << " 1\n";
  for (int owned = 1; owned <= 3; ++owned) s << "prefs set Car" << owned << " 1\n";
  s << "start\n"
       "until-scene LevelScene 10\n"
       "press SceneManager.onPlayClick\n"
       "until-scene Garage 5\n"
       "frames 2\n"
       "press gerragecontrol.Clickcar" << truck << "\n"
       "press gerragecontrol.next\n"
       "until-scene LevelSelection 5\n"
       "frames 2\n"
       "press LevelSelection." << GroupButton(level) << "\n"
       "press LevelSelection.Level" << level << "\n"
       "until-scene Testing 10\n"
       "frames 5\n";
  return s.str();
}

struct Played {
  int status = 0;
  std::string output;
};

// Runs script in a fresh session whose autopilot follows routes.
inline Played Play(const std::string& script, driver::RouteSource routes = LevelRoutes()) {
  driver::Session::Options options;
  options.fresh = true;
  options.network = false;
  options.routes = std::move(routes);
  driver::Session session(std::move(options));
  std::ostringstream out;
  driver::ScriptRunner runner(session, out);
  std::istringstream in(script);
  Played p;
  p.status = runner.Run(in);
  p.output = out.str();
  return p;
}

}  // namespace levels
