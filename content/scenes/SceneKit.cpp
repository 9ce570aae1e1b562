#include "content/scenes/SceneKit.h"

#include "content/scenes/PanelSwitch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace content::kit {

engine::GameObject* Canvas(engine::Engine& e, std::string name) {
  engine::GameObject* g = e.CreateObject(std::move(name));
  g->AddComponent<ui::Canvas>();
  return g;
}

engine::GameObject* Object(engine::Engine& e, std::string name, engine::GameObject* parent,
                           bool active) {
  engine::GameObject* g = e.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
  g->SetActive(active);
  return g;
}

ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent) {
  engine::GameObject* g = Object(e, std::move(name), parent);
  g->AddComponent<ui::Image>();
  return g->AddComponent<ui::Button>();
}

ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent,
                   engine::Component& target, std::string_view handler, std::optional<int> arg) {
  ui::Button* b = Button(e, std::move(name), parent);
  b->AddListener(target, handler, arg);
  return b;
}

void BindPanelSwitch(ui::Button& button, engine::GameObject& panel, bool show) {
  auto* s = button.gameObject().AddComponent<PanelSwitch>();
  s->target = &panel;
  button.AddListener(*s, show ? "Show" : "Hide");
}

ui::Text* Label(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text) {
  auto* t = Object(e, std::move(name), parent)->AddComponent<ui::Text>();
  t->text = std::move(text);
  return t;
}

ui::Slider* Slider(engine::Engine& e, std::string name, engine::GameObject* parent, float value) {
  auto* s = Object(e, std::move(name), parent)->AddComponent<ui::Slider>();
  s->SetValue(value);
  return s;
}

audio::AudioSource* Music(engine::Engine& e, std::string name,
                          std::shared_ptr<audio::AudioMixer> mixer) {
  auto* s = e.CreateObject(std::move(name))->AddComponent<audio::AudioSource>();
  s->loop = true;
  if (mixer) {
    s->mixer = std::move(mixer);
    s->outputGroup = "Music";
  }
  return s;
}

}  // namespace content::kit
