#pragma once
#include <string>
#include <vector>

namespace ads::audience {

// The Audience Network SDK's settings for the run.
class AdSettings {
 public:
  // Marks a device as a test device: it is shown test adverts.
  static void AddTestDevice(const std::string& deviceId);
  // The devices registered in this run, in order (repeats included).
  static const std::vector<std::string>& TestDevices();
};

}  // namespace ads::audience
