/*
 * Keeps one process-wide list of the current run's requests and lets the game see finished ones at
 * frame start. Register numbers a request and queues it, a worker or Answer fills in its outcome,
 * and Publish shows it, reports it to the observer and drops it from the list. The list holds weak
 * pointers, so it keeps no request alive. Register, Answer and Publish call SyncRun before they
 * touch the list, so no entry carries over from an earlier run.
 */
#include "platform/net/Answers.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/RunStatic.h"
#include "platform/net/Exchange.h"

namespace net {
namespace {

struct State {
  std::function<void(const Answers::Seen&)> observer;
  bool held = false;
  int count = 0;  // requests of the current run
  // Requests of the current run not yet shown, in the order they started.
  std::vector<std::pair<int, std::weak_ptr<Exchange>>> waiting;
};

State& Get() {
  static State state;
  return state;
}

// False again at every new run of the app.
engine::RunStatic<bool> runSeen{false};

// The first call in a run restarts the numbering and empties the queue; later calls return at
// once. The observer and the held flag are left alone, so they span runs.
void SyncRun() {
  if (runSeen) return;
  runSeen = true;
  Get().count = 0;
  Get().waiting.clear();
}

}  // namespace

void Answers::SetObserver(std::function<void(const Seen&)> observer) {
  Get().observer = std::move(observer);
}

void Answers::SetHeld(bool held) {
  Get().held = held;
}

bool Answers::held() {
  return Get().held;
}

bool Answers::Register(const std::shared_ptr<Exchange>& exchange) {
  // Such a request is not queued and keeps number 0, which Exchange::shown() treats as visible
  // once done.
  if (!engine::Engine::HasCurrent()) return !Get().held;  // a tool's request: seen as it finishes
  SyncRun();
  engine::Engine::AddFrameStartHook(&Answers::Publish);
  State& s = Get();
  exchange->SetNumber(++s.count);
  s.waiting.emplace_back(s.count, exchange);
  return !s.held;
}

void Answers::Answer(int number, Result result, int status, std::string error, std::string text,
                     std::string etag) {
  SyncRun();
  for (auto& [n, weak] : Get().waiting) {
    if (n != number) continue;
    const std::shared_ptr<Exchange> exchange = weak.lock();
    // Numbers are unique within a run, so a request that is gone or already settled ends the
    // search and leads to the throw.
    if (!exchange || exchange->done()) break;
    // Added before Settle, which turns done() true; the outcome must be complete by then.
    if (!etag.empty()) exchange->answerHeaders.emplace_back("ETag", std::move(etag));
    exchange->Settle(result, std::move(error), status, std::move(text));
    return;
  }
  throw std::invalid_argument("no web request " + std::to_string(number) +
                              " of this run waits for an answer");
}

void Answers::Publish() {
  SyncRun();
  State& s = Get();
  for (auto it = s.waiting.begin(); it != s.waiting.end();) {
    const std::shared_ptr<Exchange> exchange = it->second.lock();
    if (!exchange) {  // abandoned: nobody will see it
      it = s.waiting.erase(it);
      continue;
    }
    // An unfinished request does not hold back later ones: with 1 still running and 2 and 3 done,
    // 2 and 3 show now.
    if (!exchange->done()) {
      ++it;
      continue;
    }
    exchange->Show();
    if (s.observer) {
      std::string etag;
      for (const auto& [name, value] : exchange->answerHeaders) {
        if (name.size() == 4 && std::equal(name.begin(), name.end(), "etag", [](char a, char b) {
              return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
          etag = value;
      }
      s.observer(Seen{it->first, exchange->post(), exchange->url(), exchange->result,
                      exchange->status, exchange->error, exchange->text, std::move(etag)});
    }
    it = s.waiting.erase(it);
  }
}

}  // namespace net
