#pragma once
#include <stdexcept>

namespace driver {

// A script command that cannot be carried out; its message is what the script's
// output shows after "error: line N: ".
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace driver
