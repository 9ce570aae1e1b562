// Terrain: paint layers replaced over kept weights, and the heightfield.
#include <gtest/gtest.h>

#include "platform/render/Terrain.h"
#include "support/Recorder.h"

using render::PaintWeights;
using render::Terrain;
using render::TerrainLayer;
using render::Texture;

namespace {

using Layers = std::vector<std::shared_ptr<TerrainLayer>>;

Layers LayersOf(const std::vector<std::string>& textures) {
  Layers out;
  for (const auto& t : textures)
    out.push_back(TerrainLayer::Create(t, Texture::Solid(t, render::Color::grey)));
  return out;
}

class Terrains : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  Terrain* trn = h.engine.CreateObject("trn")->AddComponent<Terrain>();
};

TEST_F(Terrains, ReplacingTheLayersKeepsThePaint) {
  trn->Resize(17, 8);
  trn->SetLayers(LayersOf({"grass", "mud", "rock"}));
  const PaintWeights road{0.0f, 0.75f, 0.25f, 0.0f};
  trn->SetWeights(3, 5, road);
  const std::vector<PaintWeights> before = trn->weights();

  const Layers snow = LayersOf({"snow", "blacksnow", "hardrock"});
  trn->SetLayers(snow);

  EXPECT_EQ(trn->terrainLayers, snow);
  EXPECT_EQ(trn->weights(), before);
  EXPECT_EQ(trn->GetWeights(3, 5), road);
  EXPECT_EQ(trn->terrainLayers[1]->diffuseTexture->name, "blacksnow")
      << "layer 1 of the new list paints where layer 1 did";
}

TEST_F(Terrains, ANewTerrainIsFlatAndPaintedInItsFirstLayer) {
  trn->Resize(5, 4);
  for (float hgt : trn->heights()) EXPECT_EQ(hgt, 0.0f);
  for (const PaintWeights& w : trn->weights()) EXPECT_EQ(w, (PaintWeights{1, 0, 0, 0}));
  EXPECT_EQ(trn->weights().size(), 16u);
}

TEST_F(Terrains, HeightsSampleBilinearlyInMetres) {
  trn->Resize(3, 1);
  trn->width = 20;
  trn->length = 20;
  trn->height = 50;
  trn->SetHeights({0, 0, 0,  //
                   0, 1, 0,  //
                   0, 0, 0});
  trn->transform().SetPosition({100, 10, 200});

  struct Case {
    float x, z, metres;
  };
  const Case cases[] = {
      {10, 10, 50},   // the peak sample
      {5, 10, 25},    // halfway up its side
      {5, 5, 12.5f},  // a quarter of the way in both directions
      {0, 0, 0},      // the corner
      {-30, 10, 0},   // beyond the edge: clamped to it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.z));
    EXPECT_NEAR(trn->SampleHeightLocal(c.x, c.z), c.metres, 1e-4);
    EXPECT_NEAR(trn->SampleHeight({100 + c.x, 0, 200 + c.z}), 10 + c.metres, 1e-4);
  }
}

TEST_F(Terrains, FaultsNameTheTerrain) {
  trn->Resize(3, 2);
  EXPECT_THROW(trn->SetHeights({0, 1}), std::invalid_argument);
  try {
    trn->SetWeights(2, 0, {1, 0, 0, 0});
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "paint texel (2, 0) of \"trn\" is outside its 2-texel grid");
  }
  EXPECT_THROW(trn->Resize(1, 1), std::invalid_argument);
}

TEST_F(Terrains, APainterPaintsWhenThePaintIsFirstReadFromTheTerrainAsItIsThen) {
  trn->Resize(3, 2);
  int runs = 0;
  trn->PaintWhenRead([&runs](const Terrain& t) {
    ++runs;
    // Each texel takes the height under its corner, so the paint shows what the painter saw.
    std::vector<PaintWeights> paint;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) paint.push_back({t.GetHeight(x, y), 0, 0, 1});
    return paint;
  });
  trn->SetHeight(1, 1, 0.5f);
  EXPECT_EQ(runs, 0) << "nothing has read the paint yet";
  EXPECT_EQ(trn->GetWeights(1, 1), (PaintWeights{0.5f, 0, 0, 1}));
  EXPECT_EQ(trn->weights().size(), 4u);
  trn->SetWeights(0, 0, {0, 1, 0, 0});
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(trn->GetWeights(0, 0), (PaintWeights{0, 1, 0, 0})) << "a texel set over the paint stays";

  trn->PaintWhenRead([](const Terrain&) { return std::vector<PaintWeights>(3); });
  try {
    trn->weights();
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "the painter of terrain \"trn\" made 3 texels, not 4");
  }
  trn->PaintWhenRead([&runs](const Terrain&) { return ++runs, std::vector<PaintWeights>(4); });
  trn->Resize(3, 2);
  EXPECT_EQ(trn->GetWeights(1, 1), (PaintWeights{1, 0, 0, 0})) << "a new size drops the painter";
  EXPECT_EQ(runs, 1);
}

TEST_F(Terrains, TheNameTableListsTheLayersByName) {
  trn->SetLayers(LayersOf({"RockTexture0", "RockTexture1"}));
  EXPECT_EQ(trn->Type().FindField("terrainLayers")->print(*trn), "[RockTexture0, RockTexture1]");
}

}  // namespace
