#pragma once
// The configuration server the game asks whether adverts are on:
//   GET  /game/appdata     the appdata bytes, as JSON (status settable, default 200)
//   POST /game/adddetails  a registration form (name, package_name, token_no),
//                          stored with its time; answers {"status":200}
// Faults get a JSON answer {"status":N,"error":"..."} and nothing is stored:
// a body over 16 KiB (of any type) 413, a missing field, bad encoding or a
// control character in a field 400, another body type 415, another method 405,
// an unknown path 404. Headers must arrive within 5 s, and one client address
// holds at most 128 connections (HttpLimits).
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/config-server/HttpServer.h"
#include "tools/config-server/Registration.h"
#include "tools/config-server/RegistrationStore.h"

namespace configserver {

class ConfigServer {
 public:
  static constexpr std::size_t kMaxBody = HttpLimits().maxBody;

  // dbPath: the registrations database (":memory:" keeps them in memory).
  explicit ConfigServer(const std::string& dbPath);
  ~ConfigServer();
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  // What GET /game/appdata answers; may change while running.
  void SetAppData(std::string bytes);
  // Reads the file's bytes; throws std::runtime_error naming it when unreadable.
  void LoadAppDataFile(const std::filesystem::path& file);
  void SetAppDataStatus(int status);
  // Limits on clients, for the next Start.
  void SetLimits(const HttpLimits& limits) { limits_ = limits; }
  // Lets pages of this one origin read the answers (CORS), from the next Start on;
  // empty (the default): no page may.
  void SetCorsOrigin(std::string origin) { corsOrigin_ = std::move(origin); }

  // Listens on bindAddress:port (0: a free port) and returns the port. Throws
  // std::runtime_error saying which address could not be bound.
  int Start(const std::string& bindAddress = "127.0.0.1", int port = 0);
  // Stops listening (connections are refused from then on); Start may follow.
  void Stop();
  bool running() const;
  int port() const { return port_; }
  // "http://ADDRESS:PORT/game", the base address the game is pointed at.
  std::string BaseUrl() const;

  int RegistrationCount() { return store_.Count(); }
  std::vector<Registration> Registrations() { return store_.All(); }

 private:
  HttpResponse Handle(const HttpRequest& request);
  HttpResponse Register(const HttpRequest& request);

  RegistrationStore store_;
  mutable std::mutex appdataMutex_;
  std::string appdata_;
  std::atomic<int> appdataStatus_{200};
  HttpLimits limits_;
  std::unique_ptr<HttpServer> server_;
  std::string bindAddress_;
  std::string corsOrigin_;
  int port_ = 0;
};

}  // namespace configserver
