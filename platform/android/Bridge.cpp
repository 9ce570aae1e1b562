/*
 * Prints recorded bridge calls as text, one string for each call, so that a run can be compared as
 * a transcript.
 */
#include "platform/android/Bridge.h"

namespace android {

std::string BridgeCall::ToString() const {
  switch (op) {
    case BridgeOp::FindClass:
      return "FindClass " + receiver;
    case BridgeOp::New:
      return "New " + receiver;
    case BridgeOp::GetStatic:
      return "GetStatic " + receiver + "." + member;
    case BridgeOp::Call:
      break;
  }
  // Only Call gets here. Arguments are joined unquoted, so a and b print as (a, b), just like the
  // single argument "a, b"; no arguments print as ().
  std::string out = "Call " + receiver + "." + member + "(";
  for (std::size_t i = 0; i < arguments.size(); ++i) out += (i ? ", " : "") + arguments[i];
  return out + ")";
}

std::ostream& operator<<(std::ostream& os, const BridgeCall& call) {
  return os << call.ToString();
}

std::vector<std::string> Bridge::Transcript() {
  // The list is built afresh, so calls recorded later do not appear in it.
  std::vector<std::string> out;
  for (const BridgeCall& c : Calls()) out.push_back(c.ToString());
  return out;
}

}  // namespace android
