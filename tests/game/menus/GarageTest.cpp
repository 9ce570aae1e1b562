// The garage: entry, showing trucks, truck and colour purchases, colour picks.
#include <gtest/gtest.h>

#include "MenuHarness.h"
#include "game/menus/SceneManager.h"
#include "game/menus/gerragecontrol.h"
#include "game/state/Keys.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using testing_menus::MenuHarness;
using Materials = gerragecontrol::Materials;

// Builds a complete garage scene around one gerragecontrol and keeps raw pointers to the parts
// that tests inspect. The order in which the lists are filled matters, because tests address
// trucks, locks and body parts by index.
struct Garage {
  gerragecontrol* g = nullptr;
  std::vector<render::MeshRenderer*> bodies;  // TruckBody, TruckBody1, TruckBody2
  // One material shared by the second slot of all three body parts. The colour test looks for this
  // same object to prove that painting replaces slot 0 and leaves slot 1 alone.
  std::shared_ptr<render::Material> second = render::Material::Create("Glass");

  void Build(engine::Engine& e) {
    g = e.CreateObject("Garage")->AddComponent<gerragecontrol>();
    g->nextBtn = e.CreateObject("Next")->AddComponent<ui::Button>();
    g->score = e.CreateObject("Score")->AddComponent<ui::Text>();
    // Truck t lands at index t - 1, the same numbering that carselection uses.
    for (int t = 1; t <= 4; ++t) g->Cars.emplace_back(e.CreateObject("Truck" + std::to_string(t)));
    // Truck 1 has no lock, so the lock of truck t lands at index t - 2: truck 2 uses entry 0 and
    // truck 4 uses entry 2.
    for (int t = 2; t <= 4; ++t)
      g->LockImage.emplace_back(e.CreateObject("Lock" + std::to_string(t)));
    for (int c = 0; c < 4; ++c)
      g->LockColors.emplace_back(e.CreateObject("ColorLock" + std::to_string(c)));
    g->CargoColorsPanel = e.CreateObject("CargoColorsPanel");
    g->PurchaseItem = e.CreateObject("PurchaseItem");
    g->LessCashPanel = e.CreateObject("LessCashPanel");
    // Starts hidden so that a refused purchase can be recognised by the panel appearing.
    g->LessCashPanel->SetActive(false);
    g->volumesound = e.CreateObject("Music")->AddComponent<audio::AudioSource>();
    // Pairs each body list with the texture list that paints it, as pointers to members, so one
    // loop fills all three sets. This order also fixes the order of bodies, which the colour tests
    // match with Tex, Tex1 and Tex2.
    const std::pair<gerragecontrol::Objects gerragecontrol::*, Materials gerragecontrol::*>
        parts[] = {{&gerragecontrol::TruckBody, &gerragecontrol::Tex},
                   {&gerragecontrol::TruckBody1, &gerragecontrol::Tex1},
                   {&gerragecontrol::TruckBody2, &gerragecontrol::Tex2}};
    int k = 0;
    for (auto [part, tex] : parts) {
      const std::string name = "Part" + std::to_string(k++);
      engine::GameObject* body = e.CreateObject(name);
      auto* r = body->AddComponent<render::MeshRenderer>();
      // Slot 0 holds the part's own paint and slot 1 the shared material. Two slots are needed to
      // see that a colour change touches just the first.
      r->materials = {render::Material::Create(name + "Paint"), second};
      bodies.push_back(r);
      (g->*part).emplace_back(body);
      for (int m = 0; m < 6; ++m)
        (g->*tex).push_back(render::Material::Create(name + "Tex" + std::to_string(m)));
    }
  }
  // Reads each object's own active flag in list order, so a whole row of trucks or locks can be
  // compared with one expected vector.
  std::vector<bool> Shown(const gerragecontrol::Objects& list) const {
    std::vector<bool> out;
    for (auto& o : list) out.push_back(o->activeSelf());
    return out;
  }
};

// Opens the garage and runs its first frame, so a test body starts with a settled screen. The
// scene lambda captures this, so the fixture must stay at its address while the harness can still
// call it.
struct GarageFixture {
  Garage s;
  std::unique_ptr<MenuHarness> h;
  explicit GarageFixture(std::function<void()> prepare = {}) {
    h = std::make_unique<MenuHarness>(scenes::Garage, [this, prepare](engine::Engine& e) {
      // Saved values and statics are written before the component exists, so its entry code
      // already sees them.
      if (prepare) prepare();
      s.Build(e);
    });
    h->Frames(1);  // the garage's first frame
  }
  gerragecontrol& g() { return *s.g; }
};

void Coins(int n) {
  engine::Prefs::SetInt(keys::Score, n);
}
int Coins() {
  return engine::Prefs::GetInt(keys::Score);
}

// The statics and the stored truck are given values other than the expected ones, so each check
// proves that entry overwrote them: colour 4 becomes 0, selection 3 becomes 0 and stored truck 3
// becomes 1.
TEST(GarageEntry, ShowsTruckOneStoresItAndForgetsTheColour) {
  GarageFixture f([] {
    gerragecontrol::SelectedColor = 4;
    gerragecontrol::carselection = 3;
    Coins(1234);
    engine::Prefs::SetInt(keys::Car, 3);
  });
  EXPECT_EQ(gerragecontrol::SelectedColor, 0);
  EXPECT_EQ(gerragecontrol::carselection, 0);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Car), 1);
  EXPECT_EQ(f.g().score->text, "1234");
  EXPECT_EQ(f.s.Shown(f.g().Cars), (std::vector<bool>{true, false, false, false}));
}

// The colour lives in two places. The static SelectedColor is reset on entry, while the stored
// CargoColor keeps the 4 from ClickBlue, and code reading one must not assume that it matches the
// other.
TEST(GarageEntry, ReEnteringAfterAColourAndATruckStartsOverAtTruckOne) {
  GarageFixture f;
  f.g().ClickBlue();
  f.g().Clickcar3();
  ASSERT_EQ(gerragecontrol::SelectedColor, 4);
  f.h->Open(scenes::Garage);
  f.h->Frames(1);
  EXPECT_EQ(gerragecontrol::SelectedColor, 0);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Car), 1);
  EXPECT_EQ(engine::Prefs::GetInt(keys::CargoColor), 4) << "the saved colour stays";
}

// Showing, storing and owning are separate: a locked truck is still shown and stored, and the lock
// picture, the offer and the disabled next button are what hold the player back.
TEST(GarageTrucks, ShowingATruckStoresItAndLocksNextUntilItIsOwned) {
  struct Case {
    int truck;
    bool owned;
    std::vector<bool> locks;
  };
  const Case cases[] = {
      {2, false, {true, false, false}}, {3, false, {false, true, false}},
      {4, false, {false, false, true}}, {2, true, {false, false, false}},
      {3, true, {false, false, false}}, {4, true, {false, false, false}},
  };
  for (const Case& c : cases) {
    GarageFixture f([&] {
      // Ownership is numbered one below the truck, so truck 2 is owned through number 1 and truck
      // 4 through number 3.
      if (c.owned) engine::Prefs::SetInt(keys::Numbered(keys::Car, c.truck - 1), 1);
    });
    SCOPED_TRACE("truck " + std::to_string(c.truck) + (c.owned ? " owned" : " locked"));
    // The handler is looked up by name, as a button in a scene refers to it, so renaming a
    // Clickcar method breaks this test at the null check below.
    const engine::HandlerInfo* show =
        f.g().Type().FindHandler("Clickcar" + std::to_string(c.truck));
    ASSERT_NE(show, nullptr);
    show->invoke(f.g(), 0);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Car), c.truck) << "stored whether or not owned";
    EXPECT_EQ(gerragecontrol::carselection, c.truck - 1);
    // Exactly one truck may be visible. For truck 3 the expected row is false, false, true, false.
    std::vector<bool> cars(4, false);
    cars[c.truck - 1] = true;
    EXPECT_EQ(f.s.Shown(f.g().Cars), cars);
    EXPECT_FALSE(f.g().CargoColorsPanel->activeSelf());
    EXPECT_EQ(f.s.Shown(f.g().LockImage), c.locks);
    EXPECT_EQ(f.g().PurchaseItem->activeSelf(), !c.owned);
    EXPECT_EQ(f.g().nextBtn->interactable, c.owned);
  }
}

TEST(GarageTrucks, TruckOneBringsBackTheColourPanelAndNext) {
  GarageFixture f;
  // Truck 4 is not owned, so this first hides the colour panel, shows a lock and the offer, and
  // disables next. The checks below then prove that Clickcar1 undoes all of it rather than finding
  // it untouched.
  f.g().Clickcar4();
  f.g().Clickcar1();
  EXPECT_EQ(engine::Prefs::GetInt(keys::Car), 1);
  EXPECT_EQ(f.s.Shown(f.g().Cars), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(f.s.Shown(f.g().LockImage), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(f.g().PurchaseItem->activeSelf());
  EXPECT_TRUE(f.g().CargoColorsPanel->activeSelf());
  EXPECT_TRUE(f.g().nextBtn->interactable);
}

// A paint job is sold only for a truck the player owns, so its rows own the truck first.
struct Purchase {
  // One sale: the truck to show, the handler that buys, its price, the key that records it and the
  // lock that goes away. The member pointers let truck and paint purchases run through the same
  // test bodies.
  int truck;
  void (gerragecontrol::*buy)();
  int price;
  std::string key;
  gerragecontrol::Objects gerragecontrol::*locks;
  int lock;
  std::string ownedFirst;  // ownership key stored as 1 before the purchase; "" for none
};

// The key's number and the lock's index are given separately because they do not follow the truck
// number evenly. Truck 4's paint is stored as CargoColor4 and frees colour lock 3, although truck
// 3's paint is CargoColor2 with lock 1.
const Purchase kPurchases[] = {
    {2, &gerragecontrol::purchaseItem, 3000, "Car1", &gerragecontrol::LockImage, 0, ""},
    {3, &gerragecontrol::purchaseItem, 5000, "Car2", &gerragecontrol::LockImage, 1, ""},
    {4, &gerragecontrol::purchaseItem, 8000, "Car3", &gerragecontrol::LockImage, 2, ""},
    {2, &gerragecontrol::purchaseColors, 500, "CargoColor1", &gerragecontrol::LockColors, 0, "Car1"},
    {3, &gerragecontrol::purchaseColors, 1000, "CargoColor2", &gerragecontrol::LockColors, 1,
     "Car2"},
    {4, &gerragecontrol::purchaseColors, 1500, "CargoColor4", &gerragecontrol::LockColors, 3,
     "Car3"},
};

// The lookup result is used without a null check, so truck must be from 1 to 4, the numbers that
// have a Clickcar handler.
void ShowTruck(gerragecontrol& g, int truck) {
  g.Type().FindHandler("Clickcar" + std::to_string(truck))->invoke(g, 0);
}

// Runs before the garage is built, so entry already finds the coins and, for a paint row, the
// owned truck.
void Prepare(const Purchase& p, int coins) {
  Coins(coins);
  if (!p.ownedFirst.empty()) engine::Prefs::SetInt(p.ownedFirst, 1);
}

// Tests the upper side of the price limit: having exactly the price is enough. With 3000 coins
// truck 2 is bought and 0 remain, which also shows that the full price is taken once.
TEST(GaragePurchases, ThePriceExactlyBuysAndUnlocks) {
  for (const Purchase& p : kPurchases) {
    GarageFixture f([&] { Prepare(p, p.price); });
    SCOPED_TRACE(p.key);
    // The purchase handlers take no argument and sell for the truck on show, so it has to be
    // chosen first.
    ShowTruck(f.g(), p.truck);
    ((f.g()).*p.buy)();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(engine::Prefs::GetInt(p.key), 1);
    EXPECT_EQ(f.g().score->text, "0");
    EXPECT_FALSE(f.g().PurchaseItem->activeSelf());
    EXPECT_FALSE(((f.g()).*p.locks)[p.lock]->activeSelf());
    EXPECT_TRUE(f.g().nextBtn->interactable);
    EXPECT_FALSE(f.g().LessCashPanel->activeSelf());
  }
}

// Tests the lower side of the limit: 2999 coins do not buy the 3000 truck. Nothing may be partly
// applied, so coins, ownership key, coin text, locks, offer and next button are all checked.
TEST(GaragePurchases, OneCoinLessShowsTheLessCashPanelAndChangesNothing) {
  for (const Purchase& p : kPurchases) {
    GarageFixture f([&] { Prepare(p, p.price - 1); });
    SCOPED_TRACE(p.key);
    ShowTruck(f.g(), p.truck);
    // Taken after ShowTruck, which itself changes the locks, the offer and next. The starting
    // state also differs by row: a truck row has the offer up and next disabled, while a paint row
    // has its truck owned.
    const std::vector<bool> locksBefore = f.s.Shown((f.g()).*p.locks);
    const bool offerBefore = f.g().PurchaseItem->activeSelf();
    const bool nextBefore = f.g().nextBtn->interactable;
    ((f.g()).*p.buy)();
    EXPECT_TRUE(f.g().LessCashPanel->activeSelf());
    EXPECT_EQ(Coins(), p.price - 1);
    EXPECT_EQ(engine::Prefs::GetInt(p.key), 0);
    EXPECT_EQ(f.g().score->text, std::to_string(p.price - 1));
    EXPECT_EQ(f.g().PurchaseItem->activeSelf(), offerBefore);
    EXPECT_EQ(f.s.Shown((f.g()).*p.locks), locksBefore);
    EXPECT_EQ(f.g().nextBtn->interactable, nextBefore);
  }
}

// Paint bought for a truck still locked would leave the way to the level open
// with a truck the player never paid for.
TEST(GaragePurchases, APaintJobNeverUnlocksALockedTruck) {
  for (int truck = 2; truck <= 4; ++truck) {
    // 600 coins cover the 500 paint of truck 2 but not the 1000 and 1500 of the others. The
    // less-cash panel must stay hidden in all three cases, so ownership has to be tested before
    // the price.
    GarageFixture f([] { Coins(600); });
    SCOPED_TRACE(truck);
    ShowTruck(f.g(), truck);
    f.g().purchaseColors();
    EXPECT_EQ(Coins(), 600);
    EXPECT_TRUE(f.g().PurchaseItem->activeSelf());
    EXPECT_FALSE(f.g().nextBtn->interactable);
    EXPECT_FALSE(f.g().LessCashPanel->activeSelf());
    for (const char* key : {"CargoColor1", "CargoColor2", "CargoColor4"}) {
      EXPECT_EQ(engine::Prefs::GetInt(key), 0) << key;
    }
  }
}

TEST(GaragePurchases, NothingIsForSaleWithTruckOneOnShow) {
  for (void (gerragecontrol::*buy)() :
       {&gerragecontrol::purchaseItem, &gerragecontrol::purchaseColors}) {
    // 10000 is above the dearest price in kPurchases, 8000, so a refusal here cannot come from
    // lack of coins. Truck 1 is on show straight after entry.
    GarageFixture f([] { Coins(10000); });
    (f.g().*buy)();
    EXPECT_EQ(Coins(), 10000);
    EXPECT_FALSE(f.g().LessCashPanel->activeSelf());
  }
}

// The stored value and the material index run in different orders. Red is value 1 with material 5,
// while values 2 to 6 use material value - 2, so blue is value 4 with material 2.
TEST(GarageColours, EachButtonStoresItsValueAndPaintsSlotZeroOfTheThreeParts) {
  struct Case {
    const char* handler;
    int value;
    int material;
  };
  const Case cases[] = {{"ClickRed", 1, 5},  {"ClickYellow", 2, 0},   {"ClickGreen", 3, 1},
                        {"ClickBlue", 4, 2}, {"ClickSeaGreen", 5, 3}, {"ClickDesi", 6, 4}};
  for (const Case& c : cases) {
    GarageFixture f([] { engine::Prefs::SetInt(keys::Score, 0); });
    SCOPED_TRACE(c.handler);
    f.g().Clickcar3();  // no colour button tests the truck, a lock or a price
    f.g().Type().FindHandler(c.handler)->invoke(f.g(), 0);
    EXPECT_EQ(gerragecontrol::SelectedColor, c.value);
    EXPECT_EQ(engine::Prefs::GetInt(keys::CargoColor), c.value);
    // These arrays follow the order of parts in Garage::Build, so index k means the same body part
    // in tex, copies and bodies.
    const Materials* tex[] = {&f.g().Tex, &f.g().Tex1, &f.g().Tex2};
    const Materials* copies[] = {&f.g().mats, &f.g().mats1, &f.g().mats2};
    for (int k = 0; k < 3; ++k) {
      // The expected pair is the chosen texture in slot 0 and the shared material still in slot 1.
      // A handler that replaced the whole list would fail here.
      EXPECT_EQ(f.s.bodies[k]->materials, (Materials{(*tex[k])[c.material], f.s.second}))
          << "part " << k;
      // The component's own copy must match the renderer's list after painting, or the two would
      // drift apart on the next colour change.
      EXPECT_EQ(*copies[k], f.s.bodies[k]->materials) << "part " << k;
    }
  }
}

TEST(GarageColours, WithPSetTheColourIsRecordedButThePreviewStays) {
  GarageFixture f;
  f.g().p = 1;
  std::vector<Materials> before;
  // Copies the lists themselves, so a later change to a renderer cannot alter the values it is
  // compared with.
  for (auto* r : f.s.bodies) before.push_back(r->materials);
  f.g().ClickBlue();
  EXPECT_EQ(gerragecontrol::SelectedColor, 4);
  EXPECT_EQ(engine::Prefs::GetInt(keys::CargoColor), 4);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(f.s.bodies[k]->materials, before[k]) << "part " << k;
}

TEST(Garage, TheMusicFollowsTheMenuVolume) {
  GarageFixture f;
  // The volume is shared through a static of the main menu, and the garage has no slider of its
  // own here. The new value reaches the audio source when the next frame runs.
  SceneManager::BgMusicVal = 0.25f;
  f.h->Frames(1);
  EXPECT_FLOAT_EQ(f.g().volumesound->volume, 0.25f);
}

TEST(Garage, TheClockIsLeftAsItIsFound) {
  // Set before the garage is built, so a 0 read afterwards shows that neither entry nor the first
  // frame restarted the clock. The main menu and level selection do restart it.
  GarageFixture f([] { engine::Time::SetTimeScale(0); });
  EXPECT_EQ(f.h->engine.timeScale(), 0);
}

// Truck 4 is not owned here, yet leaving keeps 4 as the stored truck. Code that reads keys::Car
// must not take it as proof of ownership.
TEST(Garage, ALockedTruckStaysStoredWhenLeavingByBack) {
  GarageFixture f;
  f.g().Clickcar4();
  f.g().back();
  EXPECT_EQ(f.h->SceneAfterFrame(), scenes::LevelScene);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Car), 4);
}

}  // namespace
}  // namespace game
