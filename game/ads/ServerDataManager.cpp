#include "game/ads/ServerDataManager.h"

#include "game/ads/APIManager.h"
#include "game/state/Keys.h"
#include "platform/net/Request.h"

namespace game {

void ServerDataManager::Awake() {
  // Every later scene reads the identifiers through Instance, and a Ref to a
  // destroyed object reads empty, so its object outlives the start-up scene.
  engine::DontDestroyOnLoad(&gameObject());
  Instance = engine::Ref<ServerDataManager>(this);
}

void ServerDataManager::Start() {
  Instance = engine::Ref<ServerDataManager>(this);
  if (engine::Prefs::GetInt(keys::FirstTime, 0) != 0) return;
  StartSequence(Upload());
  // Before the upload has finished: a failed one is not tried again in later runs.
  engine::Prefs::SetInt(keys::FirstTime, 1);
}

engine::Sequence ServerDataManager::Upload() {
  net::Form form;
  form.AddField("name", GameName);
  form.AddField("package_name", PkgName);
  form.AddField("token_no", TokenNum);
  // The request goes with this sequence, also when the sequence is abandoned.
  net::Request request = net::Request::Post(APIManager::Address("adddetails"), form);
  co_await request;
  if (request.result() != net::Result::Success) {
    engine::Log::Info(request.error());
  } else {
    engine::Log::Info("Token Success!");
  }
}

std::array<const std::string*, 5> ServerDataManager::Units(UnitList list) const {
  using S = ServerDataManager;
  using Five = std::array<std::string S::*, 5>;
  // In UnitList order.
  static constexpr Five kLists[] = {
      {&S::AdmobIntId1, &S::AdmobIntId2, &S::AdmobIntId3, &S::AdmobIntId4, &S::AdmobIntId5},
      {&S::AdxInt1, &S::AdxInt2, &S::AdxInt3, &S::AdxInt4, &S::AdxInt5},
      {&S::Adxvdo1, &S::Adxvdo2, &S::Adxvdo3, &S::Adxvdo4, &S::Adxvdo5},
  };
  const Five& members = kLists[static_cast<int>(list)];
  std::array<const std::string*, 5> out;
  for (int i = 0; i < 5; ++i) out[i] = &(this->*members[i]);
  return out;
}

}  // namespace game
