#pragma once
// The worker threads of the run's web requests. Finished threads are joined as
// new requests start; at exit every request still running is abandoned and its
// thread joined, so no thread outlives the program's statics.
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace net {

class Exchange;

class Workers {
 public:
  static void Start(std::shared_ptr<Exchange> exchange);
  static int Running();

  ~Workers();

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<Exchange> exchange;
  };
  static Workers& Get();
  void ReapLocked();

  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace net
