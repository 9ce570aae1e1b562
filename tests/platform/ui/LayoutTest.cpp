// Canvas scaling and widget rectangles at the reference size and on a wide phone.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiRect.h"
#include "support/Recorder.h"

using ui::Canvas;
using ui::Rect;
using ui::UiRect;
using ui::Vec2;

namespace {

// Checks how a screen size and a tree of widgets become rectangles in pixels. ScaleFactor compares
// the screen with the 1280 x 720 reference and gives pixels per canvas unit. Resolve places one
// widget inside its parent's rectangle from anchors, pivot, position and size. ScreenRect joins
// the two, working from the canvas down to the object asked about. The first tests take each step
// alone, and the ScreenLayout tests take the whole chain.
TEST(Canvas, ScalesBetweenTheScreensWidthAndHeight) {
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // At a match of 0.5 the scale is the square root of the product of the width and height ratios,
  // not their average. For 640 x 1440 the ratios are 0.5 and 2, giving 1, where an average would
  // give 1.25.
  const Case cases[] = {
      {1280, 720, 0.5f, 1.0f},
      {2560, 1440, 0.5f, 2.0f},                      // the same shape, twice as large
      {2400, 1080, 0.0f, 1.875f},                    // by width alone
      {2400, 1080, 1.0f, 1.5f},                      // by height alone
      {2400, 1080, 0.5f, std::sqrt(1.875f * 1.5f)},  // halfway, in ratio
      {640, 1440, 0.5f, 1.0f},                       // half as wide, twice as tall
  };
  testing_support::EngineHarness h;
  auto* canvas = h.engine.CreateObject("Canvas")->AddComponent<Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " +
                 std::to_string(c.match));
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(c.w, c.h), c.scale, 1e-5);
  }
  // A screen with no width has no usable ratio, so it is refused.
  EXPECT_THROW(canvas->ScaleFactor(0, 720), std::invalid_argument);
}

TEST(Canvas, ExpandingShowsTheWholeReferenceAreaAtEveryShape) {
  const struct {
    int w, h;
    // With expand on, the scale is the smaller of the two ratios. For 1024 x 768 these are 0.8 by
    // width and about 1.07 by height, so 0.8 is used.
    float scale;
  } cases[] = {
      {1280, 720, 1.0f},   {1920, 1080, 1.5f},       // 16:9
      {900, 700, 900 / 1280.0f}, {1024, 768, 0.8f},  // squarer: by width, room above and below
      {2560, 1080, 1.5f},  {3440, 1440, 2.0f},       // 21:9: by height, room at the sides
  };
  testing_support::EngineHarness h;
  auto* canvas = h.engine.CreateObject("Canvas")->AddComponent<Canvas>();
  canvas->expand = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const float scale = canvas->ScaleFactor(c.w, c.h);
    EXPECT_NEAR(scale, c.scale, 1e-5);
    // Dividing by the scale gives the screen's size in canvas units, which must not drop below the
    // reference on either axis. The small allowance covers float rounding.
    EXPECT_GE(c.w / scale, 1280 - 1e-3);
    EXPECT_GE(c.h / scale, 720 - 1e-3);
  }
}

TEST(UiRect, ResolvesAnchorsPivotAndSizeInsideItsParent) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
  };
  const Rect parent{{100, 50}, {500, 250}};  // 400 x 200
  // In the top left case the anchor is the parent's corner (100, 250). Moved by (5, -5) it is
  // (105, 245), which becomes the top left of a 50 x 20 box. Where the anchors are apart,
  // sizeDelta is added to the span between them: the stretched case is 400 - 20 = 380 wide.
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 40},
       {{250, 130}, {350, 170}}},
      {"moved off centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, -20},
       {100, 40},
       {{260, 110}, {360, 150}}},
      {"top left corner, pivot there",
       {0, 1},
       {0, 1},
       {0, 1},
       {5, -5},
       {50, 20},
       {{105, 225}, {155, 245}}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -10},
       {{110, 55}, {490, 245}}},
      {"bottom strip, stretched across",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 10},
       {0, 30},
       {{100, 60}, {500, 90}}},
  };
  testing_support::EngineHarness h;
  // One widget serves all the cases, so each must set all five fields.
  auto* r = h.engine.CreateObject("Widget")->AddComponent<UiRect>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.sizeDelta;
    EXPECT_EQ(r->Resolve(parent), c.expected);
  }
}

// A canvas with a corner button, a full-screen panel with an inset, and a
// label centred in the panel's top strip.
class ScreenLayout : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  // Each parent is declared before its children, because their initialisers use its transform.
  engine::GameObject* canvas = h.engine.CreateObject("Canvas");
  engine::GameObject* button = h.engine.CreateObject("Next", &canvas->transform());
  engine::GameObject* panel = h.engine.CreateObject("Panel", &canvas->transform());
  engine::GameObject* strip = h.engine.CreateObject("Strip", &panel->transform());
  engine::GameObject* label = h.engine.CreateObject("Label", &strip->transform());

  void SetUp() override {
    canvas->AddComponent<Canvas>();
    // The first argument is both anchor and pivot: the button's bottom right corner lies 20 units
    // in from the canvas's.
    button->AddComponent<UiRect>()->Pin({1, 0}, {-20, 20}, {200, 80});
    panel->AddComponent<UiRect>()->Fill(40);
    auto* s = strip->AddComponent<UiRect>();
    // The strip spans the panel's full width and hangs 100 units down from its top edge: y 580 to
    // 680 when the panel ends at 680.
    s->anchorMin = {0, 1};
    s->anchorMax = {1, 1};
    s->pivot = {0.5f, 1};
    s->sizeDelta = {0, 100};
    // The label has no UiRect: it covers its parent's rectangle.
  }

  // Allows a hundredth of a pixel for rounding, and prints the whole rectangle when one edge is
  // off.
  static void ExpectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.min.x, want.min.x, 0.01) << got;
    EXPECT_NEAR(got.min.y, want.min.y, 0.01) << got;
    EXPECT_NEAR(got.max.x, want.max.x, 0.01) << got;
    EXPECT_NEAR(got.max.y, want.max.y, 0.01) << got;
  }
};

TEST_F(ScreenLayout, AtTheReferenceSizeUnitsArePixels) {
  ExpectNear(ui::ScreenRect(*canvas, 1280, 720), {{0, 0}, {1280, 720}});
  ExpectNear(ui::ScreenRect(*button, 1280, 720), {{1060, 20}, {1260, 100}});
  ExpectNear(ui::ScreenRect(*panel, 1280, 720), {{40, 40}, {1240, 680}});
  ExpectNear(ui::ScreenRect(*strip, 1280, 720), {{40, 580}, {1240, 680}});
  ExpectNear(ui::ScreenRect(*label, 1280, 720), {{40, 580}, {1240, 680}});
}

TEST_F(ScreenLayout, OnAWidePhoneMarginsAndSizesScaleAndAnchorsFollowTheEdges) {
  const float k = std::sqrt(1.875f * 1.5f);  // the canvas's scale at 2400 x 1080
  ExpectNear(ui::ScreenRect(*button, 2400, 1080),
             {{2400 - 220 * k, 20 * k}, {2400 - 20 * k, 100 * k}});
  ExpectNear(ui::ScreenRect(*panel, 2400, 1080),
             {{40 * k, 40 * k}, {2400 - 40 * k, 1080 - 40 * k}});
  ExpectNear(ui::ScreenRect(*label, 2400, 1080),
             {{40 * k, 1080 - 140 * k}, {2400 - 40 * k, 1080 - 40 * k}});
}

TEST_F(ScreenLayout, AnObjectOffTheCanvasHasNoPlace) {
  engine::GameObject* loose = h.engine.CreateObject("Loose");
  try {
    ui::ScreenRect(*loose, 1280, 720);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "\"Loose\" is not on a Canvas, so it has no place on the screen");
  }
}

}  // namespace
