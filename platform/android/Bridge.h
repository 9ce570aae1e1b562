#pragma once
// The record of the game's calls into Android classes. On the desktop every
// call of the emulated bridge is written down, in order, so that tests can
// check what the game asked for; the record starts empty with each run.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/RunStatic.h"

namespace android {

// A call the bridge cannot carry out: an unknown class, field or method, or
// arguments of the wrong kind. The message names what is wrong.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BridgeOp { FindClass, New, GetStatic, Call };

struct BridgeCall {
  BridgeOp op = BridgeOp::Call;
  // A class name, or an object as "class#serial".
  std::string receiver;
  // The static field or method; empty for FindClass and New.
  std::string member;
  // Texts as they are, objects as "class#serial", null as "null".
  std::vector<std::string> arguments;

  // "FindClass android.content.Intent", "New android.content.Intent#1",
  // "GetStatic android.content.Intent.ACTION_SEND",
  // "Call android.content.Intent#1.setType(text/plain)".
  std::string ToString() const;
  friend bool operator==(const BridgeCall&, const BridgeCall&) = default;
};

std::ostream& operator<<(std::ostream& os, const BridgeCall& call);

class Bridge {
 public:
  static const std::vector<BridgeCall>& Calls() { return calls_.value(); }
  // Every call of this run as ToString() prints it.
  static std::vector<std::string> Transcript();
  static void Record(BridgeCall call) { calls_.value().push_back(std::move(call)); }

 private:
  static inline engine::RunStatic<std::vector<BridgeCall>> calls_{};
};

}  // namespace android
