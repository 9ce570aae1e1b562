#pragma once
// The worker threads of the run's web requests. Finished threads are joined as
// new requests start. The program's main holds a Workers::Owner: when it goes,
// every request still running is abandoned and its thread joined, before any
// static is destroyed.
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
  // Abandons every running request and joins its thread.
  static void StopAll();

  // Stops the workers when it goes out of scope; main() holds one.
  class Owner {
   public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { StopAll(); }
  };

  ~Workers();

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<Exchange> exchange;
  };
  static Workers& Get();
  void ReapLocked();
  void Stop();

  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace net
