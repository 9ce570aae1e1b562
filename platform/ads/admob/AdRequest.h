#pragma once
#include <string>

namespace ads::admob {

// A request for an ad. The game only ever builds the default one: no keywords,
// no extras, no test devices.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

// What a rewarded ad pays, as the service reports it.
struct Reward {
  std::string Type;
  double Amount = 0;
};

}  // namespace ads::admob
