#pragma once
// The largest runs a script may ask for. Past them a number is almost surely a
// slip, and converting it to a frame count would overflow.
namespace driver::limits {

inline constexpr double kMaxFrames = 1e7;      // frames N, and the frames S / DT makes
inline constexpr double kMaxSeconds = 1e6;     // seconds, drive, autopilot, until-scene
inline constexpr double kMinFrameTime = 1e-4;  // DT
inline constexpr double kMaxFrameTime = 1;

}  // namespace driver::limits
