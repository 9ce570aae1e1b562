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

  bool done() const { return done_.load(std::memory_order_acquire); }
  void WaitDone();
  const std::string& url() const { return url_; }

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
};

}  // namespace net
