#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/engine/Input.h"

namespace window {

// Turns SDL's events into the engine's InputState. The mouse's left button is
// touch 0 (a phone's first finger); real fingers get ids from 1 up, several at
// once. Positions are drawable pixels from the bottom left. A touch that goes
// down and up between two frames still shows as Began in one frame and Ended in
// the next. The tilt comes from the gamepad's left stick, the steering keys, or
// a right-button drag of the mouse. Of several pads, the first plugged in
// drives; when it goes, the next one takes over.
class InputTranslator {
 public:
  static constexpr int kMouseFinger = engine::Touch::kMouse;
  // The tilt at full stick: about 45 degrees, as far as a player tips a phone.
  static constexpr float kMaxTilt = 0.7f;

  ~InputTranslator();
  // Before the frame's events: the ends held back from the last frame.
  void BeginEvents(engine::InputState& in);
  void Handle(const SDL_Event& event, engine::InputState& in);
  // After the frame's events: the screen size and the tilt, for a frame of dt seconds.
  void EndEvents(engine::InputState& in, double dt);
  // The drawable size in pixels, and drawable pixels per window unit, that
  // the next events are read against.
  void SetScreen(int pixelWidth, int pixelHeight, float pixelScale);
  static bool MapKey(SDL_Scancode code, engine::Key& key);
  // Plays the rumble the game asked of the driving pad, and clears the ask.
  void PlayRumble(engine::InputState& in);
  // Opens the pads that were plugged in before the translator was made.
  void OpenPresent(engine::InputState& in);

 private:
  engine::Vec2 FromWindow(float x, float y) const;
  engine::Vec2 FromNormalized(float x, float y) const;
  void Down(engine::InputState& in, int finger, engine::Vec2 p);
  void Move(engine::InputState& in, int finger, engine::Vec2 p);
  void Up(engine::InputState& in, int finger, engine::Vec2 p, bool canceled);
  int FingerId(SDL_FingerID sdl, bool allocate);
  void OpenController(int deviceIndex, engine::InputState& in);
  static SDL_JoystickID InstanceOf(SDL_GameController* c);
  // Whether that pad is the one that drives: the first plugged in of those open.
  bool Drives(SDL_JoystickID id) const;

  struct Deferred {
    int finger;
    engine::Vec2 position;
    bool canceled;
  };
  std::vector<Deferred> deferred_;
  // A press that came while the same touch was still ending from the last one (a quick
  // re-press of the mouse): it begins in the next frame, and ends after it if let go meanwhile.
  struct PendingDown {
    int finger;
    engine::Vec2 position;
    bool released = false;
    bool canceled = false;
  };
  std::vector<PendingDown> pendingDowns_;
  std::map<SDL_FingerID, int> fingers_;
  std::vector<SDL_GameController*> controllers_;
  int width_ = 1280, height_ = 720;
  float scale_ = 1.0f;
  float keyTilt_ = 0.0f;
  bool rightDrag_ = false;
};

}  // namespace window
