// The menus' content: what the start-up scene carries for the run, the layout
// of every screen on three screen shapes, the painted landscape and the bars,
// the four distinct trucks, their tiles, offer and paint, the level grid's
// marks, and the music of each screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameRun.h"
#include "game/ads/APIManager.h"
#include "game/ads/AdmobInt.h"
#include "game/ads/AdmobVdo.h"
#include "game/ads/Datamanager.h"
#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/FacebookadManagervideo.h"
#include "game/ads/ServerDataManager.h"
#include "game/ads/VistraIntAds.h"
#include "game/ads/VistraVideoAds.h"
#include "game/menus/SceneManager.h"
#include "game/menus/gerragecontrol.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using testing_flow::GameRun;
using testing_flow::kFrame;

// Every registered service object of the run, by the class-wide field that holds it.
std::vector<std::pair<const char*, bool>> Registered(engine::Engine& e) {
  // The list is built anew on each call, so every flag tells the state at that moment; callers ask
  // again after each scene change.
  return {
      {"Datamanager", bool(game::Datamanager::Instance.value())},
      {"ServerDataManager", bool(game::ServerDataManager::Instance.value())},
      // Registered only once the network is up; its object is kept all the same.
      {"APIManager", e.FindObjectOfType<game::APIManager>() != nullptr},
      {"FacebookAdManagerInt", bool(game::FacebookAdManagerInt::Instance())},
      {"FacebookAdManagerInt1", bool(game::FacebookAdManagerInt1::Instance())},
      {"AdmobInt", bool(game::AdmobInt::Instance())},
      {"AdmobInt1", bool(game::AdmobInt1::Instance())},
      {"Adxint", bool(game::Adxint::Instance())},
      {"Adxint1", bool(game::Adxint1::Instance())},
      {"VistraIntAds", bool(game::VistraIntAds::Instance())},
      {"FacebookadManagervideo", bool(game::FacebookadManagervideo::instance.value())},
      {"FacebookadManagervideo1", bool(game::FacebookadManagervideo1::instance.value())},
      {"AdmobVdo", bool(game::AdmobVdo::Instance.value())},
      {"AdmobVdo1", bool(game::AdmobVdo1::Instance.value())},
      {"Adxvdo", bool(game::Adxvdo::Instance.value())},
      {"Adxvdo1", bool(game::Adxvdo1::Instance.value())},
      {"VistraVideoAds", bool(game::VistraVideoAds::Instance())},
  };
}

TEST(StartupScene, ItsServiceObjectsServeTheWholeRun) {
  GameRun run;
  // The start-up scene runs its own course here until it opens the main menu, with a limit of 10
  // seconds so that a stuck start fails instead of hanging.
  ASSERT_TRUE(run.SecondsUntil("LevelScene", 10));
  // Through the main menu, the garage and level selection, into the level.
  for (const char* scene : {"Garage", "LevelSelection", "Testing", "Loading", "LevelScene"}) {
    // The main menu comes last in the list, so coming back to it from a level is covered as well
    // as leaving it.
    run.Open(scene);
    for (const auto& [name, alive] : Registered(run.engine))
      EXPECT_TRUE(alive) << name << " is gone in " << scene;
  }
}

struct ScreenShape {
  int width, height;
};
// From 4:3 to 21:9, a phone's 20:9 among them.
constexpr ScreenShape kShapes[] = {{1280, 720},  {1920, 1080}, {2400, 1080}, {1600, 720},
                                   {2560, 1080}, {900, 700},   {1024, 768}};

// Active buttons of the running scene (under the object named within, when
// given) with their rectangles on that screen.
std::vector<std::pair<ui::Button*, ui::Rect>> Buttons(engine::Engine& e, const ScreenShape& s,
                                                      const char* within) {
  std::vector<std::pair<ui::Button*, ui::Rect>> out;
  // A name that finds no object leaves root null, just as passing no name does, and then the
  // buttons of the whole scene are returned.
  const engine::GameObject* root = within ? engine::GameObject::Find(within) : nullptr;
  for (ui::Button* b : e.FindObjectsOfType<ui::Button>()) {
    if (root && !b->transform().IsChildOf(root->transform())) continue;
    // The rectangle is worked out for the size passed in, so one opened scene can be measured on
    // every shape without reopening it.
    out.emplace_back(b, ui::ScreenRect(b->gameObject(), s.width, s.height));
  }
  return out;
}

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning
  // 0 to 100 and one from 100 to 200 are clear of each other.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// How each screen is opened: the scene, the presses that bring up a panel,
// and the dialog whose buttons are the only ones reachable, if one is up.
struct Screen {
  const char* scene;
  // The presses are made in this order, and each must succeed, since a later button may only be
  // there after an earlier press.
  std::vector<const char*> presses;
  // Null means that every active button of the scene is checked. With a dialog up, the buttons
  // behind it are left out, as they may lie under it.
  const char* dialog = nullptr;
};
// The purchase entry counts on a fresh run having too little cash for truck 2, so that pressing
// buy brings up the dialog rather than selling the truck.
const Screen kScreens[] = {
    {"LevelScene", {}},
    {"LevelScene", {"ColorsButton"}},
    {"LevelScene", {"ExitButton"}, "QuitPanel"},
    {"Garage", {}},
    {"Garage", {"Car2Button"}},
    {"Garage", {"Car3Button"}},
    {"Garage", {"Car2Button", "BuyTruckButton"}, "LessCashPanel"},
    {"LevelSelection", {}},
    {"LevelSelection", {"CityButton"}},
};

TEST(MenuLayout, EveryButtonIsOnScreenBigEnoughAndClearOfTheOthers) {
  for (const Screen& screen : kScreens) {
    // Each screen gets a run of its own, so panels opened and trucks chosen for one entry do not
    // carry over to the next.
    GameRun run;
    run.Open(screen.scene);
    for (const char* p : screen.presses) ASSERT_TRUE(run.Press(p)) << p;
    run.engine.Step(kFrame);
    for (const ScreenShape& s : kShapes) {
      SCOPED_TRACE(std::string(screen.scene) + " +" + std::to_string(screen.presses.size()) +
                   " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
      const auto buttons = Buttons(run.engine, s, screen.dialog);
      // With no buttons the loops below would check nothing and pass, so an empty list ends the
      // test here.
      ASSERT_FALSE(buttons.empty());
      // A thumb's width on a phone, on the canvas's scale.
      const float minSide = 40.0f * std::min(s.width / 1280.0f, s.height / 720.0f);
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [b, r] = buttons[i];
        EXPECT_GE(r.min.x, 0) << b->ObjectName();
        EXPECT_GE(r.min.y, 0) << b->ObjectName();
        EXPECT_LE(r.max.x, s.width) << b->ObjectName();
        EXPECT_LE(r.max.y, s.height) << b->ObjectName();
        EXPECT_GE(std::min(r.width(), r.height()), minSide) << b->ObjectName();
        // Starting at i + 1 takes each pair once and never compares a button with itself; Overlap
        // gives the same answer either way round.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
          EXPECT_FALSE(Overlap(r, buttons[j].second))
              << b->ObjectName() << " overlaps " << buttons[j].first->ObjectName();
        }
      }
    }
  }
}

TEST(MenuArt, TheLandscapeCoversEveryScreenShapeUnstretched) {
  for (const char* scene : {"Startup", "LevelSelection", "Loading"}) {
    GameRun run;
    run.Open(scene);
    const engine::GameObject* land = engine::GameObject::Find("Landscape");
    ASSERT_NE(land, nullptr) << scene;
    const ui::Sprite* painting = land->GetComponent<ui::Image>()->sprite.get();
    ASSERT_TRUE(painting && painting->texture) << scene;
    // The proportions come from the sprite's own rectangle, not from the texture, which may be
    // larger than the part the sprite shows.
    const float aspect = painting->rect.width() / painting->rect.height();
    for (const ScreenShape& s : kShapes) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(s.width) + "x" +
                   std::to_string(s.height));
      const ui::Rect r = ui::ScreenRect(*land, s.width, s.height);
      EXPECT_NEAR(r.width() / r.height(), aspect, 0.01f) << "stretched";
      // The painting must match the screen's height and may run past its sides. With its
      // proportions kept, it has to be at least as wide for its height as the widest shape, 2560 /
      // 1080, or about 2.37.
      EXPECT_LE(r.min.x, 0.0f);
      EXPECT_GE(r.max.x, static_cast<float>(s.width));
      EXPECT_NEAR(r.min.y, 0.0f, 0.5f);
      EXPECT_NEAR(r.max.y, static_cast<float>(s.height), 0.5f);
    }
  }
}

TEST(MenuArt, TheSplashBarGrowsWithTheWaitAndEndsFull) {
  GameRun run;
  // No scene is opened here: the splash is measured from the first frame of a new run, because the
  // frame counts below depend on it.
  const engine::GameObject* bar = engine::GameObject::Find("ProgressBar");
  const engine::GameObject* well = engine::GameObject::Find("ProgressWell");
  ASSERT_TRUE(bar && well);
  const auto widthOf = [](const engine::GameObject* g) {
    return ui::ScreenRect(*g, 1280, 720).width();
  };
  const float inner = widthOf(well) - 8.0f;  // the bar's inset of 4 on each side
  const float left = ui::ScreenRect(*well, 1280, 720).min.x + 4.0f;
  // The bar grows evenly with time. A quarter after 105 frames and three quarters after 105 + 210
  // = 315 put the full bar at 420.
  for (int i = 0; i < 105; ++i) run.engine.Step(kFrame);
  EXPECT_NEAR(widthOf(bar) / inner, 0.25f, 0.01f);
  for (int i = 0; i < 210; ++i) run.engine.Step(kFrame);
  EXPECT_NEAR(widthOf(bar) / inner, 0.75f, 0.01f);
  EXPECT_NEAR(ui::ScreenRect(*bar, 1280, 720).min.x, left, 0.01f) << "it grows from the left";
  // Its last look before the main menu opens.
  float last = 0.0f;
  // The time limit keeps the loop from running for ever if the main menu does not open.
  while (run.engine.activeSceneName() == "Startup" && run.engine.unscaledTime() < 10.0) {
    // The width is read before the step, because the step that opens the next scene takes the bar
    // away. What remains in last is the bar on the splash's final frame.
    last = widthOf(bar);
    run.engine.Step(kFrame);
  }
  EXPECT_NEAR(last / inner, 1.0f, 0.01f);
}

// One truck model's shape: each of its meshes by piece name and triangle
// count, and the triangles in all.
struct TruckShape {
  // A multiset keeps repeats, so two pieces with the same name and triangle count are both
  // counted, and it compares equal whatever order the pieces were found in.
  std::multiset<std::pair<std::string, std::size_t>> pieces;
  std::size_t triangles = 0;
};
TruckShape ShapeOf(engine::GameObject& truck) {
  TruckShape shape;
  // The tree is walked with a list of transforms still to visit. The walk never asks whether an
  // object is active, which matters because the garage shows only one of its trucks at a time.
  std::vector<engine::Transform*> todo{&truck.transform()};
  while (!todo.empty()) {
    engine::Transform* t = todo.back();
    todo.pop_back();
    // Objects without a mesh add nothing themselves, but their children are still visited below.
    if (const auto* f = t->gameObject().GetComponent<render::MeshFilter>(); f && f->mesh) {
      shape.pieces.emplace(t->gameObject().name, f->mesh->triangleCount());
      shape.triangles += f->mesh->triangleCount();
    }
    for (engine::Transform* c : t->children()) todo.push_back(c);
  }
  return shape;
}

TEST(GarageTrucks, TheFourAreDistinctModelsAndOneShowsAtATime) {
  GameRun run;
  run.Open("Garage");
  auto* garage = run.engine.FindObjectOfType<game::gerragecontrol>();
  ASSERT_NE(garage, nullptr);
  ASSERT_EQ(garage->Cars.size(), 4u);
  std::vector<TruckShape> shapes;
  for (auto& car : garage->Cars) {
    shapes.push_back(ShapeOf(*car));
    EXPECT_GE(shapes.back().triangles, 200u) << car->name << " is too plain for a low-poly model";
  }
  for (std::size_t i = 0; i < shapes.size(); ++i)
    for (std::size_t j = i + 1; j < shapes.size(); ++j)
      EXPECT_NE(shapes[i].pieces, shapes[j].pieces) << i << " and " << j;

  const char* tiles[] = {"Car1Button", "Car2Button", "Car3Button", "Car4Button"};
  for (int t = 0; t < 4; ++t) {
    ASSERT_TRUE(run.Press(tiles[t]));
    // The angles are read after the press and before the step, so any difference comes from the
    // half second of turning and not from the choice of truck.
    const engine::Vec3 before = garage->Cars[t]->transform().eulerAngles();
    run.engine.Step(0.5);
    // All four trucks are checked after each press, so the truck shown before must have been
    // switched off as well as the new one switched on.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(garage->Cars[k]->activeSelf(), k == t) << tiles[t];
    EXPECT_NE(garage->Cars[t]->transform().eulerAngles(), before) << "the truck on show turns";
  }
}

TEST(GarageTrucks, EachSwatchPaintsTheFirstTruckInItsOwnColour) {
  GameRun run;
  run.Open("Garage");
  auto* garage = run.engine.FindObjectOfType<game::gerragecontrol>();
  const char* swatches[] = {"RedButton",  "YellowButton",   "GreenButton",
                            "BlueButton", "SeaGreenButton", "DesiButton"};
  std::set<std::string> bodies;
  // The swatches are pressed one after another in the same garage, so each colour has to replace
  // the one before it.
  for (const char* s : swatches) {
    ASSERT_TRUE(run.Press(s)) << s;
    auto* body = garage->TruckBody[0]->GetComponent<render::MeshRenderer>();
    ui::Image* face = engine::GameObject::Find(s)->GetComponent<ui::Image>();
    // The swatch shows the colour the body takes.
    EXPECT_EQ(body->material()->color, face->color) << s;
    // Matching its swatch does not show that a paint is unique. Collecting the material names
    // does: two swatches sharing a material would leave fewer than six.
    bodies.insert(body->material()->name);
  }
  EXPECT_EQ(bodies.size(), 6u);
}

// Whether the object at path under the named object is switched on.
bool Shows(const char* object, const char* path) {
  // The named object itself must be findable, as it is used unchecked. A missing path below it
  // fails the test and then counts as not showing.
  engine::Transform* t = engine::GameObject::Find(object)->transform().Find(path);
  EXPECT_NE(t, nullptr) << object << "/" << path;
  // This reads the object's own switch only; a parent that is off does not change the answer.
  return t && t->gameObject().activeSelf();
}

// The texts called name that show under the named object.
std::multiset<std::string> TextsShown(const char* within, const char* name) {
  // Repeats are kept, so when one text is expected, a second one showing at the same time makes
  // the comparison fail, even if it reads the same.
  std::multiset<std::string> out;
  engine::GameObject* root = engine::GameObject::Find(within);
  for (ui::Text* t : root->GetComponentsInChildren<ui::Text>()) {
    if (t->gameObject().name == name && t->gameObject().activeInHierarchy()) out.insert(t->text);
  }
  return out;
}

TEST(GarageTiles, EachTileShowsItsPriceUntilItsTruckIsBought) {
  GameRun run;
  // The score is exactly the 3000 that truck 2 costs, so the purchase below has just enough. Both
  // values are stored before the garage opens, so that it finds them on loading.
  run.engine.prefs().SetInt(game::keys::Score, 3000);
  // The number in the key is one less than the tile's: key 3 marks the truck of Car4Button as
  // bought. Truck 1 needs no key, as it is owned from the start.
  run.engine.prefs().SetInt(game::keys::Numbered(game::keys::Car, 3), 1);
  run.Open("Garage");
  struct Tile {
    const char* name;
    bool owned;
  };
  for (const Tile& t : {Tile{"Car1Button", true}, Tile{"Car2Button", false},
                        Tile{"Car3Button", false}, Tile{"Car4Button", true}}) {
    EXPECT_EQ(Shows(t.name, "Owned"), t.owned) << t.name;
    EXPECT_EQ(Shows(t.name, "Locked"), !t.owned) << t.name;
  }
  ASSERT_TRUE(run.Press("Car2Button"));
  // The offer belongs to the truck on show, so the tile has to be pressed before the buy button.
  ASSERT_TRUE(run.Press("BuyTruckButton"));
  run.engine.Step(kFrame);
  // The tile must change its marks in the garage that is already open, and the tile of truck 3
  // must keep its lock.
  EXPECT_TRUE(Shows("Car2Button", "Owned"));
  EXPECT_FALSE(Shows("Car2Button", "Locked"));
  EXPECT_TRUE(Shows("Car3Button", "Locked"));
}

TEST(GarageTiles, TheTruckOnShowHasItsFrameItsNameAndItsOwnPriceOnTheOffer) {
  GameRun run;
  run.Open("Garage");
  struct OnShow {
    const char* tile;
    const char* name;
    const char* price;  // on the offer; "" for the truck always owned
  };
  // Truck 1 comes last on purpose for the checks: by then the offers of three other trucks have
  // been up, so its empty price means that an offer really has to go away.
  const OnShow kTrucks[] = {
      {"Car2Button", "Dumper", "3000"},
      {"Car3Button", "Timber Truck", "5000"},
      {"Car4Button", "Oil Tanker", "8000"},
      {"Car1Button", "Cargo Truck", ""},
  };
  for (int i = 0; i < 4; ++i) {
    const OnShow& t = kTrucks[i];
    ASSERT_TRUE(run.Press(t.tile));
    run.engine.Step(kFrame);
    // The fourth character of the tile's name is its number: for "Car2Button", '2' - '1' gives
    // index 1, and so TileFrame2 is the one expected to show.
    const int index = t.tile[3] - '1';
    for (int k = 1; k <= 4; ++k) {
      const std::string frame = "TileFrame" + std::to_string(k);
      EXPECT_EQ(Shows("TileFrames", frame.c_str()), k == index + 1) << t.tile << " " << frame;
    }
    EXPECT_EQ(TextsShown("TruckNames", "Name"), std::multiset<std::string>{t.name});
    // An empty price starts with its terminating zero, so this picks out the truck that is never
    // for sale.
    if (*t.price == 0) {
      EXPECT_FALSE(engine::GameObject::Find("PurchaseItem")) << t.tile;
    } else {
      EXPECT_EQ(TextsShown("PurchaseItem", "Price"), std::multiset<std::string>{t.price})
          << t.tile;
    }
    EXPECT_FALSE(engine::GameObject::Find("PaintOffer")) << t.tile << ": paint for a locked truck";
  }
}

// Paint is offered once the truck is the player's, with the truck's own price.
TEST(GarageTiles, AnOwnedTruckOffersItsPaintJob) {
  GameRun run;
  // Keys 1 to 3 stand for trucks 2 to 4, so every truck that can be bought is owned before the
  // garage opens.
  for (int owned = 1; owned <= 3; ++owned)
    run.engine.prefs().SetInt(game::keys::Numbered(game::keys::Car, owned), 1);
  run.Open("Garage");
  const std::pair<const char*, const char*> kPaint[] = {
      {"Car2Button", "500"}, {"Car3Button", "1000"}, {"Car4Button", "1500"}};
  for (const auto& [tile, price] : kPaint) {
    ASSERT_TRUE(run.Press(tile));
    run.engine.Step(kFrame);
    // For an owned truck the paint offer takes the place of the purchase offer, so the two must
    // not be up together.
    EXPECT_FALSE(engine::GameObject::Find("PurchaseItem")) << tile;
    EXPECT_EQ(TextsShown("PaintOffer", "Price"), std::multiset<std::string>{price}) << tile;
  }
  // Truck 1 is chosen straight after a truck with a paint offer, so the offer has to be taken down
  // and not merely never shown.
  ASSERT_TRUE(run.Press("Car1Button"));
  run.engine.Step(kFrame);
  EXPECT_FALSE(engine::GameObject::Find("PaintOffer"));
}

TEST(LevelGrid, CompletedLevelsWearAStarAndTheLoadingPanelNamesTheLevel) {
  GameRun run;
  // The marks must be stored before the scene opens. Levels 1 and 2 are done and level 3 is not,
  // so the grid is checked on both sides of the border.
  for (int level : {1, 2})
    run.engine.prefs().SetInt(game::keys::Numbered(game::keys::Level, level), 1);
  run.Open("LevelSelection");
  ASSERT_TRUE(run.Press("MudButton"));
  for (const char* done : {"Level1Button", "Level2Button"})
    EXPECT_NE(engine::GameObject::Find(done)->transform().Find("Done"), nullptr) << done;
  EXPECT_EQ(engine::GameObject::Find("Level3Button")->transform().Find("Done"), nullptr);
  // The way to the other grid leads back through the choice of modes; the city button is pressed
  // from there.
  ASSERT_TRUE(run.Press("ModesButton"));
  ASSERT_TRUE(run.Press("CityButton"));
  // Level 21 opens with level 2.
  ASSERT_TRUE(run.Press("Level21Button"));
  run.engine.Step(kFrame);
  EXPECT_EQ(TextsShown("LoadingScreen", "LevelText"),
            std::multiset<std::string>{"CITY  -  LEVEL 21"});
}

TEST(MenuMusic, EachScreenLoopsItsOwnTuneAtTheRunsVolume) {
  std::set<std::string> tunes;
  for (const char* scene : {"Startup", "LevelScene", "Garage", "LevelSelection", "Loading"}) {
    GameRun run;
    // The volume is class-wide and is set once the run exists but before the scene opens, so the
    // music finds it when it starts.
    game::SceneManager::BgMusicVal = 0.25f;
    run.Open(scene);
    auto* music = run.engine.FindObjectOfType<audio::AudioSource>();
    ASSERT_NE(music, nullptr) << scene;
    ASSERT_NE(music->clip, nullptr) << scene;
    EXPECT_TRUE(music->loop) << scene;
    EXPECT_TRUE(music->isPlaying()) << scene;
    EXPECT_GT(music->clip->length(), 4.0) << scene;
    // Names are gathered over all five screens; a tune used twice would leave fewer than five in
    // the set.
    tunes.insert(music->clip->name);
    // The peak is taken over all samples. Above 0.05 shows that the clip is not silence, and at
    // most 1.0 that it stays within full scale.
    float loudest = 0;
    for (float v : music->clip->samples()) loudest = std::max(loudest, std::abs(v));
    EXPECT_GT(loudest, 0.05f) << scene;
    EXPECT_LE(loudest, 1.0f) << scene;
    // The splash plays before the menu's slider has set a volume.
    if (std::string(scene) != "Startup" && std::string(scene) != "LevelScene") {
      EXPECT_FLOAT_EQ(music->volume, 0.25f) << scene;
    }
  }
  EXPECT_EQ(tunes.size(), 5u);
}

TEST(MenuMusic, TheSwitchSilencesTheOtherScreensToo) {
  GameRun run;
  run.Open("LevelScene");
  // The switch is pressed once, in the main menu. The scenes opened afterwards in the same run
  // must each start silent from that one press.
  ASSERT_TRUE(run.Press("MusicButton"));
  for (const char* scene : {"Garage", "LevelSelection", "Loading"}) {
    run.Open(scene);
    auto* music = run.engine.FindObjectOfType<audio::AudioSource>();
    // The gain that reaches the output is checked, not whether the source plays, since a silenced
    // tune may still be running.
    EXPECT_EQ(music->OutputGain(), 0.0f) << scene;
  }
}

}  // namespace
}  // namespace content
