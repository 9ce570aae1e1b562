// The chase camera's shake: still on a smooth drive, felt on a bump or a crash and gone within
// a second or two, never after a jump of the truck, and never while switched off.
#include <gtest/gtest.h>

#include <functional>

#include "platform/vehicle/CameraShake.h"

namespace vehicle {
namespace {

using engine::Vec3;
constexpr float kDt = 1.0f / 60;

// The truck driven along z at speed m/s for frames frames, from z, by a course that may
// add to its position each frame.
struct Drive {
  CameraShake shake;
  Vec3 at{0.0f}, bump{0.0f};  // where it drives, and the course's rise or dip there
  float largest = 0;
  void Frames(int frames, float speed, const std::function<Vec3(int)>& course = {}) {
    for (int i = 0; i < frames; ++i) {
      at.z += speed * kDt;
      const Vec3 now = course ? course(i) : Vec3(0.0f);
      // The body's velocity, as the physics step leaves it: the drive's and the course's.
      const Vec3 velocity = Vec3(0, 0, speed) + (now - bump) / kDt;
      bump = now;
      const Vec3 offset = shake.Follow(at + now, velocity, kDt);
      largest = std::max(largest, glm::length(offset));
    }
  }
};

struct EnabledAgain {
  ~EnabledAgain() { CameraShake::enabled = true; }
};

TEST(CameraShake, ShakesOnBumpsAndCrashesOnlyAndDiesAway) {
  EnabledAgain restore;
  struct Case {
    const char* name;
    std::function<void(Drive&)> drive;
    bool shakes;
  };
  const Case cases[] = {
      {"a smooth drive", [](Drive& d) { d.Frames(120, 20); }, false},
      {"hard braking",
       [](Drive& d) {
         for (float v = 20; v > 0; v -= 8 * kDt) d.Frames(1, v);
       },
       false},
      {"a bumpy track",
       [](Drive& d) {
         d.Frames(120, 15, [](int i) { return Vec3(0, i % 6 < 3 ? 0.0f : 0.12f, 0); });
       },
       true},
      {"a crash into a wall",
       [](Drive& d) {
         d.Frames(30, 20);
         d.Frames(30, 0);
       },
       true},
      {"put back on the road",
       [](Drive& d) {
         d.Frames(30, 5);
         d.at += Vec3(40, 0, 0);
         d.Frames(30, 5);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool enabled : {true, false}) {
      CameraShake::enabled = enabled;
      Drive d;
      c.drive(d);
      EXPECT_EQ(d.largest > 0.01f, c.shakes && enabled) << "enabled " << enabled;
      EXPECT_LE(d.largest, CameraShake::kMaxOffset * 1.8f);
      // Two seconds of smooth driving later, it has died away.
      d.Frames(120, 10);
      EXPECT_EQ(d.shake.strength(), 0.0f);
    }
  }
}

TEST(CameraShake, StandsStillWhileThePauseHoldsTheClock) {
  Drive d;
  d.Frames(30, 20);
  d.Frames(2, 0);
  const Vec3 paused = d.shake.Follow(d.at, Vec3(0.0f), 0.0f);
  EXPECT_EQ(paused, Vec3(0.0f));
  EXPECT_GT(d.shake.strength(), 0.0f) << "the crash is still felt when the game goes on";
}

}  // namespace
}  // namespace vehicle
