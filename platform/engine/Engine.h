#pragma once
// The component engine that the game's rules run on.
//
// Frame table: one call of Engine::Step(unscaledDt) does, in this order
//
//  | # | Step          | What happens                                                         |
//  |---|---------------|----------------------------------------------------------------------|
//  | 0 | Clock         | deltaTime = unscaledDt x timeScale, time += deltaTime; unscaled kept |
//  | 1 | Start pass    | Start() for every component due (enabled, active, not yet started);  |
//  |   |               | components activated during the pass start in the same pass          |
//  | 2 | Fixed steps   | the scaled time joins an accumulator; per whole 0.02 s in it, at most|
//  |   |               | 0.333 s a frame: FixedUpdate(), then each System's FixedStep (the    |
//  |   |               | physics step and its trigger and contact callbacks). None at scale 0 |
//  | 3 | Update        | Update() of started, enabled, active components                      |
//  | 4 | Timed calls   | Invoke()d methods whose time has come, in time order; they run while |
//  |   |               | their component is disabled or inactive, never after it is destroyed |
//  | 5 | Sequences     | each waiting sequence whose wait is over resumes, at most once       |
//  | 6 | LateUpdate    | LateUpdate() of started, enabled, active components                  |
//  | 7 | Render        | each System's Render (window backend only)                           |
//  | 8 | End of frame  | queued Destroy()s take effect, then a requested scene load applies   |
//
// Lifecycle rows:
//  | Awake     | once, when the object is first active in the hierarchy (built inactive: |
//  |           | when first activated); scene objects awake after the whole scene is built|
//  | OnEnable  | after Awake, and each time the component becomes enabled and active       |
//  | OnDisable | when an enabled component's object leaves the hierarchy's active set, the |
//  |           | component is disabled, or it is destroyed                                 |
//  | OnDestroy | once, when an awoken component is destroyed                               |
//  | Order     | within each phase, lower ENGINE_ORDER first, then creation order          |
//  | Sequences | stop for good when their object is deactivated or destroyed              |
//  | Refs      | read empty once their target is destroyed or its scene unloaded           |
//  | Instantiate | deep copy through the clone hook; Refs into the copied hierarchy are    |
//  |           | remapped to the copies                                                     |
//  | RunStatic | back to initial values when a new Engine starts                           |
//  | Scenes    | Load(name or index) applies at step 8; unknown ones are refused with a log |
//  |           | line; loading destroys every object not made persistent                  |
//  | Begin     | a run starts by opening build index 0                                      |
//  | Errors    | an exception thrown by a callback is logged with the class and step that  |
//  |           | threw it, and the frame goes on                                           |
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "App.h"
#include "Component.h"
#include "GameObject.h"
#include "Input.h"
#include "Log.h"
#include "Prefs.h"
#include "Scenes.h"
#include "Sequence.h"
#include "Time.h"
#include "Transform.h"

namespace engine {

// A platform part hooked into the frame: physics, rendering, audio.
class System {
 public:
  virtual ~System() = default;
  virtual void FixedStep(double /*dt*/) {}
  virtual void Render() {}
  // After the old scene's objects are gone, before the new scene is built.
  virtual void SceneUnloading() {}
};

struct EngineOptions {
  std::unique_ptr<PrefsStore> prefs;  // default: in memory
  std::unique_ptr<LogSink> log;       // default: in memory only
  std::unique_ptr<AppBackend> app;    // default: TestApp
  // Where the run's millisecond tick count starts (the window takes the
  // machine's; a replay the recorded one), so that it follows the frames only.
  std::uint32_t tickBase = 0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the current run; there is one at a time.
  static Engine& Current();
  static bool HasCurrent();

  void AddScene(int buildIndex, std::string name, std::function<void(Engine&)> build);
  const std::vector<SceneInfo>& scenes() const { return scenes_; }
  // Opens build index 0.
  void Begin();
  void Step(double unscaledDt);

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // An object that is never active itself: a template for Instantiate.
  GameObject* CreateTemplate(std::string name);
  GameObject* Instantiate(const GameObject& original);
  GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation);
  GameObject* Instantiate(const GameObject& original, Transform* parent);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  // Roots in scene order: persistent ones first.
  std::vector<GameObject*> Roots() const;
  // Every object in scene order (depth first); templates are not in scenes.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;
  // The root and every active object under it, depth first; nothing if the root is inactive.
  void ForEachObjectUnder(GameObject& root, const std::function<void(GameObject&)>& visit) const;
  std::size_t objectCount() const { return objects_.size(); }
  std::size_t componentCount() const;

  // Changes whenever an object or component comes or goes, an object moves in the
  // hierarchy, or what is active in it changes: what a walk of the scenes finds.
  uint64_t structureStamp() const { return structure_; }

  // The first of FindObjectsOfType, or nullptr.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    const std::vector<Component*>& all = Found(typeid(T), includeInactive, &Collect<T>);
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  }
  // Every live component of class T on the objects in scene order (only active objects
  // unless includeInactive). Kept from one call to the next while the scenes' structure
  // stands: the frame's many lookups would each walk thousands of objects.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    const std::vector<Component*>& all = Found(typeid(T), includeInactive, &Collect<T>);
    std::vector<T*> out;
    out.reserve(all.size());
    for (Component* c : all) out.push_back(static_cast<T*>(c));
    return out;
  }

  // Scenes.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  const std::string& activeSceneName() const { return activeScene_.name; }
  int activeSceneIndex() const { return activeScene_.buildIndex; }
  bool loadPending() const { return pendingLoad_.has_value(); }

  // Clock.
  double time() const { return time_; }
  double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double fixedDeltaTime() const { return fixedDeltaTime_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale);
  long frameCount() const { return frameCount_; }
  // The run's millisecond tick count: its base, then the real time of its frames.
  std::uint32_t tickCount() const;
  std::uint32_t tickBase() const { return tickBase_; }
  static constexpr double kMaxCatchUp = 0.333;

  // Runs at the start of every frame of every run, after the clock has moved:
  // where what other threads have finished becomes the game's to see, at a
  // point the frames alone decide. Adding the same hook twice adds it once.
  static void AddFrameStartHook(void (*hook)());

  // Services.
  PrefsStore& prefs() { return *prefs_; }
  LogSink& log() { return *log_; }
  AppBackend& app() { return *app_; }
  InputState& input() { return input_; }
  // Systems may be added or removed from inside any callback, systems' own included.
  void AddSystem(System* system) { systems_.push_back(system); }
  void RemoveSystem(System* system);

  // Timed calls and sequences (Component's Invoke and StartSequence come here).
  void ScheduleCall(Component& owner, std::function<void()> call, double seconds);
  void CancelCalls(Component& owner);
  void StartSequence(Component& owner, Sequence sequence);
  void StopSequences(Component& owner);
  std::size_t pendingCallCount() const { return calls_.size(); }
  std::size_t sequenceCount() const { return sequences_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct Entry {
    Component* component;
    std::shared_ptr<Handle> handle;
    int typeOrder;
    uint64_t creation;
    bool live() const { return handle->target != nullptr; }
    bool operator<(const Entry& o) const {
      return typeOrder != o.typeOrder ? typeOrder < o.typeOrder : creation < o.creation;
    }
  };
  static Entry EntryOf(Component& c);
  struct Call {
    double due;
    uint64_t order;
    uint32_t generation;
    Entry owner;
    std::function<void()> run;
    bool operator>(const Call& o) const { return due != o.due ? due > o.due : order > o.order; }
  };
  struct RunningSequence {
    Sequence::Handle coroutine;
    Entry owner;
    bool running = false;
    bool stopped = false;
  };

  template <class T>
  static void Collect(const Engine& e, bool includeInactive, std::vector<Component*>& out) {
    e.ForEachObject(
        [&](GameObject& g) {
          for (T* t : g.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
  }
  using Collector = void (*)(const Engine&, bool, std::vector<Component*>&);
  const std::vector<Component*>& Found(std::type_index type, bool includeInactive,
                                       Collector collect) const;
  void Restructured() { ++structure_; }
  static void Walk(std::vector<GameObject*>& stack, const std::function<void(GameObject&)>& visit,
                   bool includeInactive);

  void RunStartPass();
  void RunFixedSteps();
  void RunPhase(std::vector<Entry>& list, void (Component::*step)(), const char* name);
  void RunCalls();
  void RunSequences();
  void EndOfFrame();
  void ApplySceneLoad(const SceneInfo& scene);
  void MergePending();
  void ForEachSystem(const std::function<void(System&)>& call);
  static std::vector<void (*)()>& FrameStartHooks();

  // Lifecycle.
  void OnAttached(Component& c);
  void Activate(GameObject& root);
  void Deactivated(GameObject& root);
  void AwakeAndEnable(Component& c);
  void Enabled(Component& c);
  void Disabled(Component& c);
  void SetActive(GameObject& g, bool on);
  void ComputeHierarchy(GameObject& g, std::vector<GameObject*>& changed);
  void Reparented(GameObject& g);
  void RecomputeSubtree(GameObject& g, bool& anyOn, bool& anyOff);
  void KillObject(GameObject& g);
  void KillComponent(Component& c, bool runCallbacks);
  void FinishSequence(RunningSequence& s);
  void AfterResume(RunningSequence& s);
  void QueueStart(Component& c);
  void RemoveRoot(GameObject& g);
  void KillAll(bool persistentToo);
  template <class F>
  void Guard(Component& c, const char* step, F&& f);
  GameObject* Clone(const GameObject& original, Transform* parent,
                    std::vector<std::pair<Object*, Object*>>& map);

  // The log outlives the store, which may report a failed write to it.
  std::unique_ptr<LogSink> log_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<AppBackend> app_;
  InputState input_;
  std::vector<System*> systems_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<GameObject*> persistentRoots_;
  std::vector<GameObject*> sceneRoots_;
  std::vector<Entry> fixedList_, updateList_, lateList_, pendingPhase_, startQueue_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<GameObject*> withDeadComponents_;  // their dead components leave at the frame's end
  std::vector<GameObject*> templates_;
  std::vector<Call> calls_;  // a min-heap on (due, order)
  uint64_t nextCallOrder_ = 1;
  std::vector<std::unique_ptr<RunningSequence>> sequences_;
  bool deadEntries_ = false;
  uint64_t structure_ = 1;
  struct Finding {
    uint64_t stamp = 0;
    std::vector<Component*> components;
  };
  mutable std::unordered_map<std::type_index, Finding> found_[2];  // active only, all

  std::vector<SceneInfo> scenes_;
  SceneInfo activeScene_;
  std::optional<SceneInfo> pendingLoad_;
  int lifecycleHold_ = 0;  // while > 0 (a scene being built, a copy being made) nothing awakes

  double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
  double fixedDeltaTime_ = 0.02, accumulator_ = 0, timeScale_ = 1;
  bool inFixedStep_ = false;
  long frameCount_ = 0;
  std::uint32_t tickBase_ = 0;
  uint64_t nextOrder_ = 1;

  static Engine* current_;
};

// The current run's object operations, for game code.
GameObject* NewObject(std::string name, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation);
GameObject* Instantiate(const GameObject& original, Transform* parent);
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
