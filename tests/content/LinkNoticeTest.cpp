// The note that a tapped link shows: what it opens, and a clear one with the
// address when nothing could open it, even when the opener fails later.
#include "content/art/LinkNotice.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace content {
namespace {

// An app whose opener is refused, or starts and then fails, as the test says.
class OpenerApp : public engine::TestApp {
 public:
  // The base class still receives the address, but its own answer is dropped: handOver alone
  // decides whether the opener seems to have started.
  bool OpenURL(const std::string& url) override {
    engine::TestApp::OpenURL(url);
    return handOver;
  }
  // The exchange hands the list over and leaves it empty, so a failure is reported to one caller,
  // once.
  std::vector<std::string> TakeFailedOpeners() override { return std::exchange(lateFailures, {}); }
  bool handOver = true;
  std::vector<std::string> lateFailures;
};

struct NoticeRun {
  NoticeRun() {
    engine::EngineOptions options;
    auto owned = std::make_unique<OpenerApp>();
    // The plain pointer is taken before ownership moves into the options and on to the engine. It
    // stays usable only while the run lives.
    app = owned.get();
    options.app = std::move(owned);
    run = std::make_unique<engine::Engine>(std::move(options));
    run->AddScene(0, "Menu", [this](engine::Engine& e) {
      engine::GameObject* holder = e.CreateObject("LinkNotice");
      auto* notice = holder->AddComponent<LinkNotice>();
      notice->panel = e.CreateObject("Panel", &holder->transform());
      // The text sits on the panel itself, so switching the panel off hides the words with it.
      notice->text = notice->panel->AddComponent<ui::Text>();
    });
    run->Begin();
    Frames(1);
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) run->Step(dt);
  }
  // The notice is looked up on every call and dereferenced without a check, so the Menu scene must
  // be loaded first, as the constructor sees to.
  LinkNotice& notice() { return *engine::FindObjectOfType<LinkNotice>(); }
  bool shown() { return notice().panel->activeSelf(); }
  std::string text() { return notice().text->text; }

  OpenerApp* app = nullptr;
  std::unique_ptr<engine::Engine> run;
};

TEST(LinkNotice, SaysWhatEachKindOfAddressOpens) {
  struct Case {
    const char* url;
    const char* note;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=x", "Opening the store page in your browser"},
      {"market://details?id=x", "Opening the store page in your browser"},
      {"mailto:?subject=Trelvane", "Opening your email app to share the game"},
      {"https://example.org/", "Opening the page in your browser"},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkNotice::OpeningNote(c.url), c.note) << c.url;
}

TEST(LinkNotice, ShowsAShortNoteForEachHandoverThenGoes) {
  NoticeRun r;
  EXPECT_FALSE(r.shown());
  engine::App::OpenURL("market://details?id=x");
  r.Frames(1);
  EXPECT_TRUE(r.shown());
  EXPECT_EQ(r.text(), "Opening the store page in your browser");
  engine::Time::SetTimeScale(0);  // the note goes in real time, paused or not
  // At 60 frames a second, a note of 3 seconds would take 180 frames; the two extra cover the
  // cast's rounding down and the frame on which the note ends.
  r.Frames(static_cast<int>(LinkNotice::kShownSeconds * 60) + 2);
  EXPECT_FALSE(r.shown());
}

TEST(LinkNotice, NamesTheAddressWhenNothingCouldOpenIt) {
  struct Case {
    const char* name;
    bool refused;  // else: started, then failed
  };
  // A refusal is known at once from the value OpenURL returns. A late failure only comes to light
  // through TakeFailedOpeners, after the opening note is already up.
  for (const Case& c : {Case{"Refused", true}, Case{"FailedLater", false}}) {
    SCOPED_TRACE(c.name);
    NoticeRun r;
    const std::string url = "https://play.google.com/store/apps/details?id=x";
    // This has to be set before OpenURL, which reads it to give its answer.
    r.app->handOver = !c.refused;
    engine::App::OpenURL(url);
    r.Frames(1);
    if (!c.refused) {
      EXPECT_EQ(r.text(), "Opening the store page in your browser");
      // The failure arrives after the opening note was seen, so the notice must replace a note
      // that is still showing.
      r.app->lateFailures.push_back(url);
      r.Frames(1);
    }
    EXPECT_TRUE(r.shown());
    EXPECT_EQ(r.text(), LinkNotice::FailureNote(url));
    EXPECT_NE(r.text().find(url), std::string::npos);
    const auto& lines = r.run->log().lines();
    // Searching backwards from position 0 can only match at the start of a line, so this counts
    // lines by their prefix. Exactly one means the failure is logged once and not again on later
    // frames.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                              return l.rfind("Could not open the address " + url, 0) == 0;
                            }),
              1);
  }
}

}  // namespace
}  // namespace content
