#include "content/level/scenery/RowSplitter.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace content::scenery {

void RowSplitter::Run(int rows, const std::function<void(int)>& row) {
#ifdef __EMSCRIPTEN__  // no threads in the page
  for (int j = 0; j < rows; ++j) row(j);
#else
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const int threads = std::min({kThreads, static_cast<int>(cores), std::max(rows, 1)});
  // Interleaved rows, so that the costly ones (the hills far from the roads) are shared out.
  const auto share = [&](int first) {
    for (int j = first; j < rows; j += threads) row(j);
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(share, t);
  share(0);
  for (std::thread& h : helpers) h.join();
#endif
}

}  // namespace content::scenery
