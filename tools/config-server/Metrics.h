#pragma once
// What the server has done since it started, in Prometheus's text format:
// requests by path and status, a latency histogram by path, and store errors.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace configserver {

class Metrics {
 public:
  // One answer that went out. Paths other than the server's own are counted
  // as "other", so that clients cannot make up new series.
  void Observe(const std::string& path, int status, double seconds);
  void StoreError() { storeErrors_.fetch_add(1, std::memory_order_relaxed); }
  // The exposition text (content type "text/plain; version=0.0.4").
  std::string Render() const;

  static constexpr const char* kContentType = "text/plain; version=0.0.4; charset=utf-8";

 private:
  static constexpr const char* kPaths[] = {"/game/appdata", "/game/adddetails", "/healthz",
                                           "/metrics", "other"};
  static constexpr int kPathCount = 5;
  // Upper bounds of the latency buckets, in seconds (the last one is +Inf).
  static constexpr double kBounds[] = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                       0.05,   0.1,   0.25,   0.5,   1,     2.5};
  static constexpr int kBucketCount = 12;
  static int PathIndex(const std::string& path);

  struct Histogram {
    std::array<std::atomic<std::uint64_t>, kBucketCount + 1> buckets{};
    std::atomic<std::uint64_t> count{0};
    std::atomic<std::uint64_t> sumMicros{0};
  };
  std::array<Histogram, kPathCount> latency_;
  mutable std::mutex mutex_;
  std::map<std::pair<int, int>, std::uint64_t> requests_;  // (path index, status)
  std::atomic<std::uint64_t> storeErrors_{0};
};

}  // namespace configserver
