/*
 * Builds the level's dialogs and notices, hidden, and leaves it to others to show them. Apart from
 * the paint overlay and the toast, each takes the same path: an inactive object under the canvas,
 * Dialog to make it a dimmed screen with a card, Ribbon for the title, then the card's own content
 * and buttons. A button acts through a listener, which names its handler as text, through a panel
 * switch that shows or hides an object, or both. Since handlers are named as text, renaming one in
 * a game class means changing the string here too.
 */
#include "content/level/hud/HudPanels.h"

#include "content/level/hud/AutoHide.h"
#include "content/level/hud/HudMakers.h"
#include "content/level/hud/HudStyle.h"
#include "content/level/hud/ReportButton.h"
#include "game/ads/CompleteGameOverAd.h"

namespace content::level::hud {
namespace {

// Wide enough for three card buttons between the insets: 680 - 2 * 36 = 608, and 3 * 196 = 588
// leaves a gap of 10 on each side of the middle one.
constexpr Vec2 kSmallCard{680, 430};
// The pause card: its buttons, the steering modes, and REPORT A PROBLEM at its foot.
constexpr Vec2 kBigCard{740, 560};
constexpr float kInset = 36;  // of a card's bottom buttons from its sides and bottom
constexpr Vec2 kCardButton{196, 92};
constexpr int kCardFont = 28;
constexpr int kMessageFont = 26;
// The empty tank fails the level this long after the stop zone.
constexpr float kOutOfFuelSeconds = 3.0f;

// The y is counted from the card's top edge, so it is negative. The box is 80 high, which the
// callers fill with one or two lines.
ui::Text* Message(engine::Engine& e, engine::GameObject* card, std::string text, float y) {
  return Line(e, "Message", card, std::move(text), kit::kTop, {0, y}, {620, 80}, kMessageFont,
              palette::kTextSoft, false);
}

// A big icon at the top of a card, with an optional round badge at its lower right.
void Emblem(engine::Engine& e, engine::GameObject* card, const char* icon,
            const render::Color& color, float side, const char* badge = nullptr,
            const render::Color& badgeColor = palette::kGood) {
  // The top of the emblem is fixed, so a larger side grows downwards and the message has to start
  // lower. A side of 130 ends at -192 and goes with a message at -196; 150 ends at -212 and goes
  // with -222.
  engine::GameObject* box = Box(e, "Emblem", card, kit::kTop, {0, -62}, {side, side});
  Shape(e, "EmblemGlyph", box, icon, color);
  // Without a badge the emblem is the plain icon, and badgeColor is not used.
  if (!badge) return;
  // The badge hangs over the emblem's corner, 14 to the right and 4 below.
  engine::GameObject* b = Box(e, "EmblemBadge", box, kit::kBottomRight, {14, -4}, {50, 50});
  Shape(e, "EmblemBadgeFace", b, "circle", badgeColor);
  // The glyph goes on after the face so that it lies on top, and the inset of 11 leaves it 50 - 22
  // = 28 across.
  Shape(e, "EmblemBadgeGlyph", kit::Stretch(kit::Object(e, "EmblemBadgeGlyphBox", b), 11), badge,
        palette::kText);
}

}  // namespace

PausePanel MakePausePanel(engine::Engine& e, engine::GameObject* canvas, game::gamemanag& gm,
                          game::PlayUI& ui) {
  // Filled in as the card is built and returned by value; it only points at objects that live
  // under the canvas.
  PausePanel p;
  p.panel = kit::Object(e, "PausePanel", canvas, false);
  engine::GameObject* card = Dialog(e, p.panel, kBigCard, -10);
  Ribbon(e, card, "PAUSED", palette::kSecondary, "pause");
  ui::Button* resume = Face(e, "ResumeButton", card, palette::kGood, "RESUME", 40, "play",
                            kit::kTop, {0, -66}, {520, 100});
  resume->AddListener(ui, "OnResumeClick");
  // Escape and Start resume, as they paused; the focus starts here too.
  resume->role = ui::ButtonRole::Back;
  // The settings, from the card's top right corner.
  p.settingsButton = kit::RoundButton(e, "PauseSettingsButton", card, palette::kSecondary, "gear");
  // This button gets no listener here. It is handed back in the result so that the caller can bind
  // it to the settings screen.
  kit::Pin(&p.settingsButton->gameObject(), kit::kTopRight, {-18, -16}, {72, 72});
  p.settingsButton->image()->sprite = ui::Sprite::FromShape("PauseSettingsFace", "circle");
  // One line of a button table, used for both rows below. The target is held as a plain component,
  // so that one row can mix handlers of gm and ui.
  struct Row {
    const char* name;
    const char* caption;
    const char* icon;
    engine::Component* target;
    const char* handler;
  };
  const Row row[] = {{"PauseRestartButton", "RESTART", "restart", &ui, "onrply"},
                     {"PauseGarageButton", "GARAGE", "truck", &gm, "BackToGArage"},
                     {"PauseHomeButton", "HOME", "home", &ui, "onHomeBtnClick"}};
  // The factor i - 1 puts the buttons at -204, 0 and 204 around the card's middle. They are 196
  // wide, which leaves 8 between neighbours.
  for (int i = 0; i < 3; ++i) {
    Face(e, row[i].name, card, palette::kSecondary, row[i].caption, 26, row[i].icon, kit::kTop,
         {(i - 1) * 204.0f, -186}, kCardButton)
        ->AddListener(*row[i].target, row[i].handler);
  }
  Line(e, "SteeringTitle", card, "STEERING", kit::kTop, {0, -294}, {600, 30}, 22,
       palette::kTextSoft);
  // The three modes set directly, in vehicle::SteeringMode order; the truck's mode is framed.
  const Row modes[] = {{"WheelModeButton", "WHEEL", "steering-wheel", &gm, "steeringcontrol"},
                       {"TiltModeButton", "TILT", "tilt", &gm, "steringcontrol2"},
                       {"ArrowsModeButton", "ARROWS", "arrow-right", &gm, "steeringcontrol3"}};
  // The index is also the steering mode, since the marks are later switched by their position in
  // the list. Reordering the table alone would frame the wrong button.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* slot = Box(e, std::string(modes[i].caption) + "Slot", card, kit::kTop,
                                   {(i - 1) * 204.0f, -334}, kCardButton);
    // The mark is made before the button so that it lies behind it, and the inset of -5 lets it
    // stick out by 5 all round as a frame. It starts hidden; HudView turns on the one for the
    // truck's mode.
    engine::GameObject* mark = kit::Stretch(kit::Object(e, "ModeMark", slot, false), -5);
    Shape(e, "ModeMarkFrame", mark, "rounded", palette::kGold);
    p.modeMarks.emplace_back(mark);
    ui::Button* b =
        kit::FaceButton(e, modes[i].name, slot, kTile, modes[i].caption, 24, modes[i].icon);
    kit::Stretch(&b->gameObject());
    b->AddListener(*modes[i].target, modes[i].handler);
  }
  MakeReportButton(e, p.panel, card);
  return p;
}

engine::GameObject* MakeFailPanel(engine::Engine& e, engine::GameObject* canvas,
                                  game::gamemanag& gm, game::PlayUI& ui) {
  // Hidden until the level fails. HOME goes to ui but GARAGE to gm, as on the pause card.
  engine::GameObject* panel = kit::Object(e, "LevelFailPanel", canvas, false);
  engine::GameObject* card = Dialog(e, panel, kSmallCard);
  panel->AddComponent<game::CompleteGameOverAd>();
  Ribbon(e, card, "LEVEL FAILED", palette::kDanger, "close");
  Emblem(e, card, "truck", palette::kTextSoft, 130, "close", palette::kDanger);
  Message(e, card, "The delivery didn't make it this time.\nLoad up and try again!", -196);
  Face(e, "FailHomeButton", card, palette::kSecondary, "HOME", kCardFont, "home", kit::kBottomLeft,
       {kInset, kInset}, kCardButton)
      ->AddListener(ui, "onHomeBtnClick");
  Face(e, "FailGarageButton", card, palette::kSecondary, "GARAGE", kCardFont, "truck", kit::kBottom,
       {0, kInset}, kCardButton)
      ->AddListener(gm, "BackToGArage");
  // The right-hand button is pinned by its own corner, so its x offset is negative while the left
  // one's is positive.
  ui::Button* retry = Face(e, "FailReplayButton", card, palette::kAction, "RETRY", kCardFont,
                           "restart", kit::kBottomRight, {-kInset, kInset}, kCardButton);
  retry->AddListener(ui, "onrply");
  retry->role = ui::ButtonRole::Main;
  return panel;
}

engine::GameObject* MakeRevivePanel(engine::Engine& e, engine::GameObject* canvas,
                                    game::RewardedVideo*& reward) {
  engine::GameObject* panel = kit::Object(e, "RevivePanel", canvas, false);
  engine::GameObject* card = Dialog(e, panel, kSmallCard);
  // Created before the buttons, because their listeners bind to it, and handed to the caller
  // through the reference parameter.
  reward = panel->AddComponent<game::RewardedVideo>();
  // Despite the field's name, this is the offer's own panel and not the one from MakeFailPanel.
  reward->LvlFailPanel = panel;  // accepting takes the offer away
  Ribbon(e, card, "SECOND CHANCE", palette::kPurple, "heart");
  Emblem(e, card, "video", palette::kPurple, 130, "play", palette::kGood);
  Message(e, card, "Watch a short video and carry on\nfrom your last checkpoint.", -196);
  ui::Button* decline = Face(e, "ReviveDeclineButton", card, palette::kSecondary, "NO THANKS", 26,
                             "", kit::kBottomLeft, {kInset, kInset}, {240, 92});
  // Declining does two things: it calls LvlFailed on the reward and, by the switch below, hides
  // the offer. The accept button has no switch, as its hiding goes through LvlFailPanel.
  decline->AddListener(*reward, "LvlFailed");
  decline->role = ui::ButtonRole::Back;
  kit::BindPanelSwitch(*decline, *panel, false);
  ui::Button* accept = Face(e, "ReviveAcceptButton", card, palette::kGood, "REVIVE", 36, "video",
                            kit::kBottomRight, {-kInset, kInset}, {330, 100});
  accept->AddListener(*reward, "ShowRewardedAd1");
  accept->role = ui::ButtonRole::Main;
  return panel;
}

// This card has no button, so the player can only wait. The seconds given to the bar set nothing
// but the bar: if the delay before the failure changes, kOutOfFuelSeconds has to change with it,
// or the bar ends early or late.
engine::GameObject* MakeOutOfFuelPanel(engine::Engine& e, engine::GameObject* canvas) {
  engine::GameObject* panel = kit::Object(e, "PetrolFinished", canvas, false);
  engine::GameObject* card = Dialog(e, panel, kSmallCard);
  Ribbon(e, card, "OUT OF FUEL", palette::kDanger, "fuel");
  Emblem(e, card, "fuel", palette::kDanger, 140);
  Message(e, card, "The tank ran dry before the next station.\nRefuel on the way next time!", -214);
  // The failed panel follows on the game clock; the bar runs out as it comes.
  kit::ProgressBar(e, card, kit::kBottom, {0, 48}, {520, 30}, kOutOfFuelSeconds);
  return panel;
}

engine::GameObject* MakeRefuelledPanel(engine::Engine& e, engine::GameObject* canvas,
                                       engine::GameObject& controls) {
  engine::GameObject* panel = kit::Object(e, "PetrolFilledPanel", canvas, false);
  engine::GameObject* card = Dialog(e, panel, {640, 400}, 0, palette::kCardSoft);
  Ribbon(e, card, "TANK FULL", palette::kGood, "fuel");
  Emblem(e, card, "fuel", palette::kGood, 130, "check", palette::kGood);
  Message(e, card, "Refuelled! Your tank is full again.", -200);
  ui::Button* drive = Face(e, "DriveOnButton", card, palette::kAction, "DRIVE ON", 40,
                           "chevron-right", kit::kBottom, {0, kInset}, {380, 100});
  // One press works two switches: the driving controls come on and this panel goes off. Without
  // the first the player would be back on the road with nothing to steer by.
  kit::BindPanelSwitch(*drive, controls, true);
  drive->role = ui::ButtonRole::Main;
  kit::BindPanelSwitch(*drive, *panel, false);
  return panel;
}

engine::GameObject* MakeDeliveredImage(engine::Engine& e, engine::GameObject* canvas,
                                       game::gamemanag& gm) {
  // An ordinary panel object in spite of its name; Dialog gives it the dimming image and the card.
  engine::GameObject* image = kit::Object(e, "LevelCompleteImage", canvas, false);
  engine::GameObject* card = Dialog(e, image, {640, 420}, 0, palette::kCardSoft);
  Ribbon(e, card, "DELIVERED!", palette::kGood, "flag");
  Emblem(e, card, "trophy", palette::kGold, 150);
  Message(e, card, "The cargo arrived safe and sound.", -222);
  ui::Button* claim = Face(e, "LevelCompleteButton", card, palette::kGood, "COLLECT REWARD", 34,
                           "coin", kit::kBottom, {0, kInset}, {460, 100});
  claim->AddListener(gm, "lvlCompBtn");
  claim->role = ui::ButtonRole::Main;
  // The notice hides itself here, while what follows the claim is left to lvlCompBtn.
  kit::BindPanelSwitch(*claim, *image, false);
  return image;
}

engine::GameObject* MakeCompletePanel(engine::Engine& e, engine::GameObject* canvas,
                                      game::gamemanag& gm, game::PlayUI& ui) {
  engine::GameObject* panel = kit::Object(e, "LevelCompletePanel", canvas, false);
  engine::GameObject* card = Dialog(e, panel, kBigCard, -10);
  panel->AddComponent<game::CompleteGameOverAd>();
  Ribbon(e, card, "LEVEL COMPLETE", palette::kAction, "trophy");
  struct Star {
    float x, y, side;
  };
  // The side stars reach from 82 to 178 off the middle and the large one to 62, so 20 stays free
  // between them. The large one ends lowest, at -188, just above the reward label at -200.
  constexpr Star kStars[] = {{-130, -86, 96}, {0, -64, 124}, {130, -86, 96}};
  for (const Star& s : kStars)
    Shape(e, "Star", Box(e, "StarBox", card, kit::kTop, {s.x, s.y}, {s.side, s.side}), "star",
          palette::kGold);
  Line(e, "RewardLabel", card, "REWARD", kit::kTop, {0, -200}, {400, 30}, 22, palette::kTextSoft);
  // A plate 420 wide: the coin takes 10 to 70 from its left end and the amount 76 to 396, so even
  // a long number stays clear of the coin as long as it fits its box.
  engine::GameObject* reward = Box(e, "Reward", card, kit::kTop, {0, -234}, {420, 76});
  Shape(e, "RewardPlate", reward, "capsule", palette::kTrack);
  Shape(e, "Coin", Box(e, "CoinBox", reward, kit::kLeft, {10, 0}, {60, 60}), "coin",
        palette::kGold);
  // Starts empty and is handed to gm, which owns the amount shown. This maker has to run before
  // anything writes to scoretxt.
  gm.scoretxt = Line(e, "RewardText", reward, "", kit::kRight, {-24, 0}, {320, 70}, 44,
                     palette::kGold, true, ui::TextAnchor::MiddleCenter);
  // HOME and REPLAY use other handlers here than on the fail card: HomeBtn on gm and
  // OnLevelCompleteReplay on ui.
  Face(e, "CompleteHomeButton", card, palette::kSecondary, "HOME", kCardFont, "home",
       kit::kBottomLeft, {kInset, kInset}, {180, 96})
      ->AddListener(gm, "HomeBtn");
  // Starts 20 after HOME, which ends at 36 + 180 = 216, and itself ends at 416. NEXT begins at 740
  // - 36 - 250 = 454.
  Face(e, "CompleteReplayButton", card, palette::kSecondary, "REPLAY", kCardFont, "restart",
       kit::kBottomLeft, {kInset + 200, kInset}, {180, 96})
      ->AddListener(ui, "OnLevelCompleteReplay");
  ui::Button* next = Face(e, "NextButton", card, palette::kAction, "NEXT", 40, "chevron-right",
                          kit::kBottomRight, {-kInset, kInset}, {250, 96});
  next->AddListener(ui, "onNextBtnClick");
  next->role = ui::ButtonRole::Main;
  return panel;
}

engine::GameObject* MakeLessCashPanel(engine::Engine& e, engine::GameObject* canvas,
                                      game::RewardedVideoCoins& coins) {
  // The coins component comes from the caller, unlike the revive offer, which makes its own. The
  // 100 in the message and on the button is only text, so both have to be kept equal to what the
  // video really pays.
  engine::GameObject* panel = kit::Object(e, "LessCashPanel", canvas, false);
  engine::GameObject* card = Dialog(e, panel, {660, 410});
  Ribbon(e, card, "NOT ENOUGH COINS", palette::kAction, "coin");
  Emblem(e, card, "coin", palette::kGold, 110);
  Message(e, card, "Deliver cargo to earn coins,\nor watch a short video for 100 coins.", -184);
  Face(e, "LessCashVideoButton", card, palette::kPurple, "+100", 34, "video", kit::kBottomLeft,
       {kInset + 4, kInset}, {270, 92})
      ->AddListener(coins, "ShowRewardedAd1");
  ui::Button* ok = Face(e, "LessCashOkButton", card, palette::kGood, "OK", 36, "",
                        kit::kBottomRight, {-kInset - 4, kInset}, {270, 92});
  ok->role = ui::ButtonRole::Back;
  // Only OK closes the panel from here; the video button just calls its handler.
  kit::BindPanelSwitch(*ok, *panel, false);
  return panel;
}

engine::GameObject* MakeDarkOverlay(engine::Engine& e, engine::GameObject* canvas) {
  // A bare dark screen without a card or ribbon, so it does not go through Dialog. It has neither
  // a button nor a timer, so whoever shows it also has to hide it.
  engine::GameObject* dark =
      kit::Panel(e, "DarkImage", canvas, {0.01f, 0.02f, 0.04f, 0.88f}, false);
  Shape(e, "PaintIcon", Box(e, "PaintIconBox", dark, kit::kCenter, {0, 80}, {150, 150}), "truck",
        palette::kPurple);
  Line(e, "PaintTitle", dark, "FRESH PAINT...", kit::kCenter, {0, -30}, {800, 64}, 52);
  Line(e, "PaintText", dark, "Your tanker is getting its new colours.", kit::kCenter, {0, -90},
       {800, 40}, 26, palette::kTextSoft, false);
  return dark;
}

engine::GameObject* MakeToast(engine::Engine& e, engine::GameObject* parent, std::string name,
                              std::string text, Vec2 anchor, Vec2 position, Vec2 size,
                              float seconds) {
  // Made hidden. Whoever shows it need not hide it again, as AutoHide does that after the given
  // seconds.
  engine::GameObject* toast = Box(e, std::move(name), parent, anchor, position, size, false);
  // Drawn first so that the text lies on it; being a Shape without raycast, it lets clicks
  // through.
  Shape(e, "ToastPlate", toast, "capsule", palette::kGood);
  kit::Caption(e, "ToastText", toast, std::move(text), 26);
  toast->AddComponent<AutoHide>()->seconds = seconds;
  return toast;
}

}  // namespace content::level::hud
