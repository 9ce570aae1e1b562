#pragma once
// Small makers shared by the scene builders: plain objects carrying the widgets
// and sources the game's components need. Layout and art come with the scenes'
// content.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content::kit {

// A UI root with a Canvas.
engine::GameObject* Canvas(engine::Engine& e, std::string name);
// A plain object under parent, active or not.
engine::GameObject* Object(engine::Engine& e, std::string name, engine::GameObject* parent,
                           bool active = true);
// A button (with its Image) under parent, not yet bound.
ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent);
// A button under parent, bound to handler of target.
ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent,
                   engine::Component& target, std::string_view handler,
                   std::optional<int> arg = {});
// A button that shows (show = true) or hides panel, through a PanelSwitch on it.
void BindPanelSwitch(ui::Button& button, engine::GameObject& panel, bool show);
ui::Text* Label(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text);
ui::Slider* Slider(engine::Engine& e, std::string name, engine::GameObject* parent, float value);
// The scene's looping music, through the "Music" group of mixer when one is given.
audio::AudioSource* Music(engine::Engine& e, std::string name,
                          std::shared_ptr<audio::AudioMixer> mixer = {});

}  // namespace content::kit
