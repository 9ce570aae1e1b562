/*
 * Works out how many screen pixels one reference pixel covers, comparing the two side ratios as
 * logarithms.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ui {

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
  // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
  if (screenWidth <= 0 || screenHeight <= 0 || !(referenceWidth > 0) || !(referenceHeight > 0)) {
    throw std::invalid_argument("canvas \"" + ObjectName() + "\" cannot lay out " +
                                std::to_string(screenWidth) + "x" + std::to_string(screenHeight) +
                                " pixels against a reference of " + std::to_string(referenceWidth) +
                                "x" + std::to_string(referenceHeight));
  }
  const double byWidth = std::log2(screenWidth / static_cast<double>(referenceWidth));
  const double byHeight = std::log2(screenHeight / static_cast<double>(referenceHeight));
  if (expand) return static_cast<float>(std::exp2(std::min(byWidth, byHeight)));
  // For 2560x720 against 1280x720 the logarithms are 1 and 0, so a match of 0.5 gives 2^0.5, about
  // 1.41, where expand gives 1.
  return static_cast<float>(std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight));
}

}  // namespace ui
