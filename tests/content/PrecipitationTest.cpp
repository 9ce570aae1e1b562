// The weather effects: particles fill a box about the camera and keep clear of the lens, stay
// with the camera as it travels, and hang in the world however their own object turns.
#include <gtest/gtest.h>

#include <cmath>

#include "content/level/scenery/Precipitation.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"

namespace content::scenery {
namespace {

using engine::Vec3;

class PrecipitationTest : public ::testing::TestWithParam<Precipitation::Kind> {
 protected:
  void SetUp() override {
    render::Camera::Viewed() = true;  // as in a window
    e_.AddScene(0, "Weather", [](engine::Engine&) {});
    e_.Begin();
    camera_ = e_.CreateObject("Camera");
    camera_->AddComponent<render::Camera>();
    camera_->transform().SetPosition({10, 6, 20});
    carrier_ = e_.CreateObject("Carrier");
    effect_ = e_.CreateObject("Effect", &carrier_->transform());
    Precipitation::Attach(*effect_, GetParam());
  }
  // The drawn corners in the world, after one more frame.
  std::vector<Vec3> Corners() {
    e_.Step(1.0 / 60);
    const render::Mesh& m = *effect_->GetComponent<render::MeshFilter>()->mesh;
    std::vector<Vec3> out;
    for (const Vec3& p : m.positions) out.push_back(effect_->transform().TransformPoint(p));
    return out;
  }
  // The quads that are drawn (those left as points are not).
  static int Drawn(const std::vector<Vec3>& corners) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < corners.size(); i += 4)
      n += glm::distance(corners[i], corners[i + 2]) > 1e-4f;
    return n;
  }

  void TearDown() override { render::Camera::Viewed() = false; }

  engine::Engine e_;
  engine::GameObject *camera_ = nullptr, *carrier_ = nullptr, *effect_ = nullptr;
};

// Headless, nothing is drawn, and the weather costs nothing: its quads are never laid out.
TEST_P(PrecipitationTest, StaysIdleWhenNothingDrawsTheViews) {
  render::Camera::Viewed() = false;
  EXPECT_EQ(Drawn(Corners()), 0);
}

TEST_P(PrecipitationTest, FillsABoxAboutTheCameraAndFollowsItAcrossTheMap) {
  for (const Vec3 at : {Vec3(10, 6, 20), Vec3(1510, 6, -480)}) {
    camera_->transform().SetPosition(at);
    const std::vector<Vec3> corners = Corners();
    ASSERT_EQ(corners.size(), static_cast<std::size_t>(Precipitation::CountOf(GetParam()) * 4));
    EXPECT_GT(Drawn(corners), Precipitation::CountOf(GetParam()) / 2);
    for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
      const Vec3 middle = (corners[i] + corners[i + 2]) * 0.5f;
      EXPECT_LT(std::abs(middle.x - at.x), 40.0f) << "at " << at.x;
      EXPECT_LT(std::abs(middle.z - at.z), 40.0f) << "at " << at.z;
      EXPECT_GT(middle.y, -1.0f);
      if (glm::distance(corners[i], corners[i + 2]) > 1e-4f) {
        EXPECT_GT(glm::distance(middle, at), 2.0f) << "a particle blots out the lens";
      }
    }
  }
}

TEST_P(PrecipitationTest, HangsInTheWorldWhateverItsCarrierDoes) {
  const std::vector<Vec3> before = Corners();
  // The truck it rides with turns and moves on; the particles stay where they were, but for
  // their own fall over one frame.
  carrier_->transform().SetPositionAndRotation({3, 0, 4}, engine::QuatFromEuler({0, 70, 5}));
  const std::vector<Vec3> after = Corners();
  ASSERT_EQ(before.size(), after.size());
  int still = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    still += glm::distance(before[i], after[i]) < 0.5f;
  EXPECT_GT(still, static_cast<int>(before.size() * 9 / 10));
}

INSTANTIATE_TEST_SUITE_P(Weather, PrecipitationTest,
                         ::testing::Values(Precipitation::kSnowfall, Precipitation::kRainfall,
                                           Precipitation::kDust));

}  // namespace
}  // namespace content::scenery
