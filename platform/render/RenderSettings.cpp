#include "platform/render/RenderSettings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RunStatic.h"

namespace render {
namespace {

// One holder for the whole process; the Engine of the run lists it among its
// systems so that every scene load resets the settings. It outlives every
// Engine, so an Engine never holds a dangling pointer to it, and an Engine that
// ends drops its list, so nothing needs taking out.
class SettingsHolder final : public engine::System {
 public:
  RenderSettings settings;

  void SceneUnloading() override { settings = RenderSettings{}; }

  // Lists the holder with e (once) and starts it from the defaults.
  void Install(engine::Engine& e) {
    e.RemoveSystem(this);
    e.AddSystem(this);
    settings = RenderSettings{};
    installedOn_ = &e;
  }
  bool InstalledOn(const engine::Engine& e) const { return installedOn_ == &e; }
  void Forget() { installedOn_ = nullptr; }

 private:
  const engine::Engine* installedOn_ = nullptr;
};

SettingsHolder& Holder() {
  static SettingsHolder holder;
  return holder;
}

// Engines reset the class-wide fields as they start and as they end. Starting
// is the moment to join the new Engine's systems: adding a system on first use
// instead could happen inside the Engine's own loop over its systems (a physics
// contact callback, the window's render pass) and invalidate that loop.
class InstallOnEngineStart final : public engine::RunStaticBase {
 public:
  void Reset() override {
    SettingsHolder& h = Holder();
    if (!engine::Engine::HasCurrent()) {
      h.Forget();
      return;
    }
    engine::Engine& e = engine::Engine::Current();
    if (h.InstalledOn(e)) {
      h.Forget();  // this Engine is ending
    } else {
      h.Install(e);  // this Engine is starting
    }
  }
};

InstallOnEngineStart installOnEngineStart;

}  // namespace

RenderSettings& RenderSettings::Current() {
  SettingsHolder& h = Holder();
  // Only when the start hook could not run (an Engine that resets its fields
  // before it becomes current).
  if (engine::Engine::HasCurrent() && !h.InstalledOn(engine::Engine::Current())) {
    h.Install(engine::Engine::Current());
  }
  return h.settings;
}

}  // namespace render
