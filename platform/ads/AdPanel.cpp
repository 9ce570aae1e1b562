/*
 * Builds the advert screen from UI objects and keeps it in step with the simulated network, which
 * owns the countdown. Update reads the time left from the network, and Close asks the network to
 * end the advert; the network then destroys the panel's object.
 */
#include "platform/ads/AdPanel.h"

#include <cmath>

#include "platform/ads/SimulatedNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace ads {
namespace {

engine::GameObject* Widget(const char* name, engine::GameObject& parent, ui::Vec2 anchor,
                           ui::Vec2 position, ui::Vec2 size) {
  engine::GameObject* g = engine::NewObject(name, &parent.transform());
  g->AddComponent<ui::UiRect>()->Pin(anchor, position, size);
  return g;
}

ui::Text* Label(engine::GameObject& g, std::string text, int size) {
  auto* t = g.AddComponent<ui::Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->color = render::Color::white;
  t->alignment = ui::TextAnchor::MiddleCenter;
  return t;
}

}  // namespace

AdPanel* AdPanel::Open(const AdUnit& ad) {
  engine::GameObject* root = engine::NewObject("AdPanel");
  engine::DontDestroyOnLoad(root);
  root->AddComponent<ui::Canvas>()->sortingOrder = kSortingOrder;
  root->AddComponent<ui::UiRect>()->Fill();
  // An opaque picture that takes every press, as a real advert's screen does.
  root->AddComponent<ui::Image>()->color = render::Color(0.08f, 0.08f, 0.1f, 1.0f);

  auto* panel = root->AddComponent<AdPanel>();
  Label(*Widget("Service", *root, {0.5f, 0.5f}, {0, 120}, {900, 80}),
        std::string(ServiceTitle(ad.service())) + " " + ad.kind(), 48);
  Label(*Widget("Unit", *root, {0.5f, 0.5f}, {0, 40}, {1100, 50}), "unit " + ad.unit(), 24);
  panel->countdownText = engine::Ref<ui::Text>(
      Label(*Widget("Countdown", *root, {0.5f, 0.5f}, {0, -60}, {400, 80}), "", 40));

  engine::GameObject* close = Widget("Close", *root, {1, 1}, {-30, -30}, {160, 60});
  close->AddComponent<ui::Image>()->color = render::Color(0.85f, 0.85f, 0.85f, 1.0f);
  close->AddComponent<ui::Button>()->AddListener(*panel, "Close");
  Label(*Widget("Label", *close, {0.5f, 0.5f}, {0, 0}, {160, 60}), "Close", 26)->color =
      render::Color::black;
  close->SetActive(false);
  panel->closeButton = engine::Ref<engine::GameObject>(close);
  // Run once here so that the text is filled in at once; the network sets its countdown before it
  // opens the panel.
  panel->Update();
  return panel;
}

void AdPanel::Update() {
  const double left = SimulatedNetwork::Get().countdown();
  // Rounded up, so 4.2 seconds left reads "5" and 0.3 still reads "1"; the text goes blank only at
  // zero.
  if (countdownText)
    countdownText->text = left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "";
  // Pump does not close an advert that has a panel, so at zero this button must appear for the
  // player to end it.
  if (closeButton && left <= 0 && !closeButton->activeSelf()) closeButton->SetActive(true);
}

void AdPanel::Close() {
  // The button appears only at zero, so a press makes the network report the advert as completed.
  SimulatedNetwork::Get().CloseShown();
}

// The network forgets its panel before it destroys one itself, so a panel it
// still knows is being torn down by someone else.
void AdPanel::OnDestroy() {
  SimulatedNetwork::Get().PanelGone(*this);
}

}  // namespace ads
