#pragma once
#include <stdexcept>

namespace window {

// The window, its OpenGL context or a screenshot could not be made; the message
// says which and why.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace window
