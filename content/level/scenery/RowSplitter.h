#pragma once
// Runs a grid's rows on a few threads at once, for the map's pure per-point work (heights and
// paint), which the level's load would otherwise wait for on one core. Each row is handed to
// exactly one call, so the results are the same as one thread's, whatever the split.
#include <functional>

namespace content::scenery {

class RowSplitter {
 public:
  // Calls row(j) for every j in [0, rows), from up to kThreads threads; returns when all are done.
  static void Run(int rows, const std::function<void(int)>& row);

  static constexpr int kThreads = 4;
};

}  // namespace content::scenery
