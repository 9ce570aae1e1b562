// Arbitrary bytes as the configuration server's answer. Nothing may crash or
// hang, and a switch may only be stored the way the rules store one:
//  - each switch is 0 or 1, or left as it was;
//  - webads only together with isads;
//  - nothing unless the answer is JSON whose "status" is the number 200 and
//    which names this game's token;
//  - isads 0 only from an answer that holds the literal false.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/ads/APIManager.h"
#include "game/ads/Datamanager.h"
#include "game/ads/ServerDataManager.h"
#include "game/state/Keys.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kUntouched = 7;
constexpr const char* kToken = "tok-42";

struct Run {
  engine::Engine engine;
  game::APIManager* client = nullptr;
  Run() {
    engine.AddScene(0, "Start", [this](engine::Engine& e) {
      e.CreateObject("Datamanager")->AddComponent<game::Datamanager>();
      e.CreateObject("ServerDataManager")->AddComponent<game::ServerDataManager>()->TokenNum =
          kToken;
      client = e.CreateObject("APIManager")->AddComponent<game::APIManager>();
    });
    engine.Begin();
  }
};

void Fail(const char* rule, const std::string& input) {
  std::fprintf(stderr, "a switch was stored against the rules (%s) for the answer:\n%s\n", rule,
               input.c_str());
  std::abort();
}

// The printed form of the "status" member, if the text is a JSON object that has one.
bool StatusIs200(const std::string& text) {
  const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() == "status") return it.value().is_number() && it.value().dump() == "200";
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Run* run = new Run();  // one run for the whole session, as the game has
  const std::string answer(reinterpret_cast<const char*>(data), size);
  engine::Prefs::SetInt(game::keys::isads, kUntouched);
  engine::Prefs::SetInt(game::keys::webads, kUntouched);
  run->engine.log().Clear();

  run->client->GetSucssesResponse(answer);

  const int isads = engine::Prefs::GetInt(game::keys::isads);
  const int webads = engine::Prefs::GetInt(game::keys::webads);
  for (int v : {isads, webads})
    if (v != kUntouched && v != 0 && v != 1) Fail("a value other than 0 and 1", answer);
  if (webads != kUntouched && isads == kUntouched) Fail("webads without isads", answer);
  if (isads != kUntouched) {
    if (!StatusIs200(answer)) Fail("no status 200", answer);
    if (answer.find(kToken) == std::string::npos) Fail("no entry with the token", answer);
    if (isads == 0 && answer.find("false") == std::string::npos)
      Fail("off without a literal false", answer);
  }
  return 0;
}
