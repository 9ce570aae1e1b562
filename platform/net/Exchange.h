#pragma once
// One web request as the worker thread carries it out. Only the worker writes
// the outcome, and it does so before done() turns true.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/net/Request.h"

namespace httplib {
class Client;
}

namespace net {

class Exchange {
 public:
  enum class Method { Get, Post };
  Exchange(Method method, std::string url, std::string body, Request::Headers headers = {});

  // The worker's whole job: connect, send, read, publish.
  void Run();
  // Shuts the connection of a request still running; what it finds is dropped.
  void Abandon();

  // The worker has written the outcome.
  bool done() const { return done_.load(std::memory_order_acquire); }
  // The game may see the outcome: from the frame start after done (Answers),
  // or at once for a request made outside any run.
  bool shown() const { return shown_ || (number_ == 0 && done()); }
  void Show() { shown_ = true; }
  void WaitDone();
  const std::string& url() const { return url_; }
  bool post() const { return method_ == Method::Post; }
  // Its number in the run (0: made outside any run).
  void SetNumber(int number) { number_ = number; }
  // The outcome of a request that was never sent (a replay's).
  void Settle(Result r, std::string errorText, int httpStatus, std::string body) {
    Finish(r, std::move(errorText), httpStatus, std::move(body));
  }

  // The outcome; read only once done() is true.
  Result result = Result::InProgress;
  std::string error;
  int status = 0;
  std::string text;
  Request::Headers answerHeaders;

  static void SetCaCertFile(std::string path);

 private:
  void Finish(Result r, std::string errorText, int httpStatus, std::string body);

  const Method method_;
  const std::string url_;
  const std::string body_;
  const Request::Headers headers_;
  std::mutex mutex_;
  std::condition_variable finished_;
  httplib::Client* client_ = nullptr;  // set while the worker is talking to the server
  bool abandoned_ = false;
  std::atomic<bool> done_{false};
  bool shown_ = false;  // main thread only
  int number_ = 0;
};

}  // namespace net
