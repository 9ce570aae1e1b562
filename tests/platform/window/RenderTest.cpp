// The renderer draws the render data where it matters: checked on pixels of a
// small offscreen window.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::Vec3;
using render::Color;
using window_testing::kHeight;
using window_testing::kWidth;
using window_testing::PixelAt;
using window_testing::Rgb;

namespace {

// Has no red or green, so a red or green object is told from the background by its channels.
constexpr Color kBackground{0.0f, 0.0f, 1.0f};

class RenderTest : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  // Stands 5 units back and looks along +Z, so objects at the origin appear in the centre of the
  // picture. Its initialiser uses the harness declared above it, so the order of the two matters.
  GameObject* camera = MakeCamera("Main Camera", {0, 0, -5}, {0, 0, 0}, kBackground, 0);

  GameObject* MakeCamera(const char* name, Vec3 at, Vec3 euler, Color background, float depth) {
    GameObject* g = h.engine.CreateObject(name);
    g->transform().SetPosition(at);
    g->transform().SetEulerAngles(euler);
    auto* c = g->AddComponent<render::Camera>();
    c->backgroundColor = background;
    c->depth = depth;
    return g;
  }
  // A box with one material per slot.
  GameObject* Box(const char* name, Vec3 at, std::vector<Color> slots,
                  render::ShaderKind shader = render::ShaderKind::Unlit, float size = 1.0f) {
    // The position is the box's centre. With the default size at the origin, the face towards the
    // camera lies at z -0.5, 4.5 units away.
    GameObject* g = h.engine.CreateObject(name);
    g->transform().SetPosition(at);
    g->AddComponent<render::MeshFilter>()->mesh = render::Mesh::Box("box", Vec3(size));
    auto* r = g->AddComponent<render::MeshRenderer>();
    for (const Color& c : slots) r->materials.push_back(render::Material::Create("m", shader, c));
    return g;
  }
  render::Light* Sun(float intensity) {
    auto* l = h.engine.CreateObject("Sun")->AddComponent<render::Light>();
    l->intensity = intensity;  // shines along +Z, onto the faces the camera sees
    return l;
  }
  // Attaches the fixture's engine to the shared window, steps one frame so that changes made since
  // the last shot are drawn, and reads the picture back. The window outlives the test and the
  // engine does not, so it is detached again before returning. Each call moves the engine on by a
  // frame.
  window::Picture Shot() {
    window::GameWindow& w = window_testing::OffscreenWindow();
    w.Attach(h.engine);
    h.Frames(1);
    window::Picture p = w.Capture();
    w.Detach();
    return p;
  }
  static Rgb Centre(const window::Picture& p) { return PixelAt(p, kWidth / 2, kHeight / 2); }
  // Two pixels in from the edge, clear of a unit cube at the origin, so it shows the background or
  // the sky.
  static Rgb Corner(const window::Picture& p) { return PixelAt(p, 2, 2); }
};

TEST_F(RenderTest, ALitRedCubeFillsTheCentreAndLeavesTheBackgroundAround) {
  Box("Cube", {0, 0, 0}, {Color::red}, render::ShaderKind::Lit);
  Sun(1.0f);
  const window::Picture p = Shot();
  ASSERT_EQ(p.width, kWidth);
  ASSERT_EQ(p.height, kHeight);
  const Rgb c = Centre(p);
  // The limits leave some room for shading: the face must be clearly red, not an exact value.
  EXPECT_GT(c.r, 200);
  EXPECT_LT(c.g, 40);
  EXPECT_LT(c.b, 40);
  const Rgb bg = Corner(p);
  EXPECT_LT(bg.r, 10);
  EXPECT_GT(bg.b, 245);
}

TEST_F(RenderTest, TheLightsIntensityAndTheAmbientLevelSetHowBrightALitFaceIs) {
  Box("Cube", {0, 0, 0}, {Color::white}, render::ShaderKind::Lit);
  render::Light* sun = Sun(0.5f);
  // Without ambient light the sun alone sets the brightness, so half intensity on white should
  // give about 255 * 0.5 = 128.
  render::RenderSettings::Current().ambientLight = Color::black;
  const int half = Centre(Shot()).r;
  sun->intensity = 1.0f;
  const int full = Centre(Shot()).r;
  EXPECT_NEAR(half, 128, 12);
  EXPECT_GT(full, 245);
  // Ambient is still black here, so switching the sun off takes away the last light on the face.
  sun->SetEnabled(false);
  EXPECT_LT(Centre(Shot()).r, 10) << "with no light and no ambient a lit face is black";
}

TEST_F(RenderTest, ExponentialFogDarkensAFarObjectTowardsTheFogColour) {
  Box("Far", {0, 0, 60}, {Color::white}, render::ShaderKind::Unlit, 12.0f);
  render::RenderSettings& rs = render::RenderSettings::Current();
  // Taken before fog is turned on, as the reference. Brightness adds three channels, so the limit
  // of 750 below is out of a possible 765.
  const Rgb clear = Centre(Shot());
  rs.fog = true;
  rs.fogMode = render::FogMode::Exponential;
  rs.fogColor = Color::black;
  // The box is 12 across and centred at z 60, so its near face is at z 54, which is 59 from the
  // camera at z -5. White then keeps about 255 * 0.31 = 79 in red.
  rs.fogDensity = 0.02f;  // exp(-0.02 * 59) is about 0.3
  const Rgb fogged = Centre(Shot());
  EXPECT_GT(clear.brightness(), 3 * 250);
  EXPECT_NEAR(fogged.r, 255 * 0.31, 15);
  // At ten times the density the exponent is -11.8, which leaves practically nothing but the black
  // fog colour.
  rs.fogDensity = 0.2f;
  EXPECT_LT(Centre(Shot()).brightness(), 10);
}

// A wall 20 m ahead and 200 m wide is two long triangles whose corners lie 140 m away: fog
// worked out at the corners would darken its middle nearly to the fog colour.
TEST_F(RenderTest, FogIsWorkedOutForEachPixelInEveryMode) {
  // The box is 200 deep as well, so its near face lies at 115 - 100 = 15, which is 20 from the
  // camera at z -5.
  Box("Wall", {0, 0, 115}, {Color::white}, render::ShaderKind::Unlit, 200.0f);
  render::RenderSettings& rs = render::RenderSettings::Current();
  rs.fog = true;
  rs.fogColor = Color::black;
  // The exponential modes work from this density and the linear one from the start and end
  // distances, so all can be set once before the loop.
  rs.fogDensity = 0.02f;
  rs.fogStartDistance = 0.0f;
  rs.fogEndDistance = 100.0f;
  const struct {
    render::FogMode mode;
    // What is left of the white at 20 m: linear (100 - 20) / 100 = 0.8, exponential exp(-0.02 *
    // 20) = exp(-0.4) = 0.670, squared exp(-0.4 * 0.4) = exp(-0.16) = 0.852.
    float clear;  // at 20 m
  } kModes[] = {{render::FogMode::Linear, 0.8f},
                {render::FogMode::Exponential, 0.670f},
                {render::FogMode::ExponentialSquared, 0.852f}};
  for (const auto& m : kModes) {
    rs.fogMode = m.mode;
    EXPECT_NEAR(Centre(Shot()).r, 255 * m.clear, 10) << "fog mode " << static_cast<int>(m.mode);
  }
}

TEST_F(RenderTest, ReplacingTheTerrainLayersRepaintsItWhereTheWeightsSay) {
  camera->transform().SetPosition({0, 60, 0});
  camera->transform().SetEulerAngles({90, 0, 0});  // looking straight down
  GameObject* g = h.engine.CreateObject("Terrain");
  // Half the 200 extent back in x and z, which centres the ground under the camera.
  g->transform().SetPosition({-100, 0, -100});
  auto* t = g->AddComponent<render::Terrain>();
  t->width = t->length = 200;
  t->Resize(9, 8);
  // The weights form a grid of 8 by 8 cells, each 25 wide on this ground, so cells 4 to 7 cover
  // world x 0 to 100. The other half keeps the weights it had, which the checks below expect to
  // show layer 0.
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) t->SetWeights(x, y, {0, 1, 0, 0});  // the +X half in layer 1
  auto layer = [](const char* name, Color c) {
    return render::TerrainLayer::Create(name, render::Texture::Solid(name, c));
  };
  // There is no light in this scene, so white ambient is what makes the paint visible in its own
  // colour.
  render::RenderSettings::Current().ambientLight = Color::white;
  t->SetLayers({layer("grass", Color::green), layer("rock", Color::red)});
  // Looking down with +Z up the screen, +X is on the right.
  const window::Picture before = Shot();
  // Only the layer list changes, the weights stay. Layer 0 goes from grass to snow and layer 1
  // from rock to grass, so both halves must change colour, and grass has to appear on the side
  // where rock was.
  t->SetLayers({layer("snow", Color::white), layer("grass", Color::green)});
  const window::Picture after = Shot();

  // Far detail may blend the paint near its edge a little, so compare colours.
  const int left = kWidth / 5, right = kWidth * 4 / 5, mid = kHeight / 2;
  // Sampled at a fifth of the width from either side, well away from the seam in the middle where
  // the two paints may mix.
  const Rgb grass = PixelAt(before, left, mid), rock = PixelAt(before, right, mid);
  const Rgb snow = PixelAt(after, left, mid), grassAfter = PixelAt(after, right, mid);
  EXPECT_GT(grass.g, grass.r + 120);
  EXPECT_GT(rock.r, rock.g + 120);
  EXPECT_GT(snow.b, 200) << "layer 0 is now white snow";
  EXPECT_GT(snow.r, 200);
  EXPECT_GT(grassAfter.g, grassAfter.r + 120) << "layer 1 is now grass";
  EXPECT_LT(grass.b + rock.b, 10) << "green and red paint hold no blue";
}

// Each way of hiding the cube leaves the background where it was.
struct Hiding {
  const char* name;
  // Gets the cube after it has been drawn once, and works on that object rather than building a
  // hidden one.
  void (*hide)(GameObject& cube);
};
const Hiding kHidings[] = {
    {"object inactive", [](GameObject& c) { c.SetActive(false); }},
    {"parent inactive",
     [](GameObject& c) {
       // The cube's own active flag is left alone here, so it must disappear because of its
       // parent.
       GameObject* parent = c.engine().CreateObject("Parent");
       c.transform().SetParent(&parent->transform());
       parent->SetActive(false);
     }},
    {"renderer disabled",
     [](GameObject& c) { c.GetComponent<render::MeshRenderer>()->SetEnabled(false); }},
    {"no materials",
     [](GameObject& c) { c.GetComponent<render::MeshRenderer>()->materials.clear(); }},
    {"no mesh", [](GameObject& c) { c.GetComponent<render::MeshFilter>()->mesh.reset(); }},
};

// Makes GoogleTest name the case in a failure instead of dumping the struct's bytes.
void PrintTo(const Hiding& h, std::ostream* os) {
  *os << h.name;
}

class HiddenObjects : public RenderTest, public testing::WithParamInterface<Hiding> {};

TEST_P(HiddenObjects, AreNotDrawn) {
  GameObject* cube = Box("Cube", {0, 0, 0}, {Color::red});
  // Shows that the cube was visible to begin with. Without this, a cube that never drew would pass
  // in every case.
  ASSERT_GT(Centre(Shot()).r, 200);
  GetParam().hide(*cube);
  const Rgb c = Centre(Shot());
  EXPECT_LT(c.r, 10);
  EXPECT_GT(c.b, 245);
}

// GoogleTest does not allow spaces in these names. The labels hold nothing else but letters, so
// replacing spaces is enough.
INSTANTIATE_TEST_SUITE_P(Each, HiddenObjects, testing::ValuesIn(kHidings), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (ch == ' ') ch = '_';
  return n;
});

// What the camera has come right up to: a small object is left out, so it never fills the
// screen (and the HUD over it); large ones and the camera's own vehicle stay.
struct NearObject {
  const char* name;
  float size;
  float gap;         // from the camera to the box's near face, along the view
  bool ownVehicle;   // under the same root as the camera
  bool drawn;
};
// The first and last rows have the same size and gap and differ just in the shared root, while the
// third differs from the first in size alone. Each row so tests one part of the rule.
const NearObject kNearObjects[] = {
    {"small box just past the near plane", 1.0f, 0.6f, false, false},
    {"small box three metres away", 1.0f, 3.0f, false, true},
    {"building sized box as near", 20.0f, 0.6f, false, true},
    {"small part of the camera's own truck", 1.0f, 0.6f, true, true},
};

void PrintTo(const NearObject& n, std::ostream* os) {
  *os << n.name;
}

class NearObjects : public RenderTest, public testing::WithParamInterface<NearObject> {};

TEST_P(NearObjects, AreLeftOutWhenSmallAndNotTheCamerasOwn) {
  const NearObject& n = GetParam();
  // Places the near face, not the centre, at the wanted gap. Size 1 and gap 0.6 give a centre at
  // -3.9 and a face at -4.4; size 20 gives a centre at 5.6 and again a face at -4.4.
  GameObject* box = Box("Box", {0, 0, -5 + n.gap + n.size / 2}, {Color::red},
                        render::ShaderKind::Unlit, n.size);
  // The truck's transform is left as created, so joining it gives camera and box a common root
  // without changing the gap between them.
  if (n.ownVehicle) {
    GameObject* truck = h.engine.CreateObject("Truck");
    camera->transform().SetParent(&truck->transform());
    box->transform().SetParent(&truck->transform());
  }
  const Rgb c = Centre(Shot());
  if (n.drawn) {
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.b, 40);
  } else {
    // A box left out must show the plain background, just as if it were not in the scene.
    EXPECT_LT(c.r, 10);
    EXPECT_GT(c.b, 245);
  }
}

// One label holds an apostrophe, which GoogleTest refuses in a name as it does spaces.
INSTANTIATE_TEST_SUITE_P(Each, NearObjects, testing::ValuesIn(kNearObjects), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (ch == ' ' || ch == '\'') ch = '_';
  return n;
});

TEST_F(RenderTest, SlotZeroOfTheMaterialListColoursTheMeshAndSwappingSlotsRepaintsIt) {
  GameObject* cube = Box("Cube", {0, 0, 0}, {Color::green, Color::red});
  EXPECT_GT(Centre(Shot()).g, 200);
  // Has to be a reference: swapping the entries of a copy would leave the renderer's own list as
  // it was.
  auto& slots = cube->GetComponent<render::MeshRenderer>()->materials;
  std::swap(slots[0], slots[1]);
  const Rgb c = Centre(Shot());
  EXPECT_GT(c.r, 200);
  EXPECT_LT(c.g, 40);
}

// Nothing but the backgrounds differs in the picture: blue at depth 0, green at 3 and red at 7.
// Red has the highest depth but is disabled, so green must win.
TEST_F(RenderTest, TheEnabledCameraOfTheHighestDepthIsTheOneShown) {
  MakeCamera("Second", {0, 0, -5}, {0, 0, 0}, Color::green, 3);
  GameObject* third = MakeCamera("Third", {0, 0, -5}, {0, 0, 0}, Color::red, 7);
  third->GetComponent<render::Camera>()->SetEnabled(false);
  const Rgb c = Corner(Shot());
  EXPECT_GT(c.g, 245);
  EXPECT_LT(c.r + c.b, 10);
}

TEST_F(RenderTest, TheSkyMaterialsTintColoursTheSky) {
  auto sky = render::Material::Create("Sky", render::ShaderKind::Sky);
  // The settings and the test share this material, so the tints set below take effect without
  // assigning it again.
  render::RenderSettings::Current().skybox = sky;
  const Rgb grey = Corner(Shot());
  EXPECT_GT(grey.b, grey.r) << "the day sky is blue";
  sky->SetColor("_Tint", {0.1f, 0.1f, 0.1f});
  const Rgb dark = Corner(Shot());
  // The darker tint must bring the sky below a third of its untinted brightness.
  EXPECT_LT(dark.brightness() * 3, grey.brightness());
  sky->SetColor("_Tint", {0.5f, 0.0f, 0.0f});
  const Rgb red = Corner(Shot());
  // The tint scales the sky channel by channel, so zero green and blue in it leave exactly zero
  // and no tolerance is needed.
  EXPECT_EQ(red.g + red.b, 0);
  EXPECT_GT(red.r, 100);
}

TEST_F(RenderTest, ACanvasPanelIsDrawnOverTheScene) {
  Box("Cube", {0, 0, 0}, {Color::red});
  GameObject* canvas = h.engine.CreateObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  GameObject* panel = h.engine.CreateObject("Panel", &canvas->transform());
  // Stretches the panel over its canvas, so the centre pixel is sure to lie under it.
  panel->AddComponent<ui::UiRect>()->Fill();
  panel->AddComponent<ui::Image>()->color = Color::green;
  const Rgb covered = Centre(Shot());
  EXPECT_GT(covered.g, 245);
  EXPECT_LT(covered.r, 10);
  // Disables the component and leaves its object active. The cube's red coming back shows that the
  // panel had merely covered it.
  canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
  EXPECT_GT(Centre(Shot()).r, 200) << "a disabled canvas draws nothing";
}

}  // namespace
