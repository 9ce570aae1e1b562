#include "platform/net/Exchange.h"

#include <httplib.h>

#include <utility>

#include "platform/net/HttpTexts.h"
#include "platform/net/Url.h"

namespace net {
namespace {

// "No time limit": httplib waits with poll() in milliseconds held in an int, so
// this is the longest wait it can take (about 23 days).
constexpr time_t kNoLimitSeconds = 2'000'000;
// Redirects followed in a row before the request fails.
constexpr int kMaxRedirects = 20;

// The statuses that send the client to the address in Location.
bool IsRedirect(int status) {
  static constexpr int kRedirects[] = {301, 302, 303, 307, 308};
  for (const int r : kRedirects)
    if (status == r) return true;
  return false;
}

std::mutex& CaMutex() {
  static std::mutex m;
  return m;
}
std::string& CaFile() {
  static std::string file;
  return file;
}

}  // namespace

Exchange::Exchange(Method method, std::string url, std::string body, Request::Headers headers)
    : method_(method), url_(std::move(url)), body_(std::move(body)), headers_(std::move(headers)) {
  // Built here, on the caller's thread and before the worker registry, so that
  // they are destroyed after it joins the workers that read them.
  CaMutex();
  CaFile();
}

void Exchange::SetCaCertFile(std::string path) {
  std::lock_guard lock(CaMutex());
  CaFile() = std::move(path);
}

void Exchange::Run() {
  std::string address = url_;
  Method method = method_;
  std::string body = body_;
  const httplib::Headers headers(headers_.begin(), headers_.end());
  for (int hop = 0;; ++hop) {
    const std::optional<Url> url = Url::Parse(address);
    if (!url) return Finish(Result::ConnectionError, HttpTexts::kMalformedUrl, 0, {});

    httplib::Client client(url->origin);
    if (!client.is_valid()) return Finish(Result::ConnectionError, HttpTexts::kMalformedUrl, 0, {});
    client.set_connection_timeout(kNoLimitSeconds);
    client.set_read_timeout(kNoLimitSeconds);
    client.set_write_timeout(kNoLimitSeconds);
    client.set_tcp_nodelay(true);
    // Redirects are followed here: the library's own following takes any 3xx
    // for one and fails on a 304, which names no place to go.
    client.set_follow_location(false);
    if (url->secure) {
      client.enable_server_certificate_verification(true);
      std::lock_guard lock(CaMutex());
      if (!CaFile().empty()) client.set_ca_cert_path(CaFile());
    }
    bool abandonedEarly;
    {
      std::lock_guard lock(mutex_);
      abandonedEarly = abandoned_;
      if (!abandonedEarly) client_ = &client;
    }
    // Finish takes the lock itself, so it is called with the lock released.
    if (abandonedEarly) return Finish(Result::ConnectionError, HttpTexts::kAborted, 0, {});
    httplib::Result answer =
        method == Method::Get
            ? client.Get(url->target, headers)
            : client.Post(url->target, headers, body, "application/x-www-form-urlencoded");
    bool abandoned;
    {
      std::lock_guard lock(mutex_);
      client_ = nullptr;
      abandoned = abandoned_;
    }
    if (abandoned) return Finish(Result::ConnectionError, HttpTexts::kAborted, 0, {});
    if (!answer)
      return Finish(Result::ConnectionError, HttpTexts::TransportError(answer.error()), 0, {});
    const int code = answer->status;
    const std::string location = answer->get_header_value("Location");
    if (IsRedirect(code) && !location.empty()) {
      if (hop == kMaxRedirects) {
        return Finish(Result::ConnectionError,
                      HttpTexts::TransportError(httplib::Error::ExceedRedirectCount), 0, {});
      }
      address = url->Resolve(location);
      if (code == 303) {  // "see other": fetched with GET, whatever asked
        method = Method::Get;
        body.clear();
      }
      continue;
    }
    answerHeaders.assign(answer->headers.begin(), answer->headers.end());
    if (code >= 400) {
      return Finish(Result::ProtocolError, HttpTexts::StatusLine(code), code,
                    std::move(answer->body));
    }
    return Finish(Result::Success, {}, code, std::move(answer->body));
  }
}

void Exchange::Abandon() {
  std::lock_guard lock(mutex_);
  abandoned_ = true;
  // The one call httplib allows from another thread: it shuts the socket, so a
  // blocked read or write returns at once.
  if (client_) client_->stop();
}

void Exchange::WaitDone() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done(); });
}

void Exchange::Finish(Result r, std::string errorText, int httpStatus, std::string body) {
  result = r;
  error = std::move(errorText);
  status = httpStatus;
  text = std::move(body);
  {
    std::lock_guard lock(mutex_);
    done_.store(true, std::memory_order_release);
  }
  finished_.notify_all();
}

}  // namespace net
