/*
 * Gives the game a move-only handle on a web request. Get and Post build a shared Exchange,
 * register it with Answers and start a worker only if Register allows it. The outcome getters go
 * through done(), which follows what has been shown and not what the worker has finished, so until
 * then they return neutral values.
 */
#include "platform/net/Request.h"

#include <cctype>

#include "platform/net/Answers.h"
#include "platform/net/Exchange.h"
#include "platform/net/Workers.h"

namespace net {
namespace {

// The getters return references, so their empty result has to outlive the call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

Request Request::Get(std::string url, Headers headers) {
  auto exchange = std::make_shared<Exchange>(Exchange::Method::Get, std::move(url), std::string(),
                                             std::move(headers));
  // Registering comes first, so the exchange has its number and place in the queue before a worker
  // can touch it.
  if (Answers::Register(exchange)) Workers::Start(exchange);
  return Request(std::move(exchange));
}

Request Request::Post(std::string url, const Form& form) {
  auto exchange = std::make_shared<Exchange>(Exchange::Method::Post, std::move(url), form.Encode());
  if (Answers::Register(exchange)) Workers::Start(exchange);
  return Request(std::move(exchange));
}

Request& Request::operator=(Request&& other) noexcept {
  if (this != &other) {
    Abandon();
    exchange_ = std::move(other.exchange_);
  }
  return *this;
}

Request::~Request() {
  Abandon();
}

// Asks the exchange's own done(), not shown(): once the outcome is written there is no connection
// left to shut, even if the game has not seen it. The reset leaves an empty handle, on which
// another call does nothing.
void Request::Abandon() {
  if (exchange_ && !exchange_->done()) exchange_->Abandon();
  exchange_.reset();
}

bool Request::done() const {
  return exchange_ && exchange_->shown();
}
Result Request::result() const {
  return done() ? exchange_->result : Result::InProgress;
}
const std::string& Request::error() const {
  return done() ? exchange_->error : Empty();
}
int Request::status() const {
  return done() ? exchange_->status : 0;
}
const std::string& Request::text() const {
  return done() ? exchange_->text : Empty();
}
std::string Request::header(std::string_view name) const {
  if (!done()) return {};
  for (const auto& [n, v] : exchange_->answerHeaders) {
    if (n.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < n.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(n[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return v;
  }
  return {};
}
const std::string& Request::url() const {
  return exchange_ ? exchange_->url() : Empty();
}

// Shows the outcome itself, without waiting for a frame start. A held request has no worker, so
// this returns only after Answers::Answer settles it.
void Request::Wait() const {
  if (!exchange_) return;
  exchange_->WaitDone();
  exchange_->Show();
}

// An empty handle counts as ready here, although done() is false for it; otherwise a sequence
// awaiting one would never go on.
engine::Until Request::operator co_await() const {
  // The predicate shares the exchange, so it stays valid whatever happens to
  // this handle while the sequence waits.
  return engine::Until{[exchange = exchange_] { return !exchange || exchange->shown(); }};
}

void Request::SetCaCertFile(std::string path) {
  Exchange::SetCaCertFile(std::move(path));
}

int Request::RunningCount() {
  return Workers::Running();
}

}  // namespace net
