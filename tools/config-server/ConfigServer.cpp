#include "tools/config-server/ConfigServer.h"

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

HttpResponse Answer(int status, const std::string& error) {
  HttpResponse res;
  res.status = status;
  nlohmann::json body = {{"status", status}};
  if (!error.empty()) body["error"] = error;
  res.body = body.dump();
  return res;
}

// The paths and the methods each takes.
struct Path {
  const char* path;
  const char* allowed;
};
constexpr Path kPaths[] = {{kAppData, "GET"}, {kAddDetails, "POST"}};

bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return true;
  }
  return false;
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

HttpResponse ConfigServer::Handle(const HttpRequest& request) {
  const bool read = request.method == "GET" || request.method == "HEAD";
  if (request.path == kAppData && read) {
    HttpResponse res;
    res.status = appdataStatus_;
    std::lock_guard lock(appdataMutex_);
    res.body = appdata_;
    return res;
  }
  if (request.path == kAddDetails && request.method == "POST") return Register(request);
  if (request.method == "OPTIONS" && !corsOrigin_.empty() && request.path.rfind("/game/", 0) == 0) {
    // The game's two requests are simple ones (a GET, a form POST); a preflight
    // is answered all the same, for browsers that send one.
    HttpResponse res;
    res.status = 204;
    res.headers = {{"Access-Control-Allow-Methods", "GET, POST"},
                   {"Access-Control-Allow-Headers", "Content-Type"},
                   {"Access-Control-Max-Age", "600"}};
    return res;
  }
  for (const Path& p : kPaths) {
    if (request.path != p.path) continue;
    HttpResponse res = Answer(405, std::string("this path takes ") + p.allowed + " only");
    res.headers.emplace_back("Allow", p.allowed);
    return res;
  }
  return Answer(404, "no such path; the paths are /game/appdata and /game/adddetails");
}

HttpResponse ConfigServer::Register(const HttpRequest& request) {
  const std::string type = request.Header("Content-Type");
  if (!type.empty() && type.rfind(kFormType, 0) != 0) {
    return Answer(415, "the body must be " + std::string(kFormType));
  }
  const std::optional<FormBody> form = FormBody::Parse(request.body);
  if (!form) return Answer(400, "the form has a %-escape that is not two hex digits");
  std::optional<std::string> values[3];
  for (int i = 0; i < 3; ++i) {
    values[i] = form->Field(kFields[i]);
    if (!values[i]) {
      return Answer(400, "the form has no field \"" + std::string(kFields[i]) + "\"");
    }
    if (HasControlCharacter(*values[i])) {
      return Answer(400, "the field \"" + std::string(kFields[i]) + "\" holds a control character");
    }
  }
  std::string error;
  if (!store_.Add(*values[0], *values[1], *values[2], error)) return Answer(500, error);
  return Answer(200, "");
}

int ConfigServer::Start(const std::string& bindAddress, int port) {
  Stop();
  // With an origin, every answer (refusals too) tells that origin's pages they
  // may read it; the origin is copied, as the listener's threads read it.
  auto cors = [origin = corsOrigin_](HttpResponse res) {
    if (!origin.empty()) {
      res.headers.emplace_back("Access-Control-Allow-Origin", origin);
      res.headers.emplace_back("Vary", "Origin");
    }
    return res;
  };
  auto server = std::make_unique<HttpServer>(
      limits_, [this, cors](const HttpRequest& r) { return cors(Handle(r)); },
      [cors](int status, const std::string& why) { return cors(Answer(status, why)); }, nullptr);
  port_ = server->Start(bindAddress, port);
  server_ = std::move(server);
  bindAddress_ = bindAddress;
  return port_;
}

void ConfigServer::Stop() {
  if (!server_) return;
  server_->Stop();
  server_.reset();
}

bool ConfigServer::running() const {
  return server_ && server_->running();
}

std::string ConfigServer::BaseUrl() const {
  const bool v6 = bindAddress_.find(':') != std::string::npos;
  const std::string host = v6 ? "[" + bindAddress_ + "]" : bindAddress_;
  return "http://" + host + ":" + std::to_string(port_) + "/game";
}

}  // namespace configserver
