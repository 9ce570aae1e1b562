// Screenshots are PNG files of what the window shows.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "OffscreenWindow.h"
#include "platform/render/Camera.h"
#include "platform/window/WindowError.h"
#include "support/Recorder.h"

namespace {

class ScreenshotTest : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("window-shots-" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::create_directories(dir);
    auto* c = h.engine.CreateObject("Camera")->AddComponent<render::Camera>();
    // Three different channel values, so swapped channels would show in the file.
    c->backgroundColor = {1.0f, 0.5f, 0.0f};
    window_testing::OffscreenWindow().Attach(h.engine);
    // Draws one frame, so the window has a picture before a test takes its screenshot.
    h.Frames(1);
  }
  void TearDown() override {
    // The shared window outlives this fixture's engine, so it must let go of it before the members
    // are destroyed.
    window_testing::OffscreenWindow().Detach();
    std::filesystem::remove_all(dir);
  }
};

TEST_F(ScreenshotTest, WritesAPngOfTheWindowAsItShowsNow) {
  const std::string file = (dir / "shot.png").string();
  window::Screenshot(file);
  int w = 0, h = 0, channels = 0;
  // Asks for four channels whatever the file holds, which fixes the step of 4 used below.
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(w, window_testing::kWidth);
  EXPECT_EQ(h, window_testing::kHeight);
  const unsigned char* middle = pixels + ((h / 2) * w + w / 2) * 4;
  EXPECT_EQ(middle[0], 255);
  // Half of 255 is 127.5, which may round either way.
  EXPECT_NEAR(middle[1], 128, 1);
  EXPECT_EQ(middle[2], 0);
  EXPECT_EQ(middle[3], 255);
  stbi_image_free(pixels);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  // The missing parent folder makes the write fail whatever rights the user has.
  const std::string file = (dir / "no-such-folder" / "shot.png").string();
  try {
    window::Screenshot(file);
    FAIL() << "no error";
  } catch (const window::WindowError& e) {
    // The message must contain the full path, so whoever reads it knows which file failed.
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
}

}  // namespace
