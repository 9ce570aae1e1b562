#pragma once
#include <string>

namespace ads::vistra {

enum class ShowResult { Failed, Skipped, Finished };

// What the Vistra network tells its listeners, on the main thread.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnVistraAdsReady(const std::string& placementId) = 0;
  virtual void OnVistraAdsDidError(const std::string& message) = 0;
  virtual void OnVistraAdsDidStart(const std::string& placementId) = 0;
  virtual void OnVistraAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

}  // namespace ads::vistra
