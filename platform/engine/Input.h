#pragma once
#include <array>
#include <vector>

#include "Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f};       // screen pixels, origin bottom left
  Vec2 deltaPosition{0.0f};  // since the last frame
};

enum class Key {
  Left, Right, Up, Down, W, A, S, D, Space, R, L, C, P, Escape, Enter, F3, F11, Backspace,
  Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class GamepadButton { A, B, X, Y, LeftShoulder, RightShoulder, Start, Back, Count };

// What the player's devices report this frame. The window backend or the
// scripted driver fills it before the frame; the game only reads it.
struct InputState {
  std::vector<Touch> touches;
  std::array<bool, static_cast<int>(Key::Count)> keys{};
  std::array<bool, static_cast<int>(Key::Count)> keysDown{};  // pressed this frame
  std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
  std::array<bool, static_cast<int>(GamepadButton::Count)> buttons{};
  bool gamepadConnected = false;
  Vec2 mousePosition{0.0f};
  bool mouseDown = false;
  float mouseWheel = 0.0f;
  Vec3 tilt{0.0f, 0.0f, -1.0f};  // the accelerometer's gravity vector, in g
  // Screen size in pixels; the UI lays out against it.
  int screenWidth = 1280;
  int screenHeight = 720;

  // Called after each frame: one-frame events end, touches move on.
  void EndFrame();
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static float GetAxis(GamepadAxis a);
  static bool GetButton(GamepadButton b);
  static Vec3 acceleration();
  static Vec2 mousePosition();
  static float mouseWheel();
  static InputState& state();
};

}  // namespace engine
