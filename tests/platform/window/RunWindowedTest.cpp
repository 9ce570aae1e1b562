// Playing in a window: frames step the run at the measured time until the game
// quits, and --screenshot writes its PNG after the given play time, then ends.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "OffscreenWindow.h"
#include "platform/render/Camera.h"
#include "platform/window/RunWindowed.h"

namespace {

// Quits the game after a number of frames.
class QuitAfter : public engine::Component {
  ENGINE_COMPONENT(QuitAfter)
 public:
  // Counted down before the test against zero, so 5 quits in the fifth Update. A start value of 0
  // would step past zero and not quit.
  int frames = 5;
  void Update() override {
    if (--frames == 0) gameObject().engine().app().Quit();
  }
};

class RunWindowedTest : public testing::Test {
 protected:
  window::WindowOptions options;
  // The process id keeps test programs running at the same time out of each other's folder.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("run-windowed-" + std::to_string(::getpid()));

  void SetUp() override {
    // RunWindowed opens a window of its own, so the shared one has to be gone first.
    window_testing::CloseOffscreenWindow();
    window_testing::PinOpenGlDriver();
    std::filesystem::create_directories(dir);
    options.width = 64;
    options.height = 48;
    options.hidden = true;
    options.mute = true;
    options.fps = 0;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Returns a factory that builds the engine when called. The lambdas copy quitAfter because they
  // run after this function has returned. With 0 the game does not quit by itself, and the
  // screenshot has to end the run.
  std::function<std::unique_ptr<engine::Engine>()> Start(int quitAfter) {
    return [this, quitAfter] {
      auto e = std::make_unique<engine::Engine>();
      e->AddScene(0, "Main", [quitAfter](engine::Engine& en) {
        engine::GameObject* g = en.CreateObject("Camera");
        g->AddComponent<render::Camera>()->backgroundColor = {0.0f, 1.0f, 0.0f};
        if (quitAfter > 0) g->AddComponent<QuitAfter>()->frames = quitAfter;
      });
      e->Begin();
      return e;
    };
  }
};

TEST_F(RunWindowedTest, RunsFramesUntilTheGameQuits) {
  EXPECT_EQ(window::RunWindowed(options, Start(5)), 0);
  EXPECT_EQ(window::GameWindow::Current(), nullptr) << "the window closes with the run";
}

TEST_F(RunWindowedTest, WritesTheScreenshotAfterThatMuchPlayAndEnds) {
  options.screenshot = (dir / "after.png").string();
  options.after = 0.05;
  EXPECT_EQ(window::RunWindowed(options, Start(0)), 0);
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(options.screenshot.c_str(), &w, &h, &n, 3);
  ASSERT_NE(pixels, nullptr) << "no screenshot at " << options.screenshot;
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 48);
  // The middle pixel (32, 24) of a 64 by 48 picture. The 3 matches the channels asked of
  // stbi_load, and + 1 picks green.
  EXPECT_EQ(pixels[(24 * 64 + 32) * 3 + 1], 255) << "the camera's green background";
  stbi_image_free(pixels);
}

TEST_F(RunWindowedTest, AWindowThatCannotOpenIsAnErrorExitCode) {
  // A zero width makes opening fail. The failure must come back as a return value, not as an
  // exception.
  options.width = 0;
  EXPECT_EQ(window::RunWindowed(options, Start(1)), 1);
}

}  // namespace
