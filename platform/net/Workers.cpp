#include "platform/net/Workers.h"

#include "platform/net/Exchange.h"

namespace net {

Workers& Workers::Get() {
  static Workers workers;
  return workers;
}

void Workers::Start(std::shared_ptr<Exchange> exchange) {
  Workers& w = Get();
  std::lock_guard lock(w.mutex_);
  w.ReapLocked();
  std::thread thread([exchange] { exchange->Run(); });
  w.workers_.push_back({std::move(thread), std::move(exchange)});
}

int Workers::Running() {
  Workers& w = Get();
  std::lock_guard lock(w.mutex_);
  w.ReapLocked();
  return static_cast<int>(w.workers_.size());
}

void Workers::ReapLocked() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->exchange->done()) {
      it->thread.join();  // it has published; at most the last few instructions remain
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

void Workers::StopAll() {
  Get().Stop();
}

void Workers::Stop() {
  std::vector<Worker> left;
  {
    std::lock_guard lock(mutex_);
    left.swap(workers_);
  }
  for (Worker& w : left) w.exchange->Abandon();
  for (Worker& w : left) w.thread.join();
}

// A last resort for programs without an Owner (the tests): main's Owner has
// normally emptied the list already.
Workers::~Workers() {
  Stop();
}

}  // namespace net
