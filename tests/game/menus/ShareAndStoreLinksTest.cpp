// Sharing the game through the Android send action, and the store links.
#include <gtest/gtest.h>

#include "MenuHarness.h"
#include "game/menus/Share.h"
#include "game/menus/StoreLinks.h"
#include "platform/android/Bridge.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;
using testing_menus::MenuHarness;

// The tests expect this address in two places: as Share's default body, and as the page PromoLinkA
// opens before a test changes the identifier. The id at its end must therefore match the
// identifier the test app starts with.
constexpr char kOwnPage[] = "https://play.google.com/store/apps/details?id=org.trelvane.cargotruck";

struct Fixture {
  Share* share = nullptr;
  StoreLinks* links = nullptr;
  // h must stay the last member. Its constructor runs this lambda, which fills share and links
  // through this; if they were declared after h, their null initialisers would run later and wipe
  // both pointers.
  MenuHarness h{scenes::LevelScene, [this](engine::Engine& e) {
                  engine::GameObject* g = e.CreateObject("Menu");
                  share = g->AddComponent<Share>();
                  links = g->AddComponent<StoreLinks>();
                }};
};

TEST(Share, TheDefaultsAreTheNameAndTheBareStorePageAddress) {
  Share defaults;
  EXPECT_EQ(defaults.subject, "Trelvane");
  EXPECT_EQ(defaults.body, kOwnPage);
}

TEST(Share, ShareTextCallsTheBridgeInOrder) {
  Fixture f;
  f.share->shareText();
  // The transcript is compared whole, so an extra, missing or reordered call fails. The type and
  // both extras have to be on the intent before startActivity hands it over.
  EXPECT_EQ(android::Bridge::Transcript(),
            (Lines{
                "FindClass android.content.Intent",
                "New android.content.Intent#1",
                "GetStatic android.content.Intent.ACTION_SEND",
                "Call android.content.Intent#1.setAction(android.intent.action.SEND)",
                "Call android.content.Intent#1.setType(text/plain)",
                "GetStatic android.content.Intent.EXTRA_SUBJECT",
                "Call android.content.Intent#1.putExtra(android.intent.extra.SUBJECT, Trelvane)",
                "GetStatic android.content.Intent.EXTRA_TEXT",
                std::string("Call android.content.Intent#1.putExtra(android.intent.extra.TEXT, ") +
                    kOwnPage + ")",
                "FindClass org.trelvane.engine.TrelvanePlayer",
                "GetStatic org.trelvane.engine.TrelvanePlayer.currentActivity",
                "Call android.app.Activity#2.startActivity(android.content.Intent#1)",
            }));
  // Percent-encoding turns the address's own "?" into %3F and "=" into %3D, so they stay part of
  // the body and are not read as mailto syntax.
  EXPECT_EQ(f.h.app().openedUrls,
            (Lines{"mailto:?subject=Trelvane&body=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2F"
                   "details%3Fid%3Dorg.trelvane.cargotruck"}));
  EXPECT_TRUE(f.h.log().empty()) << "the outcome is not watched or logged";
}

TEST(Share, TheSceneMaySetItsOwnTexts) {
  Fixture f;
  f.share->subject = "Try this";
  f.share->body = "Deliver it & win";
  f.share->shareText();
  // The bare "&" between the fields separates subject from body, while the one in the text becomes
  // %26; left as it is, it would end the body after "Deliver it ". Spaces become %20.
  EXPECT_EQ(f.h.app().openedUrls,
            (Lines{"mailto:?subject=Try%20this&body=Deliver%20it%20%26%20win"}));
}

TEST(StoreLinks, EachPromotionButtonOpensTheRunningAppsOwnPage) {
  Fixture f;
  f.links->PromoLinkA();
  // The identifier is changed between presses to show that it is read at each press: the first
  // link keeps the old id, the next two carry the new one.
  f.h.app().identifier = "com.example.other_build2";
  f.links->PromoLinkB();
  f.links->PromoLinkC();
  const std::string other =
      "https://play.google.com/store/apps/details?id=com.example.other_build2";
  EXPECT_EQ(f.h.app().openedUrls, (Lines{kOwnPage, other, other}));
}

TEST(StoreLinks, AnotherIdentifierStillSharesTheFixedAddress) {
  Fixture f;
  f.h.app().identifier = "com.example.other";
  f.share->shareText();
  ASSERT_EQ(f.h.app().openedUrls.size(), 1u);
  // The search text holds %3D and not "=", because the address sits encoded inside the mailto
  // body.
  EXPECT_NE(f.h.app().openedUrls[0].find("id%3Dorg.trelvane.cargotruck"), std::string::npos);
}

TEST(StoreLinks, ThePrefixIsASettingOfTheRun) {
  Fixture f;
  // The identifier is appended directly to the prefix, so a replacement has to end in "id=" just
  // as this one does.
  StoreLinks::storePagePrefix = std::string("http://127.0.0.1:8080/store/apps/details?id=");
  f.links->PromoLinkA();
  EXPECT_EQ(f.h.app().openedUrls,
            (Lines{"http://127.0.0.1:8080/store/apps/details?id=org.trelvane.cargotruck"}));
}

TEST(StoreLinks, AnIdentifierThatIsNotAReverseDomainNameIsRefusedAndLogged) {
  // The texts include one without a dot, empty parts at the start, middle and end, and characters
  // outside the allowed set. In the last one the letter after \xA9 must not be a hex digit, or the
  // compiler would read it as part of the escape.
  for (const char* id :
       {"", "trucks", "org..trelvane", ".org.trelvane", "org.trelvane.", "org.trelvane&x=1",
        "org.trel vane", "org.trelvane/../x", "org.tr\xC3\xA9l"}) {
    // A new fixture for each identifier keeps openedUrls and the log down to the outcome of a
    // single press.
    Fixture f;
    f.h.app().identifier = id;
    f.links->PromoLinkA();
    EXPECT_TRUE(f.h.app().openedUrls.empty()) << id;
    EXPECT_EQ(f.h.log(),
              (Lines{std::string("Store link refused: the app identifier \"") + id +
                     "\" is not a reverse-domain name (letters, digits, dots, underscores)"}))
        << id;
  }
}

}  // namespace
}  // namespace game
