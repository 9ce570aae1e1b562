#pragma once
// The autopilot's routes: each level's road from the content's route data.
#include "app/driver/Route.h"

driver::RouteSource LevelRoutes();
