#pragma once
// When the game sees its web answers. A worker thread finishes a request
// whenever the server answers, but the game sees the outcome only from the start
// of the next frame of its run, and finished requests show in the order they
// started. So what the game sees depends on its frames, not on thread timing:
// a recorder notes the frame each answer showed in, and a replay, which sends
// nothing (held), hands each request its recorded outcome before that frame.
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Request.h"

namespace net {

class Exchange;

class Answers {
 public:
  // What the game saw of one request: its number in the run (1 for the first
  // request of the run) and its outcome.
  struct Seen {
    int number = 0;
    bool post = false;
    std::string url;
    Result result = Result::InProgress;
    int status = 0;
    std::string error;
    std::string text;
    std::string etag;  // the answer's ETag header, the one header the game keeps
  };

  // Called for each request as it shows, at the start of a frame, on the main
  // thread; empty: nobody listens.
  static void SetObserver(std::function<void(const Seen&)> observer);
  // Held: requests started from now on are not sent; each waits for Answer().
  // For every run of the process.
  static void SetHeld(bool held);
  static bool held();
  // The outcome of the run's request of that number, shown from the next frame
  // on. Throws std::invalid_argument when no such request waits for one.
  static void Answer(int number, Result result, int status, std::string error, std::string text,
                     std::string etag = {});

  // --- for Request ---
  // A new request of the current run; false when it must not be sent (held).
  static bool Register(const std::shared_ptr<Exchange>& exchange);
  // Makes what the workers have finished the game's to see (the frame start).
  static void Publish();
};

}  // namespace net
