// The cargo screens: picking an item of each family, the purchase rule, and the tanker's timed
// repaint behind the dark overlay.
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "game/state/Keys.h"

namespace level_test {
namespace {

using game::gamemanag;
namespace keys = game::keys;

// A family as its cargo screen shows it: handler names by item, and the names of what they touch.
struct Family {
  const char* name;
  int car;
  // The position in this list is the item number, which the tests use for the pick index, the lock
  // and load object names and the price.
  std::vector<const char*> handlers;
  // This key stores the picked item plus one. With an item number attached by keys::Numbered, it
  // also forms the key that marks that item as bought.
  const char* pickKey;
  int gamemanag::*index;
  engine::RunStatic<int>* classWide;  // nullptr: the tanker
  // This and locks are name prefixes. The item number is appended to get the object, as in
  // "Cargo3" or "LockImage3".
  const char* loads;                  // "" for the tanker
  const char* locks;
  const char* buy;
  const char* next;
  const char* purchase;
};

// These names are looked up as strings at run time, so they must match the registered spelling
// letter for letter, "ClicScaniakWood" and "Scanainextbtn" included. The first three families have
// nine items each and the tanker has eight.
const Family kFamilies[] = {
    {"Truck1",
     1,
     {"ClickGasCylinder", "ClickOilBarrels", "ClickOilBarrelsB", "ClickWoodenBox", "ClickWood",
      "ClickWoodSlide", "ClickStones", "ClickTractor", "ClickSandBags"},
     "Cargo",
     &gamemanag::CargoItem,
     &gamemanag::cargoselected,
     "Cargo",
     "LockImage",
     "CargoPurchase",
     "CargoNext",
     "purchaseCargoItem"},
    {"Truck2",
     2,
     {"ClickDumperGasCylinder", "ClickDumperOilBarrels", "ClickDumperOilBarrelsB",
      "ClickDumperWoodenBox", "ClickDumperWood", "ClickDumperWoodSlide", "ClickDumperStones",
      "ClickDumperTractor", "ClickDumperSandBags"},
     "Dumper",
     &gamemanag::DumperItem,
     &gamemanag::Dumpercargoselected,
     "DumperCargo",
     "LockImageDumper",
     "dumperpurchase",
     "dumpernextbtn",
     "purchaseDumperItem"},
    {"Truck3",
     3,
     {"ClickScaniaGasCylinder", "ClickScaniaOilBarrels", "ClickScaniaOilBarrelsB",
      "ClickScaniaWoodenBox", "ClicScaniakWood", "ClickScaniaWoodSlide", "ClickScaniaStones",
      "ClickScaniaTractor", "ClickScaniaSandBags"},
     "ScaniaCargo",
     &gamemanag::ScaniaItem,
     &gamemanag::Scaniacargoselected,
     "Scania",
     "LockImageScania",
     "scaniapurchase",
     "Scanainextbtn",
     "purchaseScaniaItem"},
    {"Tanker",
     4,
     {"ClickOil", "ClickDanger", "ClickWater", "ClickWaterDrinking", "ClickMilk", "ClickPetrol",
      "ClickFuel", "ClickMirlFuel"},
     "OilTanker",
     &gamemanag::OilItem,
     nullptr,
     "",
     "LockImageOilTank",
     "oilpurchase",
     "oilnext",
     "purchaseOilTankerItem"},
};

struct Shop {
  LevelScene scene{{.director = false, .manager = true}};
  explicit Shop(int car) {
    // The car has to be stored before the first frame, so that the manager already finds its
    // family when it starts.
    engine::Prefs::SetInt(keys::Car, car);
    scene.Frames(1);
  }
  // Runs a handler through the name table, as a bound button does.
  void Click(const char* handler) {
    const engine::HandlerInfo* h = scene.manager->Type().FindHandler(handler);
    // A fatal assertion leaves only this function, not the calling test. It keeps a null handler
    // from being used below.
    ASSERT_NE(h, nullptr) << handler;
    h->invoke(*scene.manager, 0);
  }
  bool NextInteractable(const Family& f) {
    return scene.Obj(f.next).GetComponent<ui::Button>()->interactable;
  }
  // Passing -1 as shown matches no index, so every object in the list must then be hidden.
  void ExpectOnly(const char* list, int count, int shown, const std::string& what) {
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(scene.Active(list + std::to_string(i)), i == shown) << what << ": " << list << i;
  }
};

class PickTest : public ::testing::TestWithParam<Family> {};

TEST_P(PickTest, EveryItemShowsItselfAndItsLockUntilBought) {
  const Family& f = GetParam();
  const int items = static_cast<int>(f.handlers.size());
  for (bool bought : {false, true}) {
    Shop shop(f.car);
    // Ownership marks start at item 1, because item 0 is free and counts as owned without a key.
    if (bought)
      for (int k = 1; k < items; ++k) engine::Prefs::SetInt(keys::Numbered(f.pickKey, k), 1);
    for (int k = 0; k < items; ++k) {
      const std::string what = std::string(f.handlers[k]) + (bought ? " (owned)" : "");
      // The panel is raised before each click so that the check further down proves that the pick
      // itself hides it.
      shop.scene.Obj("LessCashPanel").SetActive(true);
      shop.Click(f.handlers[k]);
      EXPECT_EQ(shop.scene.manager->*f.index, k) << what;
      // The stored pick counts from 1 while the index in the manager counts from 0, so picking
      // item 3 stores 4.
      EXPECT_EQ(engine::Prefs::GetInt(f.pickKey), k + 1) << what;
      if (f.classWide) {
        EXPECT_EQ(*f.classWide, k) << what;
      }
      if (*f.loads) shop.ExpectOnly(f.loads, items, k, what);
      EXPECT_FALSE(shop.scene.Active("LessCashPanel")) << what;
      const bool owned = bought || k == 0;
      // An owned item shows no lock at all. Otherwise only its own lock may show, which also
      // proves that the lock of the item picked before it was cleared.
      shop.ExpectOnly(f.locks, items, owned ? -1 : k, what);
      EXPECT_EQ(shop.scene.Active(f.buy), !owned) << what;
      EXPECT_EQ(shop.NextInteractable(f), owned) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FourFamilies, PickTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pick, TheOtherFamiliesPicksStayPut) {
  Shop shop(1);
  // The value is planted after the shop has started, so only the click below could change it.
  gamemanag::Dumpercargoselected = 5;  // from an earlier level
  shop.Click("ClickStones");
  EXPECT_EQ(gamemanag::cargoselected, 6);
  EXPECT_EQ(gamemanag::Dumpercargoselected, 5);
  EXPECT_FALSE(engine::Prefs::HasKey(keys::Dumper));
}

struct PurchaseCase {
  const char* name;
  int family;  // index into kFamilies
  int item;
  int coins;
  bool bought;
};

// An item costs 100 times its number plus one: item 3 costs 400 and item 8 costs 900.
// DumperWithChange pays 200 out of 250 and keeps 50. The pairs on either side of a price pin down
// that having exactly enough is enough.
const PurchaseCase kPurchases[] = {
    {"AtThePrice", 0, 3, 400, true},       {"OneCoinBelow", 0, 3, 399, false},
    {"SandBagsWith900", 0, 8, 900, true},  {"SandBagsWith899", 0, 8, 899, false},
    {"DumperWithChange", 1, 1, 250, true}, {"ScaniaOneCoinBelow", 2, 5, 599, false},
    {"TankerLastItem", 3, 7, 800, true},   {"TankerOneCoinBelow", 3, 7, 799, false},
};

class PurchaseTest : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(PurchaseTest, BuysAtThePriceAndNotOneCoinBelow) {
  const PurchaseCase& c = GetParam();
  const Family& f = kFamilies[c.family];
  const int price = 100 * (c.item + 1);
  Shop shop(f.car);
  engine::Prefs::SetInt(keys::Score, c.coins);
  shop.Click(f.handlers[c.item]);
  // The panel is hidden explicitly so that its state after the purchase click comes from that
  // click alone.
  shop.scene.Obj("LessCashPanel").SetActive(false);
  shop.Click(f.purchase);

  const std::string owned = keys::Numbered(f.pickKey, c.item);
  if (c.bought) {
    EXPECT_EQ(engine::Prefs::GetInt(keys::Score), c.coins - price);
    EXPECT_EQ(engine::Prefs::GetInt(owned), 1);
    // No frame runs between the click and this check, so the purchase handler itself has to
    // refresh the score text.
    EXPECT_EQ(shop.scene.manager->score->text, std::to_string(c.coins - price));
    EXPECT_FALSE(shop.scene.Active(f.buy));
    EXPECT_FALSE(shop.scene.Active(f.locks + std::to_string(c.item)));
    EXPECT_TRUE(shop.NextInteractable(f));
    EXPECT_FALSE(shop.scene.Active("LessCashPanel"));
  } else {
    EXPECT_TRUE(shop.scene.Active("LessCashPanel"));
    EXPECT_EQ(engine::Prefs::GetInt(keys::Score), c.coins);
    // A refused purchase must not create the ownership key at all, not even with the value 0.
    EXPECT_FALSE(engine::Prefs::HasKey(owned));
    EXPECT_TRUE(shop.scene.Active(f.buy));
    EXPECT_FALSE(shop.NextInteractable(f));
  }
}

INSTANTIATE_TEST_SUITE_P(Prices, PurchaseTest, ::testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Purchase, IndexZeroBuysNothing) {
  for (const Family& f : kFamilies) {
    Shop shop(f.car);
    // With 5000 coins any item is affordable, so an unchanged balance cannot be put down to a lack
    // of coins.
    engine::Prefs::SetInt(keys::Score, 5000);
    // Before any pick the index is 0, the same as for the free item, so both purchase clicks must
    // end without a charge, a panel or an ownership key.
    shop.Click(f.purchase);  // nothing picked yet
    shop.Click(f.handlers[0]);
    shop.Click(f.purchase);  // the free item
    EXPECT_EQ(engine::Prefs::GetInt(keys::Score), 5000) << f.name;
    EXPECT_FALSE(shop.scene.Active("LessCashPanel")) << f.name;
    EXPECT_FALSE(engine::Prefs::HasKey(keys::Numbered(f.pickKey, 0))) << f.name;
  }
}

TEST(Purchase, PickingAnOwnedItemAfterAnUnownedOneUnlocksTheScreenAgain) {
  Shop shop(1);
  engine::Prefs::SetInt(keys::Numbered(keys::Cargo, 2), 1);
  shop.Click("ClickWood");  // item 4, not owned
  // The screen must really be locked at this point, or the checks after the second pick would pass
  // without showing anything.
  ASSERT_TRUE(shop.scene.Active("LockImage4"));
  shop.Click("ClickOilBarrelsB");  // item 2, owned
  // Lock 4 belongs to the item picked before. Picking item 2 has to clear it even though item 2 is
  // owned and shows no lock of its own.
  EXPECT_FALSE(shop.scene.Active("LockImage4"));
  EXPECT_FALSE(shop.scene.Active("LockImage2"));
  EXPECT_FALSE(shop.scene.Active("CargoPurchase"));
  EXPECT_TRUE(shop.NextInteractable(kFamilies[0]));
}

struct Tanker : Shop {
  Tanker() : Shop(4) {}
  std::shared_ptr<render::Material> Slot(std::size_t i) {
    // at() throws on a missing slot instead of reading past the end. The shared pointer that comes
    // back lets a test check for the very same material, not just an equal name.
    return scene.Obj("TruckBody0").GetComponent<render::MeshRenderer>()->materials.at(i);
  }
};

TEST(TankerPaint, PaintsAfter1point1SecondsAndLiftsTheOverlayAt2) {
  for (int k = 0; k < 8; ++k) {
    Tanker t;
    t.Click(kFamilies[3].handlers[k]);
    EXPECT_TRUE(t.scene.Active("DarkImage")) << k;
    // The checks straddle both steps: at 1.0 s nothing is painted, at 1.15 s slot 10 is painted
    // but the overlay remains, and at 2.05 s the overlay is gone.
    t.scene.GameSeconds(1.0);
    EXPECT_EQ(t.Slot(10)->name, "body10") << k << ": not painted yet";
    t.scene.GameSeconds(0.15);
    EXPECT_EQ(t.Slot(10), t.scene.Material("Tex" + std::to_string(k))) << k;
    // Painting replaces slot 10 alone, so the ten slots before it must keep their own materials.
    for (int slot = 0; slot < 10; ++slot)
      EXPECT_EQ(t.Slot(slot)->name, "body" + std::to_string(slot));
    EXPECT_EQ(t.scene.manager->mats.size(), static_cast<std::size_t>(kTankerMaterials)) << k;
    EXPECT_TRUE(t.scene.Active("DarkImage")) << k;
    t.scene.GameSeconds(0.9);
    EXPECT_FALSE(t.scene.Active("DarkImage")) << k;
  }
}

TEST(TankerPaint, ASecondClickWithinTwoSecondsPaintsTwiceAndTheFirstOverlayStepWins) {
  Tanker t;
  t.Click("ClickWater");
  t.scene.GameSeconds(0.5);
  t.Click("ClickMilk");
  t.scene.GameSeconds(0.65);  // 1.15 s after the first click
  // Milk is already the current pick, yet the first click's repaint still applies water. Each
  // click carries its own texture through the wait.
  EXPECT_EQ(t.Slot(10), t.scene.Material("Tex2"));
  t.scene.GameSeconds(0.5);  // 1.15 s after the second
  EXPECT_EQ(t.Slot(10), t.scene.Material("Tex4"));
  EXPECT_TRUE(t.scene.Active("DarkImage"));
  // The second click's own overlay step is due only at 2.5 s, so the overlay goes away here
  // because of the first click's step.
  t.scene.GameSeconds(0.4);  // 2.05 s after the first click
  EXPECT_FALSE(t.scene.Active("DarkImage"));
  EXPECT_EQ(t.scene.manager->OilItem, 4);
  EXPECT_EQ(engine::Prefs::GetInt(keys::OilTanker), 5);
}

TEST(TankerPaint, WaitsWhileTheGameClockIsStopped) {
  Tanker t;
  t.Click("ClickPetrol");
  // At time scale 0 frames still run but game time stands still, so neither the repaint nor the
  // overlay step may come due.
  engine::Time::SetTimeScale(0);
  t.scene.Frames(200);
  EXPECT_EQ(t.Slot(10)->name, "body10");
  EXPECT_TRUE(t.scene.Active("DarkImage"));
}

TEST(TankerPaint, ABodyWithTooFewMaterialsIsAFaultNamingTheList) {
  Tanker t;
  // Four entries leave slots 0 to 3, so painting slot 10 has to be reported as a fault.
  t.scene.Obj("TruckBody0").GetComponent<render::MeshRenderer>()->materials.resize(4);
  try {
    t.scene.manager->ExitFuelDarkImage();
    // This line is reached only if nothing was thrown. An exception of another type would not be
    // caught here and would fail the test as well.
    ADD_FAILURE() << "a short material list was painted into";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(),
                 "the tanker body's material list holds 4 entries, but entry 10 is needed");
  }
}

}  // namespace
}  // namespace level_test
