#pragma once
#include <functional>
#include <vector>

namespace ads::admob {

// An SDK event: handlers subscribe with += and are called in that order.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  Event& operator+=(Handler handler) {
    handlers_.push_back(std::move(handler));
    return *this;
  }
  void Raise(Args... args) const {
    const auto handlers = handlers_;  // a handler may subscribe more
    for (const auto& h : handlers) h(args...);
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace ads::admob
