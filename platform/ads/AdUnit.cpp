/*
 * Numbers ad units from 1 with one atomic counter for the process.
 */
#include "platform/ads/AdUnit.h"

#include <atomic>

namespace ads {

AdUnit::AdUnit(Service service, std::string unit) : service_(service), unit_(std::move(unit)) {
  static std::atomic<uint64_t> next{1};
  serial_ = next++;
}

}  // namespace ads
