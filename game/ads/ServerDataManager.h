#pragma once
// The configuration holder: the game's registration token and names and every
// ad identifier the wrappers request with (set on its object in the scene; the
// values below are this build's), and the one registration upload of the first run.
#include <array>
#include <string>

#include "platform/engine/Engine.h"

namespace game {

// The five-unit lists the wrappers pick from.
enum class UnitList { AdmobInterstitial, AdxInterstitial, AdxVideo };

class ServerDataManager : public engine::Component {
  ENGINE_COMPONENT(ServerDataManager)
 public:
  static inline engine::RunStatic<engine::Ref<ServerDataManager>> Instance{};

  std::string TokenNum = "trv-cargotruck-5f3a9c";
  std::string GameName = "Cargo Truck Driver";
  std::string PkgName = "org.trelvane.cargotruck";
  std::string FBInt = "100200300400500_600700800900001";
  std::string FBVdo = "100200300400500_600700800900002";
  std::string AdmobIntId1 = "ca-app-pub-1234567890123456/1000000001";
  std::string AdmobIntId2 = "ca-app-pub-1234567890123456/1000000002";
  std::string AdmobIntId3 = "ca-app-pub-1234567890123456/1000000003";
  std::string AdmobIntId4 = "ca-app-pub-1234567890123456/1000000004";
  std::string AdmobIntId5 = "ca-app-pub-1234567890123456/1000000005";
  std::string AdmobVideoId1 = "ca-app-pub-1234567890123456/2000000001";
  std::string AdxInt1 = "/21800000001/trelvane/interstitial_1";
  std::string AdxInt2 = "/21800000001/trelvane/interstitial_2";
  std::string AdxInt3 = "/21800000001/trelvane/interstitial_3";
  std::string AdxInt4 = "/21800000001/trelvane/interstitial_4";
  std::string AdxInt5 = "/21800000001/trelvane/interstitial_5";
  std::string Adxvdo1 = "/21800000001/trelvane/rewarded_1";
  std::string Adxvdo2 = "/21800000001/trelvane/rewarded_2";
  std::string Adxvdo3 = "/21800000001/trelvane/rewarded_3";
  std::string Adxvdo4 = "/21800000001/trelvane/rewarded_4";
  std::string Adxvdo5 = "/21800000001/trelvane/rewarded_5";
  std::string VistraAppID = "4410251";
  std::string VistraIntID = "Interstitial_Android";
  std::string VistraVideoID = "Rewarded_Android";

  void Awake() override;
  void Start() override;
  // Sends the registration form once and logs how it went.
  engine::Sequence Upload();

  // One of the three five-unit lists, in order.
  std::array<const std::string*, 5> Units(UnitList list) const;

  ENGINE_FIELDS(TokenNum, GameName, PkgName, FBInt, FBVdo, AdmobIntId1, AdmobIntId2, AdmobIntId3,
                AdmobIntId4, AdmobIntId5, AdmobVideoId1, AdxInt1, AdxInt2, AdxInt3, AdxInt4,
                AdxInt5, Adxvdo1, Adxvdo2, Adxvdo3, Adxvdo4, Adxvdo5, VistraAppID, VistraIntID,
                VistraVideoID)
  ENGINE_STATICS(Instance)
};

}  // namespace game
