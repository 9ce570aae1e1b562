#pragma once
#include <array>
#include <vector>

#include "Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  static constexpr int kMouse = 0;  // the mouse's left button; fingers count from 1
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f};       // screen pixels, origin bottom left
  Vec2 deltaPosition{0.0f};  // since the last frame
};

// The keys the game can read: every one a player may bind an action to. Each
// has a display name (KeyName), the one SDL gives its key.
// clang-format off
#define ENGINE_KEYS(KEY) \
  KEY(Left, "Left") KEY(Right, "Right") KEY(Up, "Up") KEY(Down, "Down") KEY(W, "W") KEY(A, "A") \
  KEY(S, "S") KEY(D, "D") KEY(Space, "Space") KEY(R, "R") KEY(L, "L") KEY(C, "C") KEY(P, "P") \
  KEY(Escape, "Escape") KEY(Enter, "Return") KEY(F3, "F3") KEY(F11, "F11") KEY(B, "B") \
  KEY(E, "E") KEY(F, "F") KEY(G, "G") KEY(H, "H") KEY(I, "I") KEY(J, "J") KEY(K, "K") \
  KEY(M, "M") KEY(N, "N") KEY(O, "O") KEY(Q, "Q") KEY(T, "T") KEY(U, "U") KEY(V, "V") \
  KEY(X, "X") KEY(Y, "Y") KEY(Z, "Z") KEY(Num0, "0") KEY(Num1, "1") KEY(Num2, "2") \
  KEY(Num3, "3") KEY(Num4, "4") KEY(Num5, "5") KEY(Num6, "6") KEY(Num7, "7") KEY(Num8, "8") \
  KEY(Num9, "9") KEY(Backspace, "Backspace") KEY(Tab, "Tab") KEY(LeftShift, "Left Shift") \
  KEY(RightShift, "Right Shift") KEY(LeftCtrl, "Left Ctrl") KEY(RightCtrl, "Right Ctrl") \
  KEY(LeftAlt, "Left Alt") KEY(RightAlt, "Right Alt") KEY(Insert, "Insert") \
  KEY(Delete, "Delete") KEY(Home, "Home") KEY(End, "End") KEY(PageUp, "PageUp") \
  KEY(PageDown, "PageDown") KEY(F1, "F1") KEY(F2, "F2") KEY(F4, "F4") KEY(F5, "F5") \
  KEY(F6, "F6") KEY(F7, "F7") KEY(F8, "F8") KEY(F9, "F9") KEY(F10, "F10") KEY(F12, "F12") \
  KEY(Comma, ",") KEY(Period, ".") KEY(Slash, "/") KEY(Semicolon, ";") KEY(Quote, "'") \
  KEY(LeftBracket, "[") KEY(RightBracket, "]") KEY(Minus, "-") KEY(Equals, "=") \
  KEY(Backslash, "\\") KEY(Grave, "`")
// clang-format on

enum class Key {
#define ENGINE_KEY_ENUM(name, shown) name,
  ENGINE_KEYS(ENGINE_KEY_ENUM)
#undef ENGINE_KEY_ENUM
      Count
};
// The key's display name ("Up", "Return", "Left Shift").
const char* KeyName(Key k);

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  LeftShoulder,
  RightShoulder,
  Start,
  Back,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftStick,
  RightStick,
  Guide,
  Count
};
// The button's game-controller name ("a", "start", "dpup"), as SDL calls it.
const char* GamepadButtonName(GamepadButton b);

// The kind of device the player touched last, for the prompts that name a
// button or a key.
enum class Device { Pointer, Keyboard, Gamepad };

// What the player's devices report this frame. The window backend or the
// scripted driver fills it before the frame; the game only reads it.
struct InputState {
  std::vector<Touch> touches;
  std::array<bool, static_cast<int>(Key::Count)> keys{};
  std::array<bool, static_cast<int>(Key::Count)> keysDown{};  // pressed this frame
  std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
  std::array<bool, static_cast<int>(GamepadButton::Count)> buttons{};
  std::array<bool, static_cast<int>(GamepadButton::Count)> buttonsDown{};  // pressed this frame
  bool gamepadConnected = false;
  // A pad came in or went out this frame.
  bool gamepadPlugged = false, gamepadUnplugged = false;
  // Whether the pad that drives can rumble, and the rumble asked of it: the
  // window backend plays it and clears it (strength 0..1, seconds).
  bool gamepadCanRumble = false;
  float rumbleStrength = 0.0f;
  float rumbleSeconds = 0.0f;
  Device lastDevice = Device::Pointer;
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
  static bool GetButtonDown(GamepadButton b);
  // Asks the driving pad to rumble, when it can.
  static void Rumble(float strength, float seconds);
  static Vec3 acceleration();
  static Vec2 mousePosition();
  static float mouseWheel();
  static InputState& state();
};

}  // namespace engine
