#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace content {

// A short note at the foot of the screen each time an address is handed to
// the system, so that a tap on a link is seen to do something, and a clear one
// with the address when nothing could open it.
class LinkNotice : public engine::Component {
  ENGINE_COMPONENT(LinkNotice)
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<ui::Text> text;
  ENGINE_FIELDS(panel, text)

  static constexpr double kShownSeconds = 3.5;
  static constexpr double kFailureSeconds = 6;

  // What a handover of url is said to do: by the kind of address.
  static std::string OpeningNote(std::string_view url) {
    struct Kind {
      std::string_view prefix;
      const char* note;
    };
    constexpr Kind kKinds[] = {
        {"mailto:", "Opening your email app to share the game"},
        {"market:", "Opening the store page in your browser"},
        {"https://play.google.com/", "Opening the store page in your browser"},
    };
    for (const Kind& k : kKinds) {
      if (url.substr(0, k.prefix.size()) == k.prefix) return k.note;
    }
    return "Opening the page in your browser";
  }
  static std::string FailureNote(std::string_view url) {
    return "Could not open " + std::string(url) + "\nNo browser or app on this device answered.";
  }

  void Start() override {
    seen_ = engine::App::LastLink();
    panel->SetActive(false);
  }

  void Update() override {
    const engine::LinkHandover& link = engine::App::LastLink();
    if (link.serial != seen_.serial || link.failed != seen_.failed) {
      seen_ = link;
      text->text = link.failed ? FailureNote(link.url) : OpeningNote(link.url);
      left_ = link.failed ? kFailureSeconds : kShownSeconds;
      panel->SetActive(true);
    }
    if (left_ <= 0) return;
    left_ -= engine::Time::unscaledDeltaTime();  // paused or not, it goes
    if (left_ <= 0) panel->SetActive(false);
  }

 private:
  engine::LinkHandover seen_;
  double left_ = 0;
};

}  // namespace content
