#pragma once
// The configuration client: once the device reaches a network, it asks the
// configuration server whether adverts are on for this game, and stores the
// answer in the switches of Datamanager.
#include <functional>
#include <string>
#include <string_view>

#include "game/state/Singleton.h"
#include "platform/engine/Engine.h"
#include "platform/net/Form.h"

namespace game {

class APIManager : public Singleton<APIManager> {
  ENGINE_COMPONENT(APIManager)
 public:
  // Base address of the configuration server.
  static inline engine::RunStatic<std::string> endPointUrl{std::string()};
  ENGINE_STATICS(endPointUrl)

  enum class Method { Post = 0, Get = 1 };
  using Callback = std::function<void(const std::string&)>;

  // endPointUrl + "/" + function; an empty endPointUrl first takes the setting
  // AdSettings::configBaseAddress.
  static std::string Address(std::string_view function);

  // Registered only through Singleton::Instance; no creation hook of its own.
  void Awake() override {}
  void Start() override;
  // Waits for the network, then 2 seconds, then sends the configuration query.
  engine::Sequence wait();

  // Starts SendWebRequest on this object and returns at once. The form goes
  // only with Post.
  void CallAPI(Method method, std::string function, net::Form formData, Callback OnSuccess,
               Callback OnFailed);
  engine::Sequence SendWebRequest(Method method, std::string function, net::Form formData,
                                  Callback OnSuccess, Callback OnFailed);

  // The answer handler of the configuration query.
  void GetSucssesResponse(const std::string& data);
  // The failure handler of the configuration query: nothing to do.
  void GetFailResponse(const std::string& data);
};

}  // namespace game
