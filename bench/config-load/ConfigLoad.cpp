// config_load: a bounded load client for trelvane-config-server, on loopback only.
//
//   config_load --port P[,P...] --kind get|get-close|304|register
//               [--clients 50] [--requests 200000] [--seconds 10] [--tag ETAG]
//
// For 304 the tag defaults to the one the server gives its answer now.
// Each client is a thread with one connection (a new connection per request for
// get-close), spread over the ports in turn. It stops after --requests in all
// or --seconds, whichever comes first, and prints requests a second, the
// latencies (p50, p99, max) and the requests that failed. Registrations carry
// tokens of their own ("load-<run>-<client>-<n>"), so each one is a new row.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::vector<int> ports;
  std::string kind = "get";
  int clients = 50;
  long requests = 200000;
  double seconds = 10;
  std::string tag;
};

// Opens a blocking connection to the port on loopback; the caller owns the descriptor and closes
// it. Gives -1 on failure, with nothing left open.
int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int one = 1;
  // Without this a small request could be held back to be joined with later data, and the wait
  // would show up as latency.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads one answer; its status, or 0 when the connection failed.
int ReadAnswer(int fd, std::string& buffer) {
  buffer.clear();
  std::size_t headerEnd = std::string::npos;
  std::size_t need = 0;
  char chunk[8192];
  for (;;) {
    // Looks for the blank line again after each chunk until it is found, since a header can arrive
    // in pieces. With the blank line at offset 120 and a Content-Length of 30, need is 120 + 4 +
    // 30 = 154 bytes.
    if (headerEnd == std::string::npos) {
      headerEnd = buffer.find("\r\n\r\n");
      if (headerEnd != std::string::npos) {
        std::size_t length = 0;
        const std::size_t at = buffer.find("Content-Length: ");
        // A match past the header's end belongs to the body and is not used. The 16 skips
        // "Content-Length: ", and the number ends at the line break.
        if (at != std::string::npos && at < headerEnd) length = std::strtoul(&buffer[at + 16], nullptr, 10);
        need = headerEnd + 4 + length;
      }
    }
    if (headerEnd != std::string::npos && buffer.size() >= need) {
      // In "HTTP/1.1 200 OK" the status starts at offset 9, after the version and a blank.
      return buffer.size() > 12 ? std::atoi(buffer.c_str() + 9) : 0;
    }
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    // Zero means the server closed before the whole answer came, negative an error; both count as
    // a failed connection.
    if (n <= 0) return 0;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

// Builds the whole request as text. For a registration the process id, the client and its own
// request number make the token, so client 7 of process 4321 starts with "load-4321-7-0" and no
// two requests of a run share one.
std::string Request(const Options& o, int client, long n) {
  if (o.kind == "register") {
    const std::string body = "name=Cargo+Truck+Driver&package_name=org.trelvane.cargotruck&token_no=load-" +
                             std::to_string(getpid()) + "-" + std::to_string(client) + "-" +
                             std::to_string(n);
    return "POST /game/adddetails HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  std::string r = "GET /game/appdata HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (o.kind == "304") r += "If-None-Match: " + o.tag + "\r\n";
  if (o.kind == "get-close") r += "Connection: close\r\n";
  return r + "\r\n";
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--port") {
      // Splits at the commas; min() turns "no comma found" into the end of the text. For
      // "8080,8081" the first pass takes 0 to 4 and goes on at 5, the second takes 5 to 9 and sets
      // at to 10, past the size of 9, which ends the loop.
      for (std::size_t at = 0; at <= v.size();) {
        const std::size_t comma = std::min(v.find(',', at), v.size());
        o.ports.push_back(std::atoi(v.substr(at, comma - at).c_str()));
        at = comma + 1;
      }
    } else if (a == "--kind") {
      o.kind = v;
    } else if (a == "--clients") {
      o.clients = std::atoi(v.c_str());
    } else if (a == "--requests") {
      o.requests = std::atol(v.c_str());
    } else if (a == "--seconds") {
      o.seconds = std::atof(v.c_str());
    } else if (a == "--tag") {
      o.tag = v;
    } else {
      std::fprintf(stderr, "config_load: unknown option %s\n", a.c_str());
      return false;
    }
  }
  const bool kinds = o.kind == "get" || o.kind == "get-close" || o.kind == "304" ||
                     o.kind == "register";
  // A count that is not a number reads as 0 from atoi or atol, so it is turned away here too.
  if (o.ports.empty() || !kinds || o.clients < 1 ||
      o.clients > 1000 || o.requests < 1 || o.seconds <= 0 || o.seconds > 600) {
    std::fprintf(stderr,
                 "usage: config_load --port P[,P...] --kind get|get-close|304|register "
                 "[--clients 1..1000] [--requests N] [--seconds 1..600] [--tag ETAG]\n");
    return false;
  }
  return true;
}

// The ETag of the answer the server gives now; empty when it gives none.
std::string CurrentTag(int port) {
  const int fd = Connect(port);
  if (fd < 0) return {};
  const std::string req = "GET /game/appdata HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::string answer;
  if (::send(fd, req.data(), req.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(req.size()))
    ReadAnswer(fd, answer);
  ::close(fd);
  const std::size_t at = answer.find("\r\nETag: ");
  if (at == std::string::npos) return {};
  // The 8 skips the line break and "ETag: ". Quotes around the tag are kept, as If-None-Match has
  // to send it back unchanged.
  const std::size_t from = at + 8;
  return answer.substr(from, answer.find("\r\n", from) - from);
}

}  // namespace

// Exits with 2 for bad options, 1 when no tag could be had or a request failed, and 0 otherwise.
int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) return 2;
  // The first port's tag is used for all of them, so an instance that answers 200 to it adds to
  // the failures.
  if (o.kind == "304" && o.tag.empty()) o.tag = CurrentTag(o.ports.front());
  if (o.kind == "304" && o.tag.empty()) {
    std::fprintf(stderr, "config_load: the server on port %d gave no ETag to ask with\n",
                 o.ports.front());
    return 1;
  }
  const bool keepAlive = o.kind != "get-close";
  const int expected = o.kind == "304" ? 304 : 200;
  std::atomic<long> issued{0};
  std::atomic<long> failed{0};
  // One list per client, so the threads add their times without a lock; they are merged only after
  // the joins.
  std::vector<std::vector<float>> micros(static_cast<std::size_t>(o.clients));
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(o.seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < o.clients; ++c) {
    threads.emplace_back([&, c] {
      const int port = o.ports[static_cast<std::size_t>(c) % o.ports.size()];
      std::string buffer;
      int fd = -1;
      for (long n = 0;; ++n) {
        // Each fetch_add takes one ticket from the shared count, so the clients together never
        // send more than --requests. The time is checked only between requests: one already under
        // way runs to its end, and the run can last a little past --seconds.
        if (issued.fetch_add(1) >= o.requests || Clock::now() >= end) break;
        // The clock starts before connecting, so get-close times include a connection each, and
        // the kept connections' times include it just when one is opened.
        const auto t0 = Clock::now();
        if (fd < 0) fd = Connect(port);
        const std::string req = Request(o, c, n);
        int status = 0;
        if (fd >= 0 && ::send(fd, req.data(), req.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(req.size()))
          status = ReadAnswer(fd, buffer);
        // Failed requests are timed as well, so they count in the rate and the percentiles.
        micros[static_cast<std::size_t>(c)].push_back(
            std::chrono::duration<float, std::micro>(Clock::now() - t0).count());
        if (status != expected) ++failed;
        // Status 0 leaves the connection in an unknown state, so it is dropped and the next
        // request opens another. An unexpected status was still read whole, and the connection can
        // serve again.
        if (!keepAlive || status == 0) {
          if (fd >= 0) ::close(fd);
          fd = -1;
        }
      }
      if (fd >= 0) ::close(fd);
    });
  }
  for (auto& t : threads) t.join();
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<float> all;
  for (auto& m : micros) all.insert(all.end(), m.begin(), m.end());
  std::sort(all.begin(), all.end());
  const auto at = [&](double q) {
    // Takes the sample at rank q * (size - 1), rounded down, from the sorted times: of 200 samples
    // p99 is at 197.01, so index 197. Dividing by 1000 makes milliseconds of microseconds.
    return all.empty() ? 0.0 : all[static_cast<std::size_t>(q * static_cast<double>(all.size() - 1))] / 1000.0;
  };
  std::printf("%s: %zu requests from %d clients to %zu instance(s) in %.2f s: %.0f a second; "
              "p50 %.3f ms, p99 %.3f ms, max %.3f ms; %ld failed\n",
              o.kind.c_str(), all.size(), o.clients, o.ports.size(), took,
              static_cast<double>(all.size()) / took, at(0.5), at(0.99), at(1.0), failed.load());
  return failed.load() == 0 ? 0 : 1;
}
