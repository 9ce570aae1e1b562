#include "platform/window/FontSet.h"

#include <fstream>

namespace window {
namespace {

// Latin with its accents, and the signs games print (dashes, quotes, ellipsis,
// the euro, arrows and stars).
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x2026, 0x20AC, 0x20AC,
                           0x2190, 0x2193, 0x2605, 0x2606, 0};

bool ReadFile(const char* path, std::vector<char>& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size <= 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(out.data(), size));
}

}  // namespace

void FontSet::Load(ImFontAtlas& atlas) {
  const bool haveRegular = ReadFile(kRegularPath, regularData_);
  const bool haveBold = ReadFile(kBoldPath, boldData_);
  if (!haveRegular) {
    fallback_ = true;
    problem_ = std::string("cannot read ") + kRegularPath + "; texts use ImGui's own font";
    ImFont* f = atlas.AddFontDefault();
    for (int i = 0; i < kSizes; ++i) regular_[i] = bold_[i] = f;
    return;
  }
  if (!haveBold) boldData_ = regularData_;
  for (int i = 0; i < kSizes; ++i) {
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;  // one copy of each file serves every size
    // Labels are drawn at whole pixels, so glyphs need no sub-pixel copies.
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    cfg.PixelSnapH = true;
    regular_[i] = atlas.AddFontFromMemoryTTF(
        regularData_.data(), static_cast<int>(regularData_.size()), kBakedSizes[i], &cfg, kRanges);
    bold_[i] = atlas.AddFontFromMemoryTTF(boldData_.data(), static_cast<int>(boldData_.size()),
                                          kBakedSizes[i], &cfg, kRanges);
  }
}

ImFont* FontSet::Pick(float pixelSize, bool bold) const {
  ImFont* const* set = bold ? bold_ : regular_;
  for (int i = 0; i < kSizes; ++i)
    if (kBakedSizes[i] * 1.1f >= pixelSize) return set[i];
  return set[kSizes - 1];
}

}  // namespace window
