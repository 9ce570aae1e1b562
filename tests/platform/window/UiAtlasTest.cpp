// The UI's atlas, baked on a worker thread: the fonts and the rounded shapes'
// masks, and rounded shapes that cost nine quads whatever their size.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/window/UiAtlas.h"

namespace {

class UiAtlasTest : public testing::Test {
 protected:
  // Baking starts as the fixture is built. The context only borrows this atlas, so destroying the
  // context leaves it alive, and it is freed with the fixture after TearDown.
  std::unique_ptr<window::UiAtlas> atlas = window::UiAtlas::StartBaking();
  ImGuiContext* context = nullptr;
  ImDrawList* list = nullptr;

  void SetUp() override {
    context = ImGui::CreateContext(&atlas->atlas());  // waits for the bake
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // ImGui needs a valid display size before NewFrame. The null file name below keeps it from
    // writing a settings file.
    io.DisplaySize = {400, 400};
    io.IniFilename = nullptr;
    ImGui::NewFrame();
    list = ImGui::GetBackgroundDrawList();
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(context);
  }
  // The atlas's alpha at a uv.
  int AlphaAt(ImVec2 uv) const {
    // Expects uv below 1 on both axes, as 1 would index past the last column or row. In the
    // return, the shift binds tighter than the mask, so alpha is moved down first and then cut to
    // 8 bits.
    const ImFontAtlas& a = atlas->atlas();
    const int x = static_cast<int>(uv.x * a.TexWidth), y = static_cast<int>(uv.y * a.TexHeight);
    return a.TexPixelsRGBA32[y * a.TexWidth + x] >> IM_COL32_A_SHIFT & 0xFF;
  }
};

TEST_F(UiAtlasTest, TheFontsAreBakedIntoIt) {
  EXPECT_FALSE(atlas->fonts().fallback()) << atlas->fonts().problem();
  EXPECT_TRUE(atlas->atlas().IsBuilt());
  EXPECT_NE(atlas->atlas().TexPixelsRGBA32, nullptr) << "ready to upload";
  EXPECT_TRUE(atlas->shapes().painted());
}

// Nine quads share a grid of 4 by 4 points: 16 vertices, and 9 * 2 triangles * 3 = 54 indices.
TEST_F(UiAtlasTest, ARoundedBoxOrDiscIsNineQuadsWhateverItsSize) {
  const window::RoundedShapes& shapes = atlas->shapes();
  struct Case {
    const char* shape;
    float size, rounding;
    ImDrawFlags corners;
  };
  const Case kCases[] = {
      {"small corners", 100, 3, 0},
      {"mid corners", 100, 20, 0},
      {"large corners", 300, 90, 0},
      {"top corners only", 100, 20, ImDrawFlags_RoundCornersTop},
      {"bottom corners only", 100, 20, ImDrawFlags_RoundCornersBottom},
  };
  for (const Case& c : kCases) {
    // The list keeps growing from case to case, so the counts are compared with those just before
    // the call.
    const int vertices = list->VtxBuffer.Size, indices = list->IdxBuffer.Size;
    shapes.Fill(*list, {10, 10}, {10 + c.size, 10 + c.size * 0.6f}, IM_COL32_WHITE, c.rounding,
                c.corners);
    EXPECT_EQ(list->VtxBuffer.Size - vertices, 16) << c.shape;
    EXPECT_EQ(list->IdxBuffer.Size - indices, 54) << c.shape;
  }
  const int indices = list->IdxBuffer.Size;
  shapes.Disc(*list, {200, 200}, 64, IM_COL32_WHITE);
  EXPECT_EQ(list->IdxBuffer.Size - indices, 54) << "a disc is a box rounded all the way";
  const int square = list->IdxBuffer.Size;
  shapes.Fill(*list, {10, 10}, {50, 50}, IM_COL32_WHITE, 0);
  EXPECT_EQ(list->IdxBuffer.Size - square, 6) << "no rounding, one quad";
}

TEST_F(UiAtlasTest, AMaskIsClearAtTheRoundedCornerHalfOnTheEdgeAndSolidInside) {
  // The background list may hold vertices already, so the grid is found from this offset. Its
  // point at row r and column c is vertex r * 4 + c, which makes 5 the point (30, 30).
  const int first = list->VtxBuffer.Size;
  atlas->shapes().Fill(*list, {0, 0}, {200, 100}, IM_COL32_WHITE, 30);
  // The grid's vertices row by row: 0 the corner, 1 where the corner meets
  // the top edge, 5 the inner corner.
  const ImDrawVert* v = &list->VtxBuffer[first];
  EXPECT_LT(AlphaAt(v[0].uv), 20) << "outside the rounding";
  // The outline passes through this point, so the mask covers about half of it; the tolerance
  // allows for the softening.
  EXPECT_NEAR(AlphaAt(v[1].uv), 128, 40) << "on the edge, softened";
  EXPECT_EQ(AlphaAt(v[5].uv), 255) << "inside";
  EXPECT_FLOAT_EQ(v[1].pos.x, 30) << "the rounding is as wide as asked";
}

TEST_F(UiAtlasTest, UnpaintedShapesFallBackOnImGuisOwn) {
  // Built without a bake, so it has no masks to draw from and must take the other path.
  window::RoundedShapes unpainted;
  const int vertices = list->VtxBuffer.Size;
  unpainted.Fill(*list, {10, 10}, {110, 70}, IM_COL32_WHITE, 20);
  EXPECT_GT(list->VtxBuffer.Size - vertices, 16) << "ImGui's fan and fringe";
}

}  // namespace
