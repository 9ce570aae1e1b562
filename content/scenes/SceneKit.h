#pragma once
// Small makers shared by the scene builders: canvases, panels, buttons with
// captions and icons, labels, sliders, music sources. Every screen is laid out
// in reference pixels of a 720-pixel-high landscape screen that grows in width
// (1280 at 16:9, 1600 on a 20:9 phone), so edge-pinned widgets stay in reach.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The screens' colours come with the makers: every caller passes them.
#include "content/art/Palette.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content::kit {

using engine::Vec2;

// Anchor points of a parent's rectangle.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f},
    kCenter{0.5f, 0.5f}, kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A UI root with a Canvas that scales so that its whole 1280 x 720 layout shows on any screen.
engine::GameObject* Canvas(engine::Engine& e, std::string name, int sortingOrder = 0);
// A plain object under parent, active or not.
engine::GameObject* Object(engine::Engine& e, std::string name, engine::GameObject* parent,
                           bool active = true);
// Sets where g sits in its parent: a fixed size pinned at anchor (UiRect::Pin).
engine::GameObject* Pin(engine::GameObject* g, Vec2 anchor, Vec2 position, Vec2 size);
// Makes g cover its parent, less inset on every side.
engine::GameObject* Stretch(engine::GameObject* g, float inset = 0.0f);

// A rounded card (a plain Image) covering its parent; it takes clicks, so it
// shields what lies under it.
engine::GameObject* Panel(engine::Engine& e, std::string name, engine::GameObject* parent,
                          const render::Color& color, bool active = true);
// The painted landscape (art::LandscapeSprite) covering parent, a full-screen
// object, from its top to its bottom: wider screens see more of its sides,
// none sees it stretched. It lets clicks through.
ui::Image* Landscape(engine::Engine& e, std::string name, engine::GameObject* parent);
// A drawn icon (one of the window's shape names) covering its parent; clicks pass through.
ui::Image* Icon(engine::Engine& e, std::string name, engine::GameObject* parent, std::string shape,
                const render::Color& color);

// A button (with its Image) under parent, not yet bound.
ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent);
// A button under parent, bound to handler of target.
ui::Button* Button(engine::Engine& e, std::string name, engine::GameObject* parent,
                   engine::Component& target, std::string_view handler,
                   std::optional<int> arg = {});
// A raised button face of color with a caption and, when iconShape is given, an icon before it.
ui::Button* FaceButton(engine::Engine& e, std::string name, engine::GameObject* parent,
                       const render::Color& color, std::string caption, int fontSize = 30,
                       std::string iconShape = {});
// A round icon button: a plate of color with the icon on it.
ui::Button* RoundButton(engine::Engine& e, std::string name, engine::GameObject* parent,
                        const render::Color& color, std::string iconShape);
// A button that shows (show = true) or hides panel, through a PanelSwitch on it.
void BindPanelSwitch(ui::Button& button, engine::GameObject& panel, bool show);

ui::Text* Label(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text);
// A label covering its parent: centred, white, bold at that size.
ui::Text* Caption(engine::Engine& e, std::string name, engine::GameObject* parent, std::string text,
                  int fontSize, ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter,
                  bool bold = true);
ui::Slider* Slider(engine::Engine& e, std::string name, engine::GameObject* parent, float value);
// The coin counter pinned at the top right of parent: a capsule with the coin
// icon; returns its number text.
ui::Text* CoinCounter(engine::Engine& e, engine::GameObject* parent);

// A capsule bar under parent that fills over seconds of game clock once shown.
engine::GameObject* ProgressBar(engine::Engine& e, engine::GameObject* parent, Vec2 anchor,
                                Vec2 position, Vec2 size, float seconds);

// The scene's looping music, through the "Music" group of mixer when one is given.
audio::AudioSource* Music(engine::Engine& e, std::string name,
                          std::shared_ptr<audio::AudioMixer> mixer = {});
// A mixer exposing "Music" at the level the saved music switch asks for, for
// the scenes that only play music: silent while the player has switched it off.
std::shared_ptr<audio::AudioMixer> SceneMixer(std::string name);

}  // namespace content::kit
