/*
 * Serves the appdata bytes and takes registration forms over HTTP, with health and metrics paths
 * beside them. Start builds a listener whose threads pass each request to Handle, which picks a
 * handler by method and path; the CORS headers are added to whatever comes back. Register and
 * Health report how the store fared to StoreFault, which logs a change of state once. The appdata
 * and its ETag are shared with those threads under appdataMutex_. Settings copied by Start, such
 * as the CORS origin, take full effect at the next Start.
 */
#include "tools/config-server/ConfigServer.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/config-server/ETag.h"
#include "tools/config-server/FormBody.h"

namespace configserver {
namespace {

constexpr const char* kAppData = "/game/appdata";
constexpr const char* kAddDetails = "/game/adddetails";
constexpr const char* kHealth = "/healthz";
constexpr const char* kMetrics = "/metrics";
constexpr const char* kFormType = "application/x-www-form-urlencoded";
// The order counts twice: Register passes the values to the store's Add in this order, and the
// first bad field in it is the one named in the answer.
constexpr const char* kFields[] = {"name", "package_name", "token_no"};

// Builds the JSON answer used for refusals and for a stored form; an empty error leaves the
// "error" key out. dump() throws on text that is not UTF-8, so error must be UTF-8.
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
// Read once no handler has taken a request, to tell a wrong method (405) from an unknown path
// (404). A path added to Handle belongs here too.
constexpr Path kPaths[] = {
    {kAppData, "GET"}, {kAddDetails, "POST"}, {kHealth, "GET"}, {kMetrics, "GET"}};

bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return true;
  }
  return false;
}

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates
// or code points past U+10FFFF.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    // min is the smallest code point that needs this many bytes, and cp gathers the bits. For C3
    // A9, cp starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    unsigned min, cp;
    if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000, cp = c & 0x07;
    } else {
      return false;
    }
    // The last byte of the sequence must lie inside the text: E2 9B alone gives 0 + 2 >= 2 and is
    // refused.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // C0 AF decodes to 0x2F, below its min of 0x80, so it is an overlong form.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

ConfigServer::ConfigServer(const std::string& store) : ConfigServer(OpenRegistrationStore(store)) {}

ConfigServer::ConfigServer(std::unique_ptr<RegistrationStore> store)
    : store_(std::move(store)), log_([](const std::string& line) {
        std::fprintf(stderr, "trelvane-config-server: %s\n", line.c_str());
      }) {
  // Gives etag_ a value that matches the empty body before any appdata is set.
  SetAppData("");
}

ConfigServer::~ConfigServer() {
  // The listener's callbacks use this object, so it must be stopped before the members go.
  Stop();
}

void ConfigServer::SetAppData(std::string bytes) {
  // Hashed before the lock is taken, so readers do not wait for it. Bytes and tag are then
  // replaced under one lock, and no reader sees the tag of other bytes.
  std::string tag = StrongETag(bytes);
  std::lock_guard lock(appdataMutex_);
  appdata_ = std::move(bytes);
  etag_ = std::move(tag);
}

// Throws if the file cannot be opened or read, and the appdata set before stays in use. An empty
// file loads as an empty body.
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
  // HEAD is routed like GET and gets the same answer from here.
  const bool read = request.method == "GET" || request.method == "HEAD";
  if (read && request.path == kAppData) return AppData(request);
  if (request.method == "POST" && request.path == kAddDetails) return Register(request);
  if (read && request.path == kHealth) return Health();
  if (read && request.path == kMetrics) {
    HttpResponse res;
    res.contentType = Metrics::kContentType;
    res.body = metrics_.Render();
    return res;
  }
  // Without an origin set, OPTIONS falls through to the 405 or 404 below. With one, any path under
  // /game/ gets this answer, known or not.
  if (request.method == "OPTIONS" && !corsOrigin_.empty() && request.path.rfind("/game/", 0) == 0) {
    // The game's two requests are simple ones (a GET, a form POST); a preflight
    // is answered all the same, for browsers that send one.
    HttpResponse res;
    res.status = 204;
    res.headers = {{"Access-Control-Allow-Methods", "GET, POST"},
                   {"Access-Control-Allow-Headers", "Content-Type, If-None-Match"},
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

HttpResponse ConfigServer::AppData(const HttpRequest& request) {
  HttpResponse res;
  // Read once, so a change of status during the request cannot mix the two branches.
  res.status = appdataStatus_;
  std::lock_guard lock(appdataMutex_);
  if (res.status != 200) {
    // A fault is not to be kept by anyone in between.
    res.headers.emplace_back("Cache-Control", "no-store");
    res.body = appdata_;
    return res;
  }
  // Both headers are set before the 304 is decided, so that answer carries them too, without a
  // body.
  res.headers.emplace_back("ETag", etag_);
  res.headers.emplace_back("Cache-Control", "max-age=" + std::to_string(maxAge_.load()));
  const std::string ifNoneMatch = request.Header("If-None-Match");
  if (!ifNoneMatch.empty() && NoneMatchHolds(ifNoneMatch, etag_)) {
    res.status = 304;
    return res;
  }
  res.body = appdata_;
  return res;
}

HttpResponse ConfigServer::Register(const HttpRequest& request) {
  const std::string type = request.Header("Content-Type");
  // A missing Content-Type is accepted, and the match on the prefix lets parameters such as a
  // charset follow.
  if (!type.empty() && type.rfind(kFormType, 0) != 0) {
    return Answer(415, "the body must be " + std::string(kFormType));
  }
  const std::optional<FormBody> form = FormBody::Parse(request.body);
  if (!form) return Answer(400, "the form has a %-escape that is not two hex digits");
  std::optional<std::string> values[3];
  for (int i = 0; i < 3; ++i) {
    const std::string field = kFields[i];
    values[i] = form->Field(field);
    if (!values[i]) return Answer(400, "the form has no field \"" + field + "\"");
    // Checked after decoding, so a character sent as %0A is caught as well.
    if (HasControlCharacter(*values[i])) {
      return Answer(400, "the field \"" + field + "\" holds a control character");
    }
    if (!IsUtf8(*values[i])) return Answer(400, "the field \"" + field + "\" is not UTF-8 text");
  }
  std::string error;
  // A 503 asks for the form again, and sending it twice does no harm because the store keeps each
  // token once.
  if (!store_->Add(*values[0], *values[1], *values[2], error)) {
    StoreFault(true, error);
    return Answer(503, "the registrations store is unavailable; send the form again later");
  }
  StoreFault(false, "");
  // Counts accepted forms, repeats included, so it can exceed the number of rows.
  ++received_;
  return Answer(200, "");
}

HttpResponse ConfigServer::Health() {
  std::string error;
  if (!store_->Reachable(error)) {
    // Health checks feed the same state as registrations, so an outage or a recovery is logged
    // even when no forms arrive.
    StoreFault(true, error);
    HttpResponse res = Answer(503, "the registrations store is unreachable");
    res.headers.emplace_back("Cache-Control", "no-store");
    return res;
  }
  StoreFault(false, "");
  HttpResponse res;
  res.body = R"({"status":200,"store":"reachable"})";
  res.headers.emplace_back("Cache-Control", "no-store");
  return res;
}

void ConfigServer::StoreFault(bool failed, const std::string& why) {
  if (failed) metrics_.StoreError();
  // Told as the store changes state, not once per request.
  if (storeFailing_.exchange(failed) == failed || !log_) return;
  log_(failed ? why + "; registrations answer 503 until it is back"
              : "the registrations store " + store_->Describe() + " answers again");
}

int ConfigServer::Start(const std::string& bindAddress, int port) {
  // The old listener ends first, which frees its port for the new one.
  Stop();
  // With an origin, every answer (refusals too) tells that origin's pages they
  // may read it; the origin is copied, as the listener's threads read it.
  auto cors = [origin = corsOrigin_](HttpResponse res) {
    if (!origin.empty()) {
      res.headers.emplace_back("Access-Control-Allow-Origin", origin);
      res.headers.emplace_back("Vary", "Origin");
      res.headers.emplace_back("Access-Control-Expose-Headers", "ETag");  // for If-None-Match
    }
    return res;
  };
  auto server = std::make_unique<HttpServer>(
      limits_, [this, cors](const HttpRequest& r) { return cors(Handle(r)); },
      [cors](int status, const std::string& why) { return cors(Answer(status, why)); },
      [this](const std::string& path, int status, double seconds) {
        metrics_.Observe(path, status, seconds);
      });
  // If this throws, server_ stays empty and running() is false. The returned port is kept because
  // it can differ from the one asked for, as with port 0.
  port_ = server->Start(bindAddress, port);
  server_ = std::move(server);
  bindAddress_ = bindAddress;
  return port_;
}

void ConfigServer::Stop(std::chrono::milliseconds grace) {
  // Stopping twice is harmless. port_ and bindAddress_ are left as they were, so BaseUrl still
  // gives the last address.
  if (!server_) return;
  server_->Stop(grace);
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
