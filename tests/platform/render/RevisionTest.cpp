// Revisions of the data the window keeps GPU copies of: they move on with every
// change and with nothing else, and no two objects share one.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Mesh.h"
#include "platform/render/Terrain.h"
#include "platform/render/Texture.h"
#include "support/Recorder.h"

using render::Color;

namespace {

template <class T>
struct Step {
  const char* name;
  std::function<void(T&)> act;
  bool changes;
};

class Revisions : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  render::Terrain* terrain = h.engine.CreateObject("Ground")->AddComponent<render::Terrain>();
  std::shared_ptr<render::Texture> texture = render::Texture::Create(
      "checker", 4, 4, [](int x, int y) { return (x + y) % 2 ? Color::white : Color::black; });
  std::shared_ptr<render::Mesh> mesh = render::Mesh::Box("box");

  // Runs the steps in order, checking after each whether the revision moved.
  template <class T>
  static void Walk(T& subject, const std::vector<Step<T>>& steps) {
    for (const Step<T>& s : steps) {
      const std::uint64_t before = subject.revision();
      s.act(subject);
      EXPECT_EQ(subject.revision() != before, s.changes) << s.name;
    }
  }
};

TEST_F(Revisions, ATexturesMoveOnWhenItsPixelsAreMadeOrSetAndOnlyThen) {
  Walk<render::Texture>(*texture,
                        {
                            {"first pixels, generated", [](auto& t) { t.pixels(); }, true},
                            {"pixels read again", [](auto& t) { t.pixels(); }, false},
                            {"a texel read", [](auto& t) { t.GetPixel(1, 1); }, false},
                            {"a texel set", [](auto& t) { t.SetPixel(1, 1, Color::red); }, true},
                            {"filled", [](auto& t) { t.Fill(Color::blue); }, true},
                            {"generated again", [](auto& t) { t.Generate(); }, true},
                        });
}

TEST_F(Revisions, ATerrainsMoveOnWithItsHeightsAndPaintAndNotWithItsLayers) {
  Walk<render::Terrain>(
      *terrain,
      {
          {"one height", [](auto& t) { t.SetHeight(2, 3, 0.5f); }, true},
          {"all heights", [](auto& t) { t.SetHeights(std::vector<float>(33 * 33, 0.25f)); }, true},
          {"paint",
           [](auto& t) {
             t.SetWeights(1, 1, {0, 1, 0, 0});
           },
           true},
          {"painter given",
           [](auto& t) {
             t.PaintWhenRead([](const render::Terrain& g) {
               const auto side = static_cast<std::size_t>(g.alphamapResolution());
               return std::vector<render::PaintWeights>(side * side);
             });
           },
           true},
          {"painted on the first read", [](auto& t) { t.GetWeights(1, 1); }, false},
          {"resized", [](auto& t) { t.Resize(17, 16); }, true},
          {"heights read", [](auto& t) { t.SampleHeightLocal(10, 10); }, false},
          {"paint read", [](auto& t) { t.GetWeights(1, 1); }, false},
          {"layers replaced",
           [](auto& t) {
             t.SetLayers({render::TerrainLayer::Create("grass",
                                                       render::Texture::Solid("g", Color::green))});
           },
           false},
      });
}

TEST_F(Revisions, AMeshMovesOnWhenMarkedChangedOrGivenNewNormals) {
  Walk<render::Mesh>(
      *mesh,
      {
          {"a vertex moved in place, not marked", [](auto& m) { m.positions[0].x += 1; }, false},
          {"marked changed", [](auto& m) { m.MarkChanged(); }, true},
          {"normals made again", [](auto& m) { m.RecalculateNormals(); }, true},
          {"bounds read", [](auto& m) { m.bounds(); }, false},
      });
}

TEST_F(Revisions, NoTwoTexturesShareARevision) {
  auto other = render::Texture::Create("checker", 4, 4, texture->generator);
  texture->pixels();
  other->pixels();
  EXPECT_NE(texture->revision(), other->revision())
      << "a copy keyed by address and revision must not mistake one for the other";
}

}  // namespace
