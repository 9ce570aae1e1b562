/*
 * Listens on one address and runs each client connection as a chain of callbacks: read, parse,
 * hand the complete request to the handler, write the answer, then read again or close. Start
 * builds an Impl that holds the io_context, its threads and the shared tables, and Stop takes it
 * down in order. Each Session runs on its own strand, so its own fields need no lock, and the
 * callback it waits for keeps it alive. The tables of sessions and addresses are shared between
 * connections and guarded by a mutex.
 */
#include "tools/config-server/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace configserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How much a read may take at a time; small, since requests are small.
constexpr std::size_t kReadChunk = 4096;
// After a refusal the rest of the request is read and dropped for this long, so
// that closing does not reset the connection before the client reads the answer.
constexpr auto kLinger = 1s;

// Compares without regard to case. The casts matter because tolower is undefined for a negative
// char, which a byte above 127 can be.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Beast's own string view, as text.
std::string Text(beast::string_view s) {
  return std::string(s.data(), s.size());
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (SameText(n, name)) return v;
  return {};
}

class Session;

// The state of one run. Start builds a fresh one and Stop destroys it, so no session, count or
// flag carries over into the next run.
struct HttpServer::Impl {
  Impl(HttpLimits l, Handler h, Refusal r, Observer o)
      : limits(l), handler(std::move(h)), refusal(std::move(r)), observer(std::move(o)) {}

  void Accept();
  void OnAccept(beast::error_code ec, tcp::socket socket);

  const HttpLimits limits;
  const Handler handler;
  const Refusal refusal;
  const Observer observer;
  // Set by the thread that calls Stop and read by sessions on their strands, hence atomic.
  std::atomic<bool> draining{false};
  std::atomic<bool> listening{false};
  // Guards the two tables below; sessions leave them as they are destroyed.
  std::mutex mutex;
  std::condition_variable allClosed;
  std::map<asio::ip::address, int> perAddress;
  std::unordered_set<Session*> sessions;
  // Declared after what the sessions touch as they go, so that the sessions
  // still queued in it are destroyed first.
  asio::io_context ioc;
  // While the threads run, the acceptor and the retry timer are touched on this strand alone, so
  // they need no lock.
  asio::strand<asio::io_context::executor_type> acceptStrand{ioc.get_executor()};
  std::optional<tcp::acceptor> acceptor;
  std::optional<asio::steady_timer> retry;
  std::vector<std::thread> threads;
};

// One client connection: requests read one after another, each within its deadlines.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, HttpServer::Impl& server, asio::ip::address address, bool counted)
      : stream_(std::move(socket)), server_(server), address_(address), counted_(counted) {
    std::lock_guard lock(server_.mutex);
    server_.sessions.insert(this);
  }
  // Runs when the last callback lets go of the session, and only then frees its address's place.
  // An entry is erased at zero so that the table does not grow with every address ever seen.
  ~Session() {
    std::lock_guard lock(server_.mutex);
    if (counted_) {
      auto it = server_.perAddress.find(address_);
      if (it != server_.perAddress.end() && --it->second <= 0) server_.perAddress.erase(it);
    }
    server_.sessions.erase(this);
    if (server_.sessions.empty()) server_.allClosed.notify_all();
  }

  // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
  // session. A connection over the cap is a session too, so that it can be told why it is turned
  // away.
  void Begin() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      if (self->counted_) return self->NextRequest();
      self->Refuse(503, "too many connections from " + self->address_.to_string() + " (at most " +
                            std::to_string(self->server_.limits.connectionsPerAddress) + ")");
    });
  }
  // The server is stopping: a connection waiting for its next request closes now.
  void Drain() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      // A connection refused in Begin is still marked idle while its 503 is being written, so the
      // response is checked as well. Busy sessions are left to finish; they see the draining flag
      // later.
      if (self->idle_ && !self->response_) self->Close();
    });
  }

 private:
  void NextRequest() {
    if (server_.draining) return Close();
    // A parser serves one message, so each request gets a new one. The buffer is kept, since it
    // may already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(server_.limits.maxHeader));
    parser_->body_limit(server_.limits.maxBody);
    idle_ = buffer_.size() == 0;
    headerDone_ = false;
    // Cleared so that a request refused before its headers are complete is not observed under the
    // previous request's path.
    path_.clear();
    // Set once for all reads of the headers, so a client sending byte by byte gains no extra time.
    stream_.expires_after(server_.limits.headerDeadline);
    // Parses before reading: if a client sent two requests together, the second is already in the
    // buffer and no further bytes may come.
    Parse();
  }

  void Read() {
    stream_.async_read_some(buffer_.prepare(kReadChunk),
                            beast::bind_front_handler(&Session::OnRead, shared_from_this()));
  }

  void OnRead(beast::error_code ec, std::size_t n) {
    // The client left, or a deadline passed (the stream has closed the socket).
    if (ec) return Close();
    buffer_.commit(n);
    idle_ = false;
    Parse();
  }

  void Parse() {
    // One put may stop after the headers with body bytes still unread, so it is repeated until the
    // parser is done, wants more or takes nothing.
    while (buffer_.size() > 0 && !parser_->is_done()) {
      beast::error_code ec;
      const std::size_t used = parser_->put(buffer_.data(), ec);
      buffer_.consume(used);
      if (ec == http::error::need_more) break;
      if (ec) return RefuseParse(ec);
      if (used == 0) break;
    }
    if (!headerDone_ && parser_->is_header_done()) {
      headerDone_ = true;
      const std::string target = Text(parser_->get().target());
      path_ = target.substr(0, target.find('?'));
      // The headers are complete: the deadline starts afresh for the body, and the flag keeps
      // later reads from extending it.
      stream_.expires_after(server_.limits.bodyDeadline);
    }
    // A request without a body is done as soon as its headers are.
    if (parser_->is_done()) return Answer();
    Read();
  }

  void RefuseParse(beast::error_code ec) {
    if (ec == http::error::body_limit) {
      return Refuse(413, "the body is larger than " + std::to_string(server_.limits.maxBody) +
                             " bytes");
    }
    if (ec == http::error::header_limit) {
      return Refuse(431, "the request line and headers are larger than " +
                             std::to_string(server_.limits.maxHeader) + " bytes");
    }
    Refuse(400, "bad request");
  }

  // Runs the handler on the session's strand, so a slow handler occupies one of the server's
  // threads. An exception becomes a 500 and does not by itself end the connection.
  void Answer() {
    started_ = Clock::now();
    auto& req = parser_->get();
    HttpRequest request;
    request.method = Text(req.method_string());
    request.path = path_;
    for (const auto& field : req)
      request.headers.emplace_back(Text(field.name_string()), Text(field.value()));
    // Moved to save a copy; the headers stay in the parser, where keep_alive still reads them
    // below.
    request.body = std::move(req.body());
    HttpResponse out;
    try {
      out = server_.handler(request);
    } catch (...) {
      out = server_.refusal(500, "the server failed on this request");
    }
    Send(std::move(out), req.keep_alive() && !server_.draining, request.method == "HEAD");
  }

  // Answers without calling the handler and ends the connection, since the rest of the request may
  // be unread and the next one could not be found in the stream.
  void Refuse(int status, const std::string& why) {
    started_ = Clock::now();
    refused_ = true;
    Send(server_.refusal(status, why), false, false);
  }

  void Send(HttpResponse out, bool keepAlive, bool head) {
    auto res = std::make_shared<http::response<http::string_body>>();
    res->version(11);
    res->result(static_cast<unsigned>(out.status));
    for (const auto& [name, value] : out.headers) res->set(name, value);
    if (!out.body.empty()) res->set(http::field::content_type, out.contentType);
    res->body() = std::move(out.body);
    res->keep_alive(keepAlive);
    // Sets Content-Length from the body, so it must come after the body is in place.
    res->prepare_payload();
    // A HEAD answer states the length GET would have but carries no body: with 120 bytes,
    // Content-Length stays 120 and nothing follows the headers.
    if (head) {
      const std::size_t size = res->body().size();
      res->body().clear();
      res->content_length(size);
    }
    status_ = out.status;
    // The write refers to this object until OnWrite, so the session holds it. A non-null pointer
    // also tells Drain that an answer is under way.
    response_ = std::move(res);
    // Counted before the client can read the answer, so that a /metrics asked for right after
    // it already shows it.
    if (server_.observer) {
      server_.observer(path_, status_,
                       std::chrono::duration<double>(Clock::now() - started_).count());
    }
    stream_.expires_after(server_.limits.bodyDeadline);
    http::async_write(stream_, *response_,
                      beast::bind_front_handler(&Session::OnWrite, shared_from_this()));
  }

  void OnWrite(beast::error_code ec, std::size_t) {
    // Read before the reset below, which destroys the response.
    const bool again = !ec && response_->keep_alive();
    response_.reset();
    if (ec) return Close();
    if (refused_) return Linger();
    if (!again) return Close();
    NextRequest();
  }

  // Ends the sending side so the client sees the answer is complete, then discards input until the
  // client closes or the time is up. The deadline is set once and covers all the reads.
  void Linger() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    stream_.expires_after(kLinger);
    DropInput();
  }
  void DropInput() {
    stream_.async_read_some(asio::buffer(scratch_),
                            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) return self->Close();
                              self->DropInput();
                            });
  }

  void Close() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    stream_.close();
  }

  beast::tcp_stream stream_;
  HttpServer::Impl& server_;
  const asio::ip::address address_;
  const bool counted_;  // holds one of its address's places
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::shared_ptr<http::response<http::string_body>> response_;
  bool idle_ = true;  // waiting for the first byte of a request
  bool headerDone_ = false;
  bool refused_ = false;
  std::string path_;
  int status_ = 0;
  Clock::time_point started_;
  char scratch_[kReadChunk];
};

void HttpServer::Impl::Accept() {
  // The accepted socket gets a strand of its own, while this callback runs on the acceptor's
  // strand.
  acceptor->async_accept(asio::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
    OnAccept(ec, std::move(socket));
  });
}

void HttpServer::Impl::OnAccept(beast::error_code ec, tcp::socket socket) {
  if (!acceptor->is_open() || ec == asio::error::operation_aborted) return;
  if (ec) {
    // Out of descriptors, say: the connections already open go on, and accepting
    // resumes in a moment.
    retry->expires_after(50ms);
    retry->async_wait([this](beast::error_code e) {
      if (!e && acceptor->is_open()) Accept();
    });
    return;
  }
  const asio::ip::address address = socket.remote_endpoint(ec).address();
  // The client may have left already, in which case there is no address to count; the socket is
  // dropped and accepting goes on.
  if (!ec) {
    bool admitted = true;
    {
      std::lock_guard lock(mutex);
      // Creates the entry at 0 for a new address. With a cap of 128, the 128th connection finds
      // 127 held and is admitted; the next finds 128 and gets a session that holds no place.
      int& held = perAddress[address];
      admitted = limits.connectionsPerAddress <= 0 || held < limits.connectionsPerAddress;
      if (admitted) {
        ++held;
      } else if (held == 0) {
        perAddress.erase(address);
      }
    }
    socket.set_option(tcp::no_delay(true), ec);
    std::make_shared<Session>(std::move(socket), *this, address, admitted)->Begin();
  }
  Accept();
}

HttpServer::HttpServer(HttpLimits limits, Handler handler, Refusal refusal, Observer observer)
    : limits_(limits),
      handler_(std::move(handler)),
      refusal_(std::move(refusal)),
      observer_(std::move(observer)) {}

HttpServer::~HttpServer() {
  Stop();
}

int HttpServer::Start(const std::string& address, int port) {
  Stop();
  // Kept local until everything has succeeded, so a throw leaves the server stopped.
  auto impl = std::make_unique<Impl>(limits_, handler_, refusal_, observer_);
  const std::string where = address + ":" + std::to_string(port);
  const auto fail = [&where] {
    return std::runtime_error("cannot listen on " + where +
                              " (address in use, not this machine's, or not permitted)");
  };
  beast::error_code ec;
  tcp::endpoint endpoint(asio::ip::make_address(address, ec), static_cast<unsigned short>(port));
  // Not a numeric address, so it is resolved as a name and the first result is used.
  if (ec) {
    tcp::resolver resolver(impl->ioc);
    auto found = resolver.resolve(address, std::to_string(port), ec);
    if (ec || found.empty()) throw fail();
    endpoint = found.begin()->endpoint();
  }
  impl->acceptor.emplace(impl->acceptStrand);
  impl->retry.emplace(impl->acceptStrand);
  tcp::acceptor& acceptor = *impl->acceptor;
  // Address reuse lets a restarted server take its port back at once; the port
  // is not shared (no SO_REUSEPORT), so a port that is taken is a fault.
  if (acceptor.open(endpoint.protocol(), ec) ||
      acceptor.set_option(asio::socket_base::reuse_address(true), ec) ||
      acceptor.bind(endpoint, ec) || acceptor.listen(SOMAXCONN, ec)) {
    throw fail();
  }
  const int bound = acceptor.local_endpoint().port();
  // Accepting is under way before the threads start, because run returns at once when the
  // io_context has no work.
  impl->Accept();
  const unsigned cores = std::thread::hardware_concurrency();
  // With no limit set, 2 cores give 4 threads and 16 give 16; an unknown core count, reported as
  // 0, also gives 4.
  const int threads = limits_.threads > 0 ? limits_.threads : static_cast<int>(std::max(4u, cores));
  for (int i = 0; i < threads; ++i) {
    impl->threads.emplace_back([&ioc = impl->ioc] {
      // After an exception run may simply be called again; it returns normally once Stop has
      // stopped the io_context.
      for (;;) {
        try {
          ioc.run();
          return;
        } catch (const std::exception&) {
          // A fault escaped one connection's step; the others go on.
        }
      }
    });
  }
  impl->listening = true;
  impl_ = std::move(impl);
  return bound;
}

// Must be called from outside the server's own threads, since it waits for them and joins them.
void HttpServer::Stop(std::chrono::milliseconds grace) {
  if (!impl_) return;
  Impl& s = *impl_;
  s.draining = true;
  std::promise<void> closed;
  asio::post(s.acceptStrand, [&s, &closed] {
    beast::error_code ec;
    s.acceptor->close(ec);
    s.retry->cancel();
    closed.set_value();
  });
  // Waiting keeps the promise, a local the posted step refers to, alive, and ensures that no
  // connection is accepted after this point.
  closed.get_future().wait();
  s.listening = false;
  if (grace.count() > 0) {
    std::vector<std::shared_ptr<Session>> open;
    {
      std::lock_guard lock(s.mutex);
      // A session being destroyed may still be listed while it waits for the mutex; its weak
      // pointer then yields null and it is skipped.
      for (Session* p : s.sessions)
        if (auto held = p->weak_from_this().lock()) open.push_back(std::move(held));
    }
    for (auto& p : open) p->Drain();
    // Must come before the lock: dropping the last reference runs a session's destructor, which
    // takes the same mutex.
    open.clear();
    std::unique_lock lock(s.mutex);
    s.allClosed.wait_for(lock, grace, [&s] { return s.sessions.empty(); });
  }
  // Whatever is still open after the grace is cut off here; its callbacks stay queued and are
  // destroyed with the io_context.
  s.ioc.stop();
  for (auto& t : s.threads) t.join();
  s.acceptor.reset();
  s.retry.reset();
  impl_.reset();
}

bool HttpServer::running() const {
  return impl_ && impl_->listening;
}

}  // namespace configserver
