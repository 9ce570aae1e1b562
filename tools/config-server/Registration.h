#pragma once
#include <string>

namespace configserver {

// One registration form as stored, with the UTC time it arrived
// ("2024-05-01T12:34:56Z").
struct Registration {
  std::string name;
  std::string packageName;
  std::string tokenNo;
  std::string receivedAt;
};

}  // namespace configserver
