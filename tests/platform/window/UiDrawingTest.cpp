// The UI's own drawing pieces: every shape a sprite can name draws, and labels
// wrap to their box.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/window/FontSet.h"
#include "platform/window/ShapeIcons.h"
#include "platform/window/TextLayout.h"

namespace {

// An ImGui context with the game's fonts, and a draw list to draw into.
class UiDrawingTest : public testing::Test {
 protected:
  // With no other context current, ImGui makes the new one current, which the GetIO call in SetUp
  // relies on.
  ImGuiContext* context = ImGui::CreateContext();
  window::FontSet fonts;
  ImDrawList* list = nullptr;

  void SetUp() override {
    ImGuiIO& io = ImGui::GetIO();
    // The fonts must be added before the atlas is built below, or they would not be in it.
    fonts.Load(*io.Fonts);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);  // builds the atlas
    io.DisplaySize = {200, 200};
    io.IniFilename = nullptr;
    ImGui::NewFrame();
    list = ImGui::GetBackgroundDrawList();
  }
  void TearDown() override {
    ImGui::EndFrame();
    // This context made its own font atlas, so the fonts loaded into it go with it and must not be
    // used afterwards.
    ImGui::DestroyContext(context);
  }
};

TEST_F(UiDrawingTest, EveryNamedShapeDrawsAndAnUnknownOneDoesNot) {
  const std::vector<std::string_view> names = window::ShapeIcons::Names();
  // Keeps the loop from passing on an empty or much shortened list.
  ASSERT_GE(names.size(), 40u);
  for (std::string_view name : names) {
    // Counted anew for each name, since the shapes all go into the same list.
    const int before = list->VtxBuffer.Size;
    EXPECT_TRUE(window::ShapeIcons::Draw(*list, name, {10, 10}, {74, 74}, IM_COL32_WHITE)) << name;
    EXPECT_GT(list->VtxBuffer.Size, before) << name << " drew nothing";
    EXPECT_TRUE(window::ShapeIcons::Known(name));
  }
  EXPECT_FALSE(window::ShapeIcons::Draw(*list, "no-such-shape", {0, 0}, {10, 10}, IM_COL32_WHITE));
  EXPECT_FALSE(window::ShapeIcons::Known("no-such-shape"));
}

TEST_F(UiDrawingTest, TheGameFontIsDejaVuSans) {
  EXPECT_FALSE(fonts.fallback()) << fonts.problem();
}

TEST_F(UiDrawingTest, LabelsWrapAtTheirBoxAndKeepTheirOwnLineBreaks) {
  window::TextBlock block;
  block.text = "Deliver the crates to the depot";
  block.pixelSize = 20;
  // A width of 0 turns wrapping off, so this gives the natural width of the single line.
  const ImVec2 one = window::TextLayout::Measure(fonts, block, 0);
  const float line = block.pixelSize * window::TextLayout::kLineSpacing;
  EXPECT_FLOAT_EQ(one.y, line);
  // At 60 percent of that width one line is too short, while two hold up to 1.2 times the text, so
  // it should break once.
  const ImVec2 wrapped = window::TextLayout::Measure(fonts, block, one.x * 0.6f);
  EXPECT_FLOAT_EQ(wrapped.y, 2 * line);
  EXPECT_LE(wrapped.x, one.x * 0.6f);
  block.text = "LEVEL\n7";
  // Wrapping is off here, so the second line comes from the line break in the text alone.
  EXPECT_FLOAT_EQ(window::TextLayout::Measure(fonts, block, 0).y, 2 * line);
}

TEST_F(UiDrawingTest, BiggerTextDrawsFromABiggerBake) {
  // Compares the sizes of the bakes picked, not exact values, so the set of baked sizes may change
  // freely.
  EXPECT_LT(fonts.Pick(14, false)->FontSize, fonts.Pick(60, false)->FontSize);
  EXPECT_NE(fonts.Pick(30, false), fonts.Pick(30, true)) << "bold has bakes of its own";
}

}  // namespace
