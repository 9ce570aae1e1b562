#pragma once
// The Vistra ad network SDK: initialised once with the game's app identifier,
// it readies its placements by itself; the game asks whether a placement is
// ready and shows it, and hears the outcome through its listeners.
#include <string>

#include "platform/ads/vistra/Listener.h"

namespace ads::vistra {

class Advertisement {
 public:
  // Later calls change nothing.
  static void Initialize(const std::string& appId, bool testMode);
  static bool isInitialized();
  static bool testMode();
  static const std::string& appId();
  static bool IsReady(const std::string& placementId);
  // A placement that is not ready (or a network not initialised) finishes at
  // once with ShowResult::Failed.
  static void Show(const std::string& placementId);
  // The listener must stay alive until it is removed.
  static void AddListener(Listener* listener);
  static void RemoveListener(Listener* listener);
};

}  // namespace ads::vistra
