// The map's rows shared out over threads: each row is worked once, whatever the count.
#include "content/level/scenery/RowSplitter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(RowSplitter, WorksEachRowOnce) {
  for (int rows : {0, 1, 3, content::scenery::RowSplitter::kThreads, 257}) {
    SCOPED_TRACE(testing::Message() << rows << " rows");
    std::vector<std::atomic<int>> seen(static_cast<std::size_t>(rows));
    content::scenery::RowSplitter::Run(rows, [&](int j) { ++seen[static_cast<std::size_t>(j)]; });
    for (int j = 0; j < rows; ++j) EXPECT_EQ(seen[static_cast<std::size_t>(j)].load(), 1) << "row " << j;
  }
}

}  // namespace
