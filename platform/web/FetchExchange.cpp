// Web requests in the browser: each Exchange is one emscripten_fetch, answered on
// the main thread by the browser's event loop. There are no worker threads; the
// Workers registry keeps the running exchanges alive until they are answered.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/net/Exchange.h"
#include "platform/net/HttpTexts.h"
#include "platform/net/Url.h"
#include "platform/net/Workers.h"

namespace net {
namespace {

// The transport's word for a request that reached no server: the browser says no
// more than that (a refused connection, an unknown host and a CORS refusal look alike).
constexpr const char* kNoConnection = "Cannot connect to destination host";

// A fetch on its way, and its answer once the browser has given it.
struct Flight {
  emscripten_fetch_t* fetch = nullptr;
  bool answered = false;
  Result result = Result::InProgress;
  std::string error;
  int status = 0;
  std::string body;
};

std::map<const Exchange*, Flight>& Flights() {
  static std::map<const Exchange*, Flight> flights;
  return flights;
}
// Answered fetches, closed later from the game's own code and never inside the
// browser's callback that answered them.
std::vector<emscripten_fetch_t*>& Spent() {
  static std::vector<emscripten_fetch_t*> spent;
  return spent;
}
void CloseSpent() {
  for (emscripten_fetch_t* f : Spent()) emscripten_fetch_close(f);
  Spent().clear();
}

void Answered(emscripten_fetch_t* fetch) {
  auto* exchange = static_cast<Exchange*>(fetch->userData);
  auto it = Flights().find(exchange);
  // An abandoned exchange has no flight any more: its fetch is being closed.
  if (it == Flights().end() || (it->second.fetch && it->second.fetch != fetch)) return;
  Flight& f = it->second;
  f.answered = true;
  f.status = fetch->status == static_cast<unsigned short>(-1) ? 0 : fetch->status;
  if (fetch->data && fetch->numBytes > 0) {
    f.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  if (f.status == 0) {
    f.result = Result::ConnectionError;
    f.error = kNoConnection;
    f.body.clear();
  } else if (f.status >= 400) {
    f.result = Result::ProtocolError;
    f.error = HttpTexts::StatusLine(f.status);
  } else {
    f.result = Result::Success;
  }
  Spent().push_back(fetch);
  exchange->Run();  // publishes the answer
}

}  // namespace

// The caller's header lines are left to the browser, which revalidates what it
// cached on its own; its answers show no headers, so no tag is kept.
Exchange::Exchange(Method method, std::string url, std::string body, Request::Headers headers)
    : method_(method), url_(std::move(url)), body_(std::move(body)), headers_(std::move(headers)) {}

void Exchange::SetCaCertFile(std::string) {
  // The browser checks certificates against its own store.
}

// Called twice: by Workers::Start, which sends the request, and once the browser
// has answered, to publish what it said.
void Exchange::Run() {
  auto& flights = Flights();
  if (auto it = flights.find(this); it != flights.end()) {
    if (!it->second.answered) return;
    Flight f = std::move(it->second);
    flights.erase(it);
    return Finish(f.result, std::move(f.error), f.status, std::move(f.body));
  }
  if (!Url::Parse(url_)) return Finish(Result::ConnectionError, HttpTexts::kMalformedUrl, 0, {});

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, method_ == Method::Get ? "GET" : "POST");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = Answered;
  attr.onerror = Answered;
  attr.userData = this;
  static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                             nullptr};
  if (method_ == Method::Post) {
    attr.requestHeaders = kFormHeaders;
    attr.requestData = body_.data();
    attr.requestDataSize = body_.size();
  }
  flights.emplace(this, Flight{});
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, url_.c_str());
  // The browser may have refused it at once, and then it is published already.
  if (auto it = flights.find(this); it != flights.end()) it->second.fetch = fetch;
}

void Exchange::Abandon() {
  abandoned_ = true;
  auto& flights = Flights();
  if (auto it = flights.find(this); it != flights.end()) {
    emscripten_fetch_t* fetch = it->second.fetch;
    const bool answered = it->second.answered;
    flights.erase(it);
    // Closing a fetch in flight aborts it (its error callback finds no flight).
    if (fetch && !answered) emscripten_fetch_close(fetch);
  }
  if (!done()) Finish(Result::ConnectionError, HttpTexts::kAborted, 0, {});
}

void Exchange::WaitDone() {
  // Only the browser's event loop answers: give it its turns.
  while (!done()) emscripten_sleep(1);
}

void Exchange::Finish(Result r, std::string errorText, int httpStatus, std::string body) {
  result = r;
  error = std::move(errorText);
  status = httpStatus;
  text = std::move(body);
  done_.store(true, std::memory_order_release);
}

Workers& Workers::Get() {
  static Workers workers;
  return workers;
}

void Workers::Start(std::shared_ptr<Exchange> exchange) {
  Workers& w = Get();
  w.ReapLocked();
  w.workers_.push_back({std::thread(), exchange});
  exchange->Run();
}

int Workers::Running() {
  Workers& w = Get();
  w.ReapLocked();
  return static_cast<int>(w.workers_.size());
}

void Workers::ReapLocked() {
  CloseSpent();
  std::erase_if(workers_, [](const Worker& w) { return w.exchange->done(); });
}

Workers::~Workers() {
  for (Worker& w : workers_) w.exchange->Abandon();
  CloseSpent();
}

}  // namespace net
