#pragma once
// Small helpers the colliders share to check their settings and say what is wrong.
#include <cmath>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Names.h"

namespace physics {

inline bool IsFinite(const engine::Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline std::string Print(const engine::Vec3& v) {
  using engine::names::PrintFloat;
  std::string out("(");  // appended piece by piece: g++ 12 misreads "(" + string
  out += PrintFloat(v.x);
  out += ", ";
  out += PrintFloat(v.y);
  out += ", ";
  out += PrintFloat(v.z);
  out += ")";
  return out;
}

// " at scale (x, y, z)" when the object is scaled, to explain a size that looks fine.
inline std::string AtScale(const engine::Vec3& scale) {
  return scale == engine::Vec3(1.0f) ? std::string() : " at scale " + Print(scale);
}

}  // namespace physics
