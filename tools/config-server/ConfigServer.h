#pragma once
// The configuration server the game asks whether adverts are on:
//   GET  /game/appdata     the appdata bytes, as JSON (status settable, default
//                          200), with a strong ETag and Cache-Control max-age;
//                          304 to a matching If-None-Match
//   POST /game/adddetails  a registration form (name, package_name, token_no),
//                          stored with its time unless its token is stored
//                          already; answers {"status":200}
//   GET  /healthz          200 when the registrations store answers, else 503
//   GET  /metrics          requests, latencies and store errors for Prometheus
// Faults get a JSON answer {"status":N,"error":"..."} and nothing is stored:
// a body over 16 KiB (of any type) 413, a missing field, bad encoding, a
// control character or text that is not UTF-8 in a field 400, another body
// type 415, another method 405, an unknown path 404, a store that cannot be
// written 503. Headers must arrive within 5 s, and one client address holds at
// most 128 connections (HttpLimits). The GET answer never depends on the store.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/config-server/HttpServer.h"
#include "tools/config-server/Metrics.h"
#include "tools/config-server/Registration.h"
#include "tools/config-server/RegistrationStore.h"

namespace configserver {

class ConfigServer {
 public:
  static constexpr std::size_t kMaxBody = HttpLimits().maxBody;
  static constexpr int kDefaultMaxAge = 60;

  // store: what OpenRegistrationStore takes ("sqlite:PATH", a PostgreSQL URI,
  // or an SQLite path; ":memory:" keeps them in memory).
  explicit ConfigServer(const std::string& store);
  explicit ConfigServer(std::unique_ptr<RegistrationStore> store);
  ~ConfigServer();
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  // What GET /game/appdata answers; may change while running.
  void SetAppData(std::string bytes);
  // Reads the file's bytes; throws std::runtime_error naming it when unreadable.
  void LoadAppDataFile(const std::filesystem::path& file);
  void SetAppDataStatus(int status);
  // How long proxies and clients may keep the answer (Cache-Control max-age).
  void SetCacheMaxAge(int seconds) { maxAge_ = seconds; }
  // Limits on clients, for the next Start.
  void SetLimits(const HttpLimits& limits) { limits_ = limits; }
  // Lets pages of this one origin read the answers (CORS), from the next Start on;
  // empty (the default): no page may.
  void SetCorsOrigin(std::string origin) { corsOrigin_ = std::move(origin); }
  // Where faults of the store are told (once as it fails, once as it recovers);
  // standard error by default.
  void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

  // Listens on bindAddress:port (0: a free port) and returns the port. Throws
  // std::runtime_error saying which address could not be bound.
  int Start(const std::string& bindAddress = "127.0.0.1", int port = 0);
  // Stops listening (connections are refused from then on); requests under way
  // get up to `grace` to be answered. Start may follow.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(0));
  bool running() const;
  int port() const { return port_; }
  // "http://ADDRESS:PORT/game", the base address the game is pointed at.
  std::string BaseUrl() const;

  // -1 when the store cannot be read.
  int RegistrationCount() { return store_->Count(); }
  // The forms answered 200 by this server, a token sent again counted again
  // (the store keeps it once).
  int RegistrationsReceived() const { return received_; }
  std::vector<Registration> Registrations() { return store_->All(); }
  RegistrationStore& store() { return *store_; }

 private:
  HttpResponse Handle(const HttpRequest& request);
  HttpResponse AppData(const HttpRequest& request);
  HttpResponse Register(const HttpRequest& request);
  HttpResponse Health();
  void StoreFault(bool failed, const std::string& why);

  std::unique_ptr<RegistrationStore> store_;
  Metrics metrics_;
  mutable std::mutex appdataMutex_;
  std::string appdata_;
  std::string etag_;
  std::atomic<int> appdataStatus_{200};
  std::atomic<int> maxAge_{kDefaultMaxAge};
  std::atomic<bool> storeFailing_{false};
  std::atomic<int> received_{0};
  std::function<void(const std::string&)> log_;
  HttpLimits limits_;
  std::unique_ptr<HttpServer> server_;
  std::string bindAddress_;
  std::string corsOrigin_;
  int port_ = 0;
};

}  // namespace configserver
