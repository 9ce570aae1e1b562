/*
 * Fetches the configuration once per start of the component and turns it into the advert switches.
 * Start runs wait, which sends the query through CallAPI and SendWebRequest; the body then goes to
 * GetSucssesResponse, which looks for this game's token and sets the switches of Datamanager. A
 * saved tag and answer let an unchanged configuration be reused without sending it again. When the
 * query or the reading of its answer fails early, the switches keep the values they had.
 */
#include "game/ads/APIManager.h"

#include <optional>

#include "game/ads/AdGate.h"
#include "game/ads/AdSettings.h"
#include "game/ads/Datamanager.h"
#include "game/ads/Guarded.h"
#include "game/ads/ServerDataManager.h"
#include "game/state/Keys.h"
#include "platform/json/Json.h"
#include "platform/net/Request.h"

namespace game {
namespace {

// Returns a view into s, so the text behind s must outlive the result; text made up only of chars
// gives an empty view.
std::string_view Trim(std::string_view s, std::string_view chars) {
  const std::size_t first = s.find_first_not_of(chars);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

// The printed form with surrounding white space removed.
std::string Bare(const json::Value& v) {
  // The view is copied into a string within the same expression, while the printed text still
  // exists.
  return std::string(Trim(v.Print(), " \t\r\n\v\f"));
}
// The printed form with the double quotes at both ends removed.
std::string Unquoted(const json::Value& v) {
  // Lets a token match whether it was sent as a number or as a string: 12 and "12" both give 12.
  return std::string(Trim(v.Print(), "\""));
}

// A member the answer must have; logs which one is missing.
std::optional<json::Value> Required(const json::Value& object, const char* name,
                                    const std::string& where) {
  std::optional<json::Value> member = object.Member(name);
  if (!member) {
    engine::Log::Error("The configuration answer has no \"" + std::string(name) + "\"" + where +
                       "; the rest of it is ignored");
  }
  return member;
}

// What the answer's switches say: the literal false turns off, anything else on.
struct Switch {
  const char* member;
  void (Datamanager::*set)(int);
  const char* offLine;
  const char* onLine;
};
// The switches are applied in this order, each before the next member is looked up.
constexpr Switch kSwitches[] = {
    {"start_ad", &Datamanager::set_isads, "Ads bandh 0000000000000", "Ads Chalu 1111111111111"},
    {"web_link", &Datamanager::set_webads, "web_link bandh 0000000000000",
     "web_link chalu 1111111111111"},
};

}  // namespace

std::string APIManager::Address(std::string_view function) {
  if (endPointUrl.value().empty()) endPointUrl = AdSettings::configBaseAddress;
  return endPointUrl.value() + "/" + std::string(function);
}

void APIManager::Start() {
  // The wait and the request run as sequences on this object, so it has to outlive the scene that
  // created it.
  engine::DontDestroyOnLoad(&gameObject());
  StartSequence(wait());
}

engine::Sequence APIManager::wait() {
  // There is no limit to this wait: without a network the query is never sent.
  co_await engine::Until{[] { return AdGate::NetworkReachable(); }};
  co_await engine::Seconds{2};
  Instance().CallAPI(Method::Get, "appdata", net::Form(),
                     Guarded(this, &APIManager::GetSucssesResponse),
                     Guarded(this, &APIManager::GetFailResponse));
}

void APIManager::CallAPI(Method method, std::string function, net::Form formData,
                         Callback OnSuccess, Callback OnFailed) {
  StartSequence(SendWebRequest(method, std::move(function), std::move(formData),
                               std::move(OnSuccess), std::move(OnFailed)));
}

// The parameters are taken by value because the sequence goes on after its caller has returned,
// when references could dangle.
engine::Sequence APIManager::SendWebRequest(Method method, std::string function, net::Form formData,
                                            Callback OnSuccess, Callback OnFailed) {
  const std::string address = Address(function);
  // A query asks whether the answer saved with its tag has changed.
  net::Request::Headers headers;
  // One tag and one answer are kept, whatever function was asked for.
  const std::string savedTag = engine::Prefs::GetString(keys::ConfigETag);
  if (method == Method::Get && !savedTag.empty()) headers.emplace_back("If-None-Match", savedTag);
  // No time-out: the request waits as long as the server takes.
  net::Request request = method == Method::Get ? net::Request::Get(address, std::move(headers))
                                               : net::Request::Post(address, formData);
  co_await request;
  // Only a connection error counts as failure. An HTTP error such as 404 still reaches OnSuccess
  // with its body, so the handler must check what it gets.
  if (request.result() == net::Result::ConnectionError) {
    if (OnFailed) OnFailed(request.error());
    co_return;
  }
  std::string body = request.text();  // whatever the HTTP status
  if (method == Method::Get) {
    if (request.status() == 304) {
      body = engine::Prefs::GetString(keys::ConfigAnswer);  // the same answer as last time
    } else {
      // Kept only with a tag to ask about; anything else forgets the last one.
      const std::string tag = request.status() == 200 ? request.header("ETag") : std::string();
      // Tag and answer are written together so that they always belong to each other. A 200
      // without a tag, or a status such as 500, empties both, and the next query goes out without
      // a condition.
      engine::Prefs::SetString(keys::ConfigETag, tag);
      engine::Prefs::SetString(keys::ConfigAnswer, tag.empty() ? std::string() : body);
    }
  }
  if (OnSuccess) OnSuccess(body);
}

void APIManager::GetSucssesResponse(const std::string& data) {
  std::string error;
  const std::optional<json::Value> answer = json::Parse(data, &error);
  if (!answer) {
    engine::Log::Error("The configuration answer is not JSON (" + error + "); it is ignored");
    return;
  }
  engine::Log::Info(answer->Print());

  const std::optional<json::Value> status = Required(*answer, "status", "");
  // The number 200 passes; the string "200" keeps its quotes in printed form and does not.
  if (!status || Bare(*status) != "200") return;
  const std::optional<json::Value> entries = Required(*answer, "data", "");
  if (!entries) return;
  const int n = entries->Count();
  engine::Log::Info(std::to_string(n));

  for (int i = 0; i < n; ++i) {
    const json::Value entry = entries->At(i).value_or(json::Value());
    const std::string where = " in entry " + std::to_string(i) + " of \"data\"";
    const std::optional<json::Value> token = Required(entry, "token_no", where);
    // An entry without a token ends the whole search, even if a later entry would match.
    if (!token) return;
    if (Unquoted(*token) != ServerDataManager::Instance->TokenNum) continue;
    const std::optional<json::Value> name = Required(entry, "name", where);
    if (!name) return;
    engine::Log::Info("name==>" + Unquoted(*name));
    Datamanager& switches = *Datamanager::Instance.value();
    for (const Switch& s : kSwitches) {
      const std::optional<json::Value> value = Required(entry, s.member, where);
      // Switches already set stay set: if web_link is missing, start_ad has still taken effect.
      if (!value) return;
      // A quoted "false", 0 and null all count as on, since their printed forms differ from the
      // bare word.
      const bool off = Bare(*value) == "false";
      (switches.*s.set)(off ? 0 : 1);
      engine::Log::Info(off ? s.offLine : s.onLine);
    }
    return;  // only the first entry with this game's token counts
  }
}

void APIManager::GetFailResponse(const std::string&) {}

}  // namespace game
