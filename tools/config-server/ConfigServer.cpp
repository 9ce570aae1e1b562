#include "tools/config-server/ConfigServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/config-server/FormBody.h"

namespace configserver {
namespace {

constexpr const char* kAppData = "/game/appdata";
constexpr const char* kAddDetails = "/game/adddetails";
constexpr const char* kFormType = "application/x-www-form-urlencoded";
constexpr const char* kFields[] = {"name", "package_name", "token_no"};

void Answer(httplib::Response& res, int status, const std::string& error) {
  res.status = status;
  nlohmann::json body = {{"status", status}};
  if (!error.empty()) body["error"] = error;
  res.set_content(body.dump(), "application/json");
}

// The reason words of the statuses the server gives by itself.
std::string DefaultReason(int status) {
  switch (status) {
    case 400:
      return "bad request";
    case 404:
      return "no such path; the paths are /game/appdata and /game/adddetails";
    case 413:
      return "the body is larger than 16384 bytes";
    default:
      return "request refused";
  }
}

}  // namespace

ConfigServer::ConfigServer(const std::string& dbPath) : store_(dbPath) {}

ConfigServer::~ConfigServer() {
  Stop();
}

void ConfigServer::SetAppData(std::string bytes) {
  std::lock_guard lock(appdataMutex_);
  appdata_ = std::move(bytes);
}

void ConfigServer::LoadAppDataFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the appdata file " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read the appdata file " + file.string());
  SetAppData(bytes.str());
}

void ConfigServer::SetAppDataStatus(int status) {
  appdataStatus_ = status;
}

void ConfigServer::Route(httplib::Server& server) {
  server.Get(kAppData, [this](const httplib::Request&, httplib::Response& res) {
    res.status = appdataStatus_;
    std::lock_guard lock(appdataMutex_);
    res.set_content(appdata_, "application/json");
  });
  server.Post(kAddDetails, [this](const httplib::Request& req, httplib::Response& res) {
    const std::string type = req.get_header_value("Content-Type");
    if (!type.empty() && type.rfind(kFormType, 0) != 0) {
      return Answer(res, 415, "the body must be " + std::string(kFormType));
    }
    const std::optional<FormBody> form = FormBody::Parse(req.body);
    if (!form) return Answer(res, 400, "the form has a %-escape that is not two hex digits");
    std::optional<std::string> values[3];
    for (int i = 0; i < 3; ++i) {
      values[i] = form->Field(kFields[i]);
      if (!values[i])
        return Answer(res, 400, "the form has no field \"" + std::string(kFields[i]) + "\"");
    }
    std::string error;
    if (!store_.Add(*values[0], *values[1], *values[2], error)) return Answer(res, 500, error);
    Answer(res, 200, "");
  });
  // The right path with the wrong method.
  const auto wrongMethod = [](const char* allowed) {
    return [allowed](const httplib::Request&, httplib::Response& res) {
      res.set_header("Allow", allowed);
      Answer(res, 405, std::string("this path takes ") + allowed + " only");
    };
  };
  server.Post(kAppData, wrongMethod("GET"));
  server.Put(kAppData, wrongMethod("GET"));
  server.Delete(kAppData, wrongMethod("GET"));
  server.Get(kAddDetails, wrongMethod("POST"));
  server.Put(kAddDetails, wrongMethod("POST"));
  server.Delete(kAddDetails, wrongMethod("POST"));
  // Statuses the server sets by itself (unknown path, body too large) get a body too.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) Answer(res, res.status, DefaultReason(res.status));
  });
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Answer(res, 500, "the server failed on this request");
      });
}

int ConfigServer::Start(const std::string& bindAddress, int port) {
  Stop();
  auto server = std::make_unique<httplib::Server>();
  server->new_task_queue = [] { return new httplib::ThreadPool(kHandlerThreads); };
  server->set_payload_max_length(kMaxBody);
  server->set_tcp_nodelay(true);
  server->set_keep_alive_max_count(1000);
  // httplib's default also sets SO_REUSEPORT, which would let a second server
  // share a port that is taken instead of failing.
  auto listening = std::make_shared<int>(-1);
  server->set_socket_options([listening](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    *listening = sock;
  });
  Route(*server);
  const int bound = port == 0 ? server->bind_to_any_port(bindAddress)
                              : (server->bind_to_port(bindAddress, port) ? port : -1);
  if (bound <= 0) {
    throw std::runtime_error("cannot listen on " + bindAddress + ":" + std::to_string(port) +
                             " (address in use, not this machine's, or not permitted)");
  }
  // httplib listens with a backlog of 5: 50 clients connecting at once would
  // have their connections dropped and retried a second later. Listening again
  // on the same socket only raises the backlog.
  if (*listening >= 0) ::listen(*listening, SOMAXCONN);
  server_ = std::move(server);
  bindAddress_ = bindAddress;
  port_ = bound;
  listener_ = std::thread([s = server_.get()] { s->listen_after_bind(); });
  // httplib has no wait-until-ready, and a stop() sent before the listener runs is lost.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void ConfigServer::Stop() {
  if (!server_) return;
  server_->stop();
  if (listener_.joinable()) listener_.join();
  server_.reset();
}

bool ConfigServer::running() const {
  return server_ && server_->is_running();
}

std::string ConfigServer::BaseUrl() const {
  const bool v6 = bindAddress_.find(':') != std::string::npos;
  const std::string host = v6 ? "[" + bindAddress_ + "]" : bindAddress_;
  return "http://" + host + ":" + std::to_string(port_) + "/game";
}

}  // namespace configserver
