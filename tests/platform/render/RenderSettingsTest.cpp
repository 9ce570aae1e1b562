// Scene-wide render settings: kept within a scene, reset by each scene load and
// by each new run.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/RenderSettings.h"

using render::Color;
using render::Material;
using render::RenderSettings;

namespace {

// What the level scene's builder sets.
void DressNight(engine::Engine&) {
  RenderSettings& s = RenderSettings::Current();
  s.skybox = Material::Create("d", render::ShaderKind::Sky);
  s.ambientIntensity = 0.1f;
  s.fog = true;
  s.fogColor = Color::black;
  s.fogDensity = 0.02f;
}

void ExpectDefaults(const RenderSettings& s) {
  const RenderSettings fresh;
  EXPECT_EQ(s.skybox, nullptr);
  EXPECT_EQ(s.ambientIntensity, fresh.ambientIntensity);
  EXPECT_EQ(s.ambientLight, fresh.ambientLight);
  EXPECT_FALSE(s.fog);
  EXPECT_EQ(s.fogColor, fresh.fogColor);
  EXPECT_EQ(s.fogMode, render::FogMode::Exponential);
  EXPECT_EQ(s.fogDensity, fresh.fogDensity);
}

TEST(RenderSettings, EachSceneLoadStartsFromTheDefaults) {
  engine::Engine e;
  e.AddScene(0, "Level", DressNight);
  e.AddScene(1, "LevelScene", [](engine::Engine&) {});
  e.Begin();
  EXPECT_TRUE(RenderSettings::Current().fog);
  EXPECT_EQ(RenderSettings::Current().skybox->name, "d");

  RenderSettings::Current().fogColor = Color::red;  // changed while playing
  e.Step(0.02);
  EXPECT_EQ(RenderSettings::Current().fogColor, Color::red) << "kept within the scene";

  e.LoadScene("LevelScene");
  e.Step(0.02);
  ExpectDefaults(RenderSettings::Current());

  e.LoadScene(0);
  e.Step(0.02);
  EXPECT_TRUE(RenderSettings::Current().fog);
  EXPECT_FLOAT_EQ(RenderSettings::Current().ambientIntensity, 0.1f);
}

TEST(RenderSettings, ANewRunStartsFromTheDefaults) {
  {
    engine::Engine first;
    first.AddScene(0, "Level", DressNight);
    first.Begin();
    ASSERT_TRUE(RenderSettings::Current().fog);
  }
  engine::Engine second;
  ExpectDefaults(RenderSettings::Current());
}

// A platform part that first reaches the settings from inside the engine's own
// loop over its systems, as a contact callback or the render pass does.
class TouchesSettingsInItsStep : public engine::System {
 public:
  void FixedStep(double) override { RenderSettings::Current().fog = true; }
};

TEST(RenderSettings, AFirstUseInsideAStepOfTheSystemsIsSafeAndStillReset) {
  engine::Engine e;
  std::vector<std::unique_ptr<TouchesSettingsInItsStep>> systems;
  for (int i = 0; i < 4; ++i) {  // a full list: one more would move it
    systems.push_back(std::make_unique<TouchesSettingsInItsStep>());
    e.AddSystem(systems.back().get());
  }
  e.AddScene(0, "Start", [](engine::Engine&) {});
  e.AddScene(1, "Menu", [](engine::Engine&) {});
  e.Begin();
  e.Step(0.02);  // one fixed step: every system reaches the settings
  EXPECT_TRUE(RenderSettings::Current().fog);

  for (auto& s : systems) e.RemoveSystem(s.get());
  e.LoadScene(1);
  e.Step(0.0);
  EXPECT_FALSE(RenderSettings::Current().fog);
}

}  // namespace
