// The picture follows the window: after full screen on and off (F11) and after a
// resize, the frame is drawn at the window's size and the UI laid out for it.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/Recorder.h"

using window_testing::PixelAt;

namespace {

constexpr int kWidth = 1000, kHeight = 560;

class WindowSizeTest : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  std::unique_ptr<window::GameWindow> w;
  ui::Canvas* canvas = nullptr;

  void SetUp() override {
    window_testing::CloseOffscreenWindow();
    window_testing::PinOpenGlDriver();
    window::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    o.mute = true;
    o.fps = 0;
    w = std::make_unique<window::GameWindow>(o);
    engine::GameObject* camera = h.engine.CreateObject("Camera");
    camera->AddComponent<render::Camera>()->backgroundColor = render::Color::blue;
    // A red square in the top right corner, as the HUD pins its coins.
    engine::GameObject* ui = h.engine.CreateObject("Canvas");
    canvas = ui->AddComponent<ui::Canvas>();
    engine::GameObject* corner = h.engine.CreateObject("Corner", &ui->transform());
    corner->AddComponent<ui::UiRect>()->Pin({1, 1}, {-30, -30}, {40, 40});
    corner->AddComponent<ui::Image>()->color = render::Color::red;
    w->Attach(h.engine);
  }
  void TearDown() override {
    w->Detach();
    w.reset();
  }
  void PressF11() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event ev{};
      ev.type = type;
      ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      ev.key.keysym.scancode = SDL_SCANCODE_F11;
      ev.key.keysym.sym = SDLK_F11;
      SDL_PushEvent(&ev);
    }
    Frame();
  }
  void Frame() {
    w->PollEvents();
    h.Frames(1);
  }
  // The game's idea of the screen and the drawable's size.
  void ExpectSize(int width, int height) {
    int dw = 0, dh = 0;
    w->DrawableSize(dw, dh);
    EXPECT_EQ(dw, width);
    EXPECT_EQ(dh, height);
    EXPECT_EQ(h.engine.input().screenWidth, width);
    EXPECT_EQ(h.engine.input().screenHeight, height);
  }
  // Also the frame as drawn, with the corner square at the top right. (The offscreen
  // driver's surface keeps the size it opened with, so only sizes within it can be drawn.)
  void ExpectFrameOfSize(int width, int height) {
    ExpectSize(width, height);
    const window::Picture p = w->Capture();
    ASSERT_EQ(p.width, width);
    ASSERT_EQ(p.height, height);
    const int in = static_cast<int>(50 * canvas->ScaleFactor(width, height));
    const window_testing::Rgb c = PixelAt(p, width - in, in);
    EXPECT_GT(c.r, 200) << "the corner square is not at the top right";
    EXPECT_LT(c.b, 60);
  }
};

TEST_F(WindowSizeTest, FullScreenOnAndOffAndAResizeEachGiveTheirSize) {
  Frame();
  {
    SCOPED_TRACE("at the start");
    ExpectFrameOfSize(kWidth, kHeight);
  }
  PressF11();
  SDL_Rect screen{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
  {
    SCOPED_TRACE("in full screen");
    ExpectSize(screen.w, screen.h);
  }
  PressF11();
  {
    SCOPED_TRACE("back in the window");
    ExpectFrameOfSize(kWidth, kHeight);
  }
  SDL_SetWindowSize(w->gl().sdl(), 800, 450);
  Frame();
  {
    SCOPED_TRACE("after a resize");
    ExpectFrameOfSize(800, 450);
  }
}

}  // namespace
