// The desktop's Android bridge: the intent class, the current activity, the
// record of calls, and what a send intent opens.
#include <gtest/gtest.h>

#include <functional>

#include "platform/android/DesktopActivity.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/Engine.h"

namespace android {
namespace {

using Lines = std::vector<std::string>;

struct Session {
  engine::Engine engine;
  // The cast holds as long as a default-built Engine runs on a TestApp, whose openedUrls the tests
  // read.
  engine::TestApp& app() { return static_cast<engine::TestApp&>(engine.app()); }
};

// Gives a new intent with action, type and extras to the current activity.
void Send(std::string_view action, std::string_view type, const Lines& extras) {
  JavaObject intent(kIntentClass);
  intent.Call("setAction", action);
  intent.Call("setType", type);
  // Extras are a flat list of key, value, key, value. Testing i + 1 skips a key left without a
  // value, so three entries send one pair, and it avoids the unsigned wrap that size() - 1 would
  // give on an empty list.
  for (std::size_t i = 0; i + 1 < extras.size(); i += 2)
    intent.Call("putExtra", extras[i], extras[i + 1]);
  JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity").Call("startActivity", intent);
}

TEST(AndroidBridge, IntentClassGivesAndroidsConstants) {
  Session run;
  JavaClass intent(kIntentClass);
  EXPECT_EQ(intent.GetStatic<std::string>("ACTION_SEND"), "android.intent.action.SEND");
  EXPECT_EQ(intent.GetStatic<std::string>("EXTRA_SUBJECT"), "android.intent.extra.SUBJECT");
  EXPECT_EQ(intent.GetStatic<std::string>("EXTRA_TEXT"), "android.intent.extra.TEXT");
}

TEST(AndroidBridge, EveryCallIsRecordedInOrder) {
  Session run;
  JavaClass intentClass(kIntentClass);
  JavaObject intent(kIntentClass);
  const JavaObject same = intent.Call<JavaObject>("setType", "text/plain");
  EXPECT_EQ(same.instance(), intent.instance()) << "setters give the intent back";
  JavaObject activity = JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity");
  activity.Call("startActivity", intent);
  // Compared line by line, so an extra or missing entry fails. Objects take serials in order of
  // creation, the intent #1 and the activity #2, while class lookups and static reads carry none.
  EXPECT_EQ(Bridge::Transcript(),
            (Lines{
                "FindClass android.content.Intent",
                "New android.content.Intent#1",
                "Call android.content.Intent#1.setType(text/plain)",
                "FindClass org.trelvane.engine.TrelvanePlayer",
                "GetStatic org.trelvane.engine.TrelvanePlayer.currentActivity",
                "Call android.app.Activity#2.startActivity(android.content.Intent#1)",
            }));
}

TEST(AndroidBridge, TheRecordAndTheSerialsStartAgainWithEachRun) {
  {
    // The scope ends the first run before the second starts; the intent made here uses up serial
    // 1, which the next run must hand out again.
    Session first;
    JavaObject intent(kIntentClass);
  }
  Session second;
  EXPECT_TRUE(Bridge::Calls().empty());
  EXPECT_EQ(JavaObject(kIntentClass).Name(), "android.content.Intent#1");
}

TEST(AndroidBridge, TheCurrentActivityIsOneObjectForTheRun) {
  Session run;
  JavaClass player(kPlayerClass);
  // Compares instances, so two lookups must yield the same object and not two equal ones.
  EXPECT_EQ(player.GetStatic<JavaObject>("currentActivity").instance(),
            player.GetStatic<JavaObject>("currentActivity").instance());
}

TEST(DesktopActivity, PlainTextSendOpensAMailtoAddressWithSubjectAndBodyEncoded) {
  Session run;
  // The values hold characters that would break the address if left raw: an & would start a new
  // field, and a newline becomes %0A. The accented letter is two bytes in UTF-8, each encoded by
  // itself as %C3%A9.
  Send(kActionSend, "text/plain",
       {std::string(kExtraSubject), "Trucks & cargo?", std::string(kExtraText),
        "Line one\nsee https://x.example/a?id=b.c_d~e 100% caf\xC3\xA9"});
  EXPECT_EQ(run.app().openedUrls,
            (Lines{"mailto:?subject=Trucks%20%26%20cargo%3F&body=Line%20one%0Asee%20https%3A%2F%2F"
                   "x.example%2Fa%3Fid%3Db.c_d~e%20100%25%20caf%C3%A9"}));
}

TEST(DesktopActivity, ALaterExtraUnderTheSameKeyReplacesTheEarlierOne) {
  Session run;
  Send(kActionSend, "text/plain",
       {std::string(kExtraText), "first", std::string(kExtraSubject), "S", std::string(kExtraText),
        "second"});
  // The text went in first and last, yet the subject leads the address: the field order is fixed,
  // not that of the extras, and "second" has replaced "first".
  EXPECT_EQ(run.app().openedUrls, (Lines{"mailto:?subject=S&body=second"}));
}

TEST(DesktopActivity, OtherIntentsOpenNothingAndSayWhy) {
  struct Case {
    std::string action, type;
  };
  // Each case breaks one condition and keeps the other: a send of the wrong type, then plain text
  // with the wrong action.
  const Case cases[] = {{std::string(kActionSend), "image/png"},
                        {"android.intent.action.VIEW", "text/plain"}};
  for (const Case& c : cases) {
    // A new run for each case, so the log starts empty and the intent named in the message is #1
    // both times.
    Session run;
    Send(c.action, c.type, {std::string(kExtraText), "hello"});
    EXPECT_TRUE(run.app().openedUrls.empty()) << c.action << " " << c.type;
    EXPECT_EQ(
        run.engine.log().lines(),
        (Lines{"startActivity: the desktop has no handler for android.content.Intent#1 (action \"" +
               c.action + "\", type \"" + c.type + "\")"}));
  }
}

TEST(PercentEncode, KeepsOnlyTheUnreservedCharacters) {
  EXPECT_EQ(PercentEncode("AZaz09-._~"), "AZaz09-._~");
  // Other characters become a percent sign and two uppercase hex digits, padded with a zero where
  // needed, as the tab's %09 shows.
  EXPECT_EQ(PercentEncode(" +/:=&?#%\"<>\t"), "%20%2B%2F%3A%3D%26%3F%23%25%22%3C%3E%09");
  EXPECT_EQ(PercentEncode(""), "");
}

TEST(AndroidBridge, FaultsThrowAMessageNamingWhatIsWrong) {
  struct Case {
    const char* what;
    // Stored as a function so that the faulty call runs later, inside the try block and with a
    // Session alive.
    std::function<void()> call;
    const char* message;
  };
  // The player class case uses braces because JavaObject(kPlayerClass); with parentheses would
  // declare a variable of that name instead of making an object.
  const Case cases[] = {
      {"unknown class", [] { JavaClass("android.net.Uri"); },
       "no Android class \"android.net.Uri\" on this bridge"},
      {"new of an unknown class", [] { JavaObject("android.net.Uri"); },
       "no Android class \"android.net.Uri\" on this bridge"},
      {"new of the player class", [] { JavaObject{kPlayerClass}; },
       "the Android class \"org.trelvane.engine.TrelvanePlayer\" cannot be constructed through the "
       "bridge"},
      {"unknown static", [] { JavaClass(kIntentClass).GetStatic<std::string>("ACTION_VIEW"); },
       "the Android class \"android.content.Intent\" has no static field \"ACTION_VIEW\" on this "
       "bridge"},
      {"static of the wrong kind",
       [] { JavaClass(kIntentClass).GetStatic<JavaObject>("EXTRA_TEXT"); },
       "android.content.Intent.EXTRA_TEXT holds android.intent.extra.TEXT, not the kind of value "
       "asked for"},
      {"unknown method", [] { JavaObject(kIntentClass).Call("setData", "x"); },
       "the Android class \"android.content.Intent\" has no method \"setData\" on this bridge"},
      {"too few arguments", [] { JavaObject(kIntentClass).Call("putExtra", "key"); },
       "android.content.Intent#1.putExtra takes (String, String), given 1 argument(s) that do not "
       "match"},
      {"an object for a text", [] { JavaObject(kIntentClass).Call("setType", JavaObject()); },
       "android.content.Intent#1.setType takes (String), given 1 argument(s) that do not match"},
      {"null object", [] { JavaObject().Call("setType", "text/plain"); },
       "method \"setType\" called on a null object"},
      {"activity given no intent",
       [] {
         JavaClass(kPlayerClass)
             .GetStatic<JavaObject>("currentActivity")
             .Call("startActivity", JavaObject());
       },
       "startActivity takes an android.content.Intent, given null"},
  };
  for (const Case& c : cases) {
    Session run;
    try {
      c.call();
      // Reached when the call did not throw; without it, a fault that passed silently would look
      // like a pass.
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const JavaException& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
    // The calls are recorded even when refused, so the record has to be written whether or not the
    // class, method or object turns out to exist.
    EXPECT_FALSE(Bridge::Calls().empty()) << c.what << ": a refused call is still recorded";
  }
}

}  // namespace
}  // namespace android
