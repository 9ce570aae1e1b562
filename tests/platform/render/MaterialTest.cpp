// Materials: named properties, the shader's starting set, and shared identity.
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/Recorder.h"

using render::Color;
using render::Material;
using render::ShaderKind;

namespace {

TEST(Material, EachShaderStartsWithItsOwnProperties) {
  struct Case {
    ShaderKind shader;
    bool hasTint;
    bool hasExposure;
  };
  const Case cases[] = {
      {ShaderKind::Lit, false, false},
      {ShaderKind::Unlit, false, false},
      {ShaderKind::Sky, true, true},
      {ShaderKind::Transparent, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shader));
    Material m("m", c.shader);
    EXPECT_EQ(m.HasProperty("_Tint"), c.hasTint);
    EXPECT_EQ(m.HasProperty("_Exposure"), c.hasExposure);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
  }
  EXPECT_EQ(Material("sky", ShaderKind::Sky).GetColor("_Tint"), Color::grey);
}

TEST(Material, NamedColoursFloatsAndTexturesRoundTrip) {
  Material m("road", ShaderKind::Lit, Color::red);
  const Color dusk{0.3f, 0.2f, 0.1f, 1.0f};
  m.SetColor("_Tint", dusk);
  m.SetFloat("_Glossiness", 0.25f);
  auto tex = render::Texture::Solid("asphalt", Color::black);
  m.SetTexture("_BumpMap", tex);

  EXPECT_TRUE(m.HasProperty("_Tint"));
  EXPECT_EQ(m.GetColor("_Tint"), dusk);
  EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.25f);
  EXPECT_EQ(m.GetTexture("_BumpMap"), tex);
  EXPECT_EQ(m.color, Color::red);  // a named colour is not the main one
}

TEST(Material, MainColourAndTextureAnswerToTheirShaderNames) {
  Material m("body");
  m.SetColor("_Color", Color::blue);
  EXPECT_EQ(m.color, Color::blue);
  m.color = Color::green;
  EXPECT_EQ(m.GetColor("_Color"), Color::green);

  auto paint = render::Texture::Solid("paint", Color::yellow);
  m.SetTexture("_MainTex", paint);
  EXPECT_EQ(m.texture, paint);
  EXPECT_EQ(m.GetTexture("_MainTex"), paint);
}

TEST(Material, AMissingPropertyNamesTheMaterialAndTheProperty) {
  Material m("roadRock");
  try {
    m.GetColor("_Tint");
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "material \"roadRock\" has no colour property \"_Tint\"");
  }
  EXPECT_THROW(m.GetFloat("_Exposure"), std::out_of_range);
  EXPECT_THROW(m.GetTexture("_Detail"), std::out_of_range);
}

TEST(Material, ATintSetThroughOneHolderShowsOnEveryHolder) {
  testing_support::EngineHarness h;
  auto sky = Material::Create("a", ShaderKind::Sky);
  auto* left = h.engine.CreateObject("Left")->AddComponent<render::MeshRenderer>();
  auto* right = h.engine.CreateObject("Right")->AddComponent<render::MeshRenderer>();
  left->SetMaterial(sky);
  right->SetMaterial(sky);

  left->material()->SetColor("_Tint", Color::black);
  EXPECT_EQ(right->material()->GetColor("_Tint"), Color::black);
  EXPECT_EQ(left->material(), right->material());
}

TEST(Material, ACopyIsANewAssetWithTheSameLook) {
  auto original = Material::Create("sky", ShaderKind::Sky, Color::cyan);
  original->SetColor("_Tint", Color::red);
  auto copy = original->Copy("sky (night)");

  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->name, "sky (night)");
  EXPECT_EQ(copy->shader, ShaderKind::Sky);
  EXPECT_EQ(copy->color, Color::cyan);
  EXPECT_EQ(copy->GetColor("_Tint"), Color::red);
  copy->SetColor("_Tint", Color::black);
  EXPECT_EQ(original->GetColor("_Tint"), Color::red);
}

TEST(Color, LerpStaysBetweenItsEnds) {
  const Color from = Color::black, to{1.0f, 0.5f, 0.0f, 0.0f};
  EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.0f, 0.5f));
  EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
  EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
  EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), Color(2.0f, 1.0f, 0.0f, -1.0f));
}

}  // namespace
