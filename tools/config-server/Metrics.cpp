/*
 * Counts answers by path and status, sorts their durations into buckets, and writes both out as
 * Prometheus text. Observe may run on several threads at once: the histograms use relaxed atomics,
 * while the request map needs the mutex because a new key changes its structure. Render can
 * overlap with Observe, so its figures are not one snapshot.
 */
#include "tools/config-server/Metrics.h"

#include <cstdio>
#include <sstream>

namespace configserver {

int Metrics::PathIndex(const std::string& path) {
  // Stops before the last index, which takes every path not listed, so clients asking for made-up
  // paths cannot create new series.
  for (int i = 0; i < kPathCount - 1; ++i)
    if (path == kPaths[i]) return i;
  return kPathCount - 1;
}

void Metrics::Observe(const std::string& path, int status, double seconds) {
  const int p = PathIndex(path);
  Histogram& h = latency_[p];
  // A duration equal to a bound belongs to that bound's bucket; one above every bound lands at
  // index kBucketCount.
  int bucket = 0;
  while (bucket < kBucketCount && seconds > kBounds[bucket]) ++bucket;
  h.buckets[bucket].fetch_add(1, std::memory_order_relaxed);
  h.count.fetch_add(1, std::memory_order_relaxed);
  // Kept as whole microseconds, cutting off any fraction: 0.5 s adds 500000, which Render prints
  // as 0.500000.
  h.sumMicros.fetch_add(static_cast<std::uint64_t>(seconds * 1e6), std::memory_order_relaxed);
  std::lock_guard lock(mutex_);
  ++requests_[{p, status}];
}

std::string Metrics::Render() const {
  std::ostringstream out;
  out << "# HELP trelvane_config_requests_total Requests answered, by path and status.\n"
         "# TYPE trelvane_config_requests_total counter\n";
  {
    std::lock_guard lock(mutex_);
    for (const auto& [key, n] : requests_) {
      out << "trelvane_config_requests_total{path=\"" << kPaths[key.first] << "\",status=\""
          << key.second << "\"} " << n << "\n";
    }
  }
  out << "# HELP trelvane_config_request_duration_seconds Time from a complete request to its "
         "written answer.\n"
         "# TYPE trelvane_config_request_duration_seconds histogram\n";
  for (int p = 0; p < kPathCount; ++p) {
    const Histogram& h = latency_[p];
    const std::uint64_t count = h.count.load(std::memory_order_relaxed);
    // A path that has had no request yet gets no histogram lines.
    if (count == 0) continue;
    std::uint64_t cumulative = 0;
    for (int b = 0; b <= kBucketCount; ++b) {
      // Prometheus buckets include all smaller ones, but each is stored alone: stored counts 3, 2
      // and 1 are written as 3, 5 and 6.
      cumulative += h.buckets[b].load(std::memory_order_relaxed);
      char le[32];
      if (b < kBucketCount) {
        std::snprintf(le, sizeof le, "%g", kBounds[b]);
      } else {
        std::snprintf(le, sizeof le, "+Inf");
      }
      out << "trelvane_config_request_duration_seconds_bucket{path=\"" << kPaths[p] << "\",le=\""
          << le << "\"} " << cumulative << "\n";
    }
    char sum[32];
    std::snprintf(sum, sizeof sum, "%.6f",
                  static_cast<double>(h.sumMicros.load(std::memory_order_relaxed)) / 1e6);
    out << "trelvane_config_request_duration_seconds_sum{path=\"" << kPaths[p] << "\"} " << sum
        << "\n"
        << "trelvane_config_request_duration_seconds_count{path=\"" << kPaths[p] << "\"} "
        << count << "\n";
  }
  out << "# HELP trelvane_config_store_errors_total Registrations and health checks the store "
         "failed.\n"
         "# TYPE trelvane_config_store_errors_total counter\n"
         "trelvane_config_store_errors_total "
      << storeErrors_.load(std::memory_order_relaxed) << "\n";
  return out.str();
}

}  // namespace configserver
