#include "game/settings/SettingsApplier.h"

#include <cmath>

#include "game/menus/SceneManager.h"
#include "game/settings/ControlBindings.h"
#include "game/settings/Settings.h"
#include "game/state/SceneNames.h"
#include "platform/engine/DisplayOptions.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQuality.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {
namespace {

using settings::Get;
using settings::Id;
using settings::On;

float Share(Id id) {
  return static_cast<float>(Get(id)) / 100.0f;
}

}  // namespace

void SettingsApplier::Ensure(engine::Engine& e) {
  if (e.FindObjectOfType<SettingsApplier>(true)) return;
  e.CreateObject("Settings")->AddComponent<SettingsApplier>();
}

void SettingsApplier::Awake() {
  // Made persistent once awake: an object made persistent while a scene is being built is not
  // among the scene's roots that wake when the build ends, and would never run.
  gameObject().engine().DontDestroyOnLoad(&gameObject());
  settings::LoadBindings();
  Apply();
}

void SettingsApplier::Apply() {
  revision_ = settings::Revision();
  engine::DisplayOptions& d = engine::DisplayOptions::Current();
  d.frameCap = Get(Id::FrameCap);
  d.vsync = On(Id::Vsync);
  d.fullscreen = On(Id::Fullscreen);
  d.muteInBackground = On(Id::MuteInBackground);
  d.musicVolume = Share(Id::MusicVolume);
  d.effectsVolume = Share(Id::EffectsVolume);

  render::RenderQuality& q = render::RenderQuality::Current();
  q.renderScale = Share(Id::RenderScale);
  q.shadows = On(Id::Shadows);
  q.fog = On(Id::Fog);
  q.drawDistance = static_cast<float>(Get(Id::DrawDistance));
  q.weatherDensity = Share(Id::WeatherDensity);

  vehicle::FollowCamera::distanceScale = Share(Id::ChaseDistance);
  vehicle::FollowCamera::heightScale = Share(Id::ChaseHeight);
  vehicle::CameraShake::enabled = On(Id::CameraShake);
  vehicle::DriveInput::steerSensitivity = Share(Id::SteerSensitivity);
  vehicle::DriveInput::stickDeadZone = Share(Id::DeadZone);

  // The music: the saved volume is the main menu slider's and every scene's.
  const int music = Get(Id::MusicVolume);
  if (music != musicShown_) {
    musicShown_ = music;
    SceneManager::BgMusicVal = music / 100.0f;
    for (SceneManager* menu : gameObject().engine().FindObjectsOfType<SceneManager>())
      if (menu->volumeSlider) menu->volumeSlider->SetValue(music / 100.0f);
  }
}

void SettingsApplier::ApplyCameras() {
  engine::Engine& e = gameObject().engine();
  // The level's cameras take the player's field of view; the menus keep their framing.
  if (e.activeSceneName() != scenes::Testing) return;
  // Once for each level built and each change: the level makes all its cameras as it is built,
  // and looking them all up every frame costs the frame time a weak device has least of.
  if (camerasApplied_ && camerasRevision_ == revision_) return;
  camerasRevision_ = revision_;
  const auto fov = static_cast<float>(Get(Id::FieldOfView));
  const std::vector<render::Camera*> cameras = e.FindObjectsOfType<render::Camera>(true);
  for (render::Camera* c : cameras) c->fieldOfView = fov;
  camerasApplied_ = cameras.empty()
                        ? engine::Ref<engine::GameObject>()
                        : engine::Ref<engine::GameObject>(&cameras.front()->gameObject());
}

void SettingsApplier::Update() {
  if (settings::Revision() != revision_) Apply();
  // The main menu's slider moved: that is the music setting too.
  const int slider =
      static_cast<int>(std::lround(static_cast<float>(SceneManager::BgMusicVal) * 100));
  if (slider != musicShown_ && gameObject().engine().FindObjectOfType<SceneManager>()) {
    musicShown_ = slider;
    settings::Set(Id::MusicVolume, slider);
    revision_ = settings::Revision();
    engine::DisplayOptions::Current().musicVolume = slider / 100.0f;
  }
  ApplyCameras();
}

}  // namespace game
