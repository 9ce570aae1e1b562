// The name tables: fields, handlers and class-wide fields by their exact names.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;

namespace {

// Carries a field of each kind the tables have to print: a reference, a list of references, int,
// float, bool and text. clicks and lastArg stay out of ENGINE_FIELDS because the tests read them
// directly to see what a handler did.
class Panel : public engine::Component {
  ENGINE_COMPONENT(Panel)
 public:
  Ref<GameObject> LvlFailPanel;
  std::vector<Ref<GameObject>> cars;
  int userscore = 200;
  float speed = 42.5f;
  bool once_score = false;
  std::string label = "300 Coins";
  int clicks = 0;
  int lastArg = -1;
  void ClickNext() { ++clicks; }
  void YesNoClick(int v) { lastArg = v; }
  static inline engine::RunStatic<int> Levelfail{0};
  static inline engine::RunStatic<bool> IsNextLevelButtonClick{false};
  static inline engine::RunStatic<float> BgMusicVal{1.0f};
  ENGINE_FIELDS(LvlFailPanel, cars, userscore, speed, once_score, label)
  ENGINE_HANDLERS(ClickNext, YesNoClick)
  ENGINE_STATICS(Levelfail, IsNextLevelButtonClick, BgMusicVal)
};

TEST(Names, FieldsPrintAsTheScriptedDriverShowsThem) {
  Engine e;
  GameObject* g = e.CreateObject("Canvas");
  auto* p = g->AddComponent<Panel>();
  p->LvlFailPanel = e.CreateObject("FailPanel");
  // The empty second entry prints as none and still counts as a target, which is why targets gives
  // 2 below.
  p->cars = {e.CreateObject("Truck1"), nullptr};
  const engine::TypeInfo& t = p->Type();
  EXPECT_EQ(t.name, "Panel");
  const std::pair<const char*, const char*> rows[] = {
      {"LvlFailPanel", "FailPanel"}, {"cars", "[Truck1, none]"}, {"userscore", "200"},
      {"speed", "42.5"},             {"once_score", "false"},    {"label", "300 Coins"},
  };
  for (auto [name, printed] : rows) {
    const engine::FieldInfo* f = t.FindField(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->print(*p), printed) << name;
  }
  EXPECT_EQ(t.FindField("Userscore"), nullptr) << "names are exact, case included";
  EXPECT_TRUE(t.FindField("userscore")->parse(*p, "480"));
  EXPECT_EQ(p->userscore, 480);
  // The text ends in a letter, so parse must refuse it whole and not settle for the leading 48.
  EXPECT_FALSE(t.FindField("userscore")->parse(*p, "48o"));
  EXPECT_EQ(t.FindField("cars")->targets(*p).size(), 2u);
}

TEST(Names, HandlersAreFoundByNameAndTakeTheirInt) {
  Engine e;
  auto* p = e.CreateObject("Canvas")->AddComponent<Panel>();
  const engine::TypeInfo& t = p->Type();
  const engine::HandlerInfo* next = t.FindHandler("ClickNext");
  const engine::HandlerInfo* yesNo = t.FindHandler("YesNoClick");
  ASSERT_TRUE(next && yesNo);
  EXPECT_FALSE(next->takesInt);
  EXPECT_TRUE(yesNo->takesInt);
  // Both handlers are invoked with the same signature; ClickNext takes no parameter, so the 0 goes
  // nowhere.
  next->invoke(*p, 0);
  yesNo->invoke(*p, 1);
  EXPECT_EQ(p->clicks, 1);
  EXPECT_EQ(p->lastArg, 1);
  EXPECT_EQ(t.FindHandler("Clicknext"), nullptr);
}

TEST(Names, ClassWideFieldsAreRegisteredAsClassDotField) {
  Engine e;
  const engine::StaticInfo* s = engine::TypeRegistry::FindStatic("Panel.Levelfail");
  ASSERT_NE(s, nullptr);
  // Written through the class and read through the registry, so both have to reach the same
  // storage; the parse of 0.25 below checks the other direction.
  Panel::Levelfail = 1;
  EXPECT_EQ(s->print(), "1");
  EXPECT_EQ(engine::TypeRegistry::FindStatic("Panel.IsNextLevelButtonClick")->print(), "false");
  EXPECT_EQ(engine::TypeRegistry::FindStatic("Panel.BgMusicVal")->print(), "1");
  EXPECT_TRUE(engine::TypeRegistry::FindStatic("Panel.BgMusicVal")->parse("0.25"));
  EXPECT_FLOAT_EQ(Panel::BgMusicVal, 0.25f);
  // Compares addresses: the registry and an instance must share one TypeInfo, even for a Panel
  // that belongs to no object.
  EXPECT_EQ(engine::TypeRegistry::Find("Panel"), &Panel().Type());
}

TEST(Names, ComponentsAreFoundByClassName) {
  Engine e;
  GameObject* g = e.CreateObject("Canvas");
  g->AddComponent<Panel>();
  EXPECT_NE(g->GetComponentByName("Panel"), nullptr);
  // The test added just a Panel, so the Transform must have come with the object.
  EXPECT_NE(g->GetComponentByName("Transform"), nullptr);
  EXPECT_EQ(g->GetComponentByName("Nothing"), nullptr);
}

}  // namespace

namespace {

// Has no ENGINE_COMPONENT and no field list of its own, so sharedCount gets its name through the
// list in DerivedPanel.
class BasePanel : public engine::Component {
 public:
  int sharedCount = 4;
};

class DerivedPanel : public BasePanel {
  ENGINE_COMPONENT(DerivedPanel)
 public:
  bool own = true;
  ENGINE_FIELDS(sharedCount, own)
};

TEST(Names, FieldsInheritedFromABaseClassAreNamedToo) {
  Engine e;
  auto* p = e.CreateObject("Panel")->AddComponent<DerivedPanel>();
  ASSERT_NE(p->Type().FindField("sharedCount"), nullptr);
  EXPECT_EQ(p->Type().FindField("sharedCount")->print(*p), "4");
  EXPECT_TRUE(p->Type().FindField("sharedCount")->parse(*p, "9"));
  EXPECT_EQ(p->sharedCount, 9);
}

}  // namespace
