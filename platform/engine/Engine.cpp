/*
 * Runs the game one frame at a time and carries out the creation, waking, copying and destruction
 * of objects and their components. Step moves the clocks and then takes the components through
 * their phases; destruction that was queued and a requested scene load wait for the end of the
 * frame. Killed objects lie in a graveyard until then, so pointers held further up the call stack
 * can still be read. Lists of components hold entries that are checked for life before use,
 * because callbacks may destroy anything meanwhile. While a scene is built or a copy made, a hold
 * count keeps the lifecycle callbacks back until the whole tree exists.
 */
#include "Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Clock comparisons allow for the rounding of many small frame times.
constexpr double kClockSlack = 1e-9;

// Holds the lifecycle while a scene is built or a copy made, even on an exception.
struct Hold {
  // A count rather than a flag, so holds nest: an Instantiate inside a scene build takes it from 1
  // to 2 and back to 1, and callbacks stay held until the build ends at 0.
  explicit Hold(int& n) : n_(n) { ++n_; }
  ~Hold() { --n_; }
  int& n_;
};
}  // namespace

// Options left empty get working defaults. If another engine runs, the throw leaves current_
// pointing at that one, since no destructor runs for an object whose constructor threw.
Engine::Engine(EngineOptions o)
    : log_(o.log ? std::move(o.log) : std::make_unique<LogSink>()),
      prefs_(o.prefs ? std::move(o.prefs) : MemoryPrefs()),
      app_(o.app ? std::move(o.app) : std::make_unique<TestApp>()),
      tickBase_(o.tickBase) {
  if (current_) throw std::logic_error("an Engine is already running; end it before starting another");
  current_ = this;
  RunStaticBase::ResetAll();
}

// The order matters. OnDestroy callbacks run first, while Current() still answers; coroutine
// frames go next, while the killed objects they may refer to still lie in the graveyard; current_
// is cleared last.
Engine::~Engine() {
  KillAll(true);
  for (auto& s : sequences_) {
    if (s->coroutine) s->coroutine.destroy();
  }
  sequences_.clear();
  graveyard_.clear();
  objects_.clear();
  RunStaticBase::ResetAll();  // no class-wide Ref outlives the run's objects
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) throw std::logic_error("no Engine is running");
  return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

// Copies order_ into the entry, so the creation order must be set before this is called, as
// OnAttached does.
Engine::Entry Engine::EntryOf(Component& c) {
  return Entry{&c, c.handle(), c.Type().order, c.order_};
}

// Keeps one failing callback from ending the frame: the error is logged, for a type named Car as
// "Car.Update failed: ...", and the caller goes on to the next component.
template <class F>
void Engine::Guard(Component& c, const char* step, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log_->Write(c.Type().name + "." + step + " failed: " + e.what(), LogLevel::Error);
  }
}

// ---- Scenes ----------------------------------------------------------------

void Engine::AddScene(int buildIndex, std::string name, std::function<void(Engine&)> build) {
  // A shared index or a shared name is enough for a clash, because LoadScene looks a scene up by
  // either one.
  for (auto& s : scenes_) {
    if (s.buildIndex == buildIndex || s.name == name) {
      throw BuildError("scene \"" + name + "\" at build index " + std::to_string(buildIndex) +
                       " clashes with scene \"" + s.name + "\" at " + std::to_string(s.buildIndex));
    }
  }
  scenes_.push_back({buildIndex, std::move(name), std::move(build)});
}

void Engine::Begin() {
  for (auto& s : scenes_) {
    if (s.buildIndex == 0) {
      // A copy, because the build and the callbacks it leads to may call AddScene, which can move
      // the storage of scenes_.
      SceneInfo first = s;
      ApplySceneLoad(first);
      return;
    }
  }
  throw BuildError("the build has no scene at build index 0 to start with");
}

// Only notes the request; EndOfFrame carries it out, so the caller's scene lives to the end of the
// frame. Of several accepted requests in one frame the last wins, and a refused one leaves an
// earlier request standing.
void Engine::LoadScene(std::string_view name) {
  for (auto& s : scenes_) {
    if (s.name == name) {
      pendingLoad_ = s;
      return;
    }
  }
  log_->Write("Scene \"" + std::string(name) + "\" is not in the build; the load is refused",
              LogLevel::Warning);
}

void Engine::LoadScene(int buildIndex) {
  for (auto& s : scenes_) {
    if (s.buildIndex == buildIndex) {
      pendingLoad_ = s;
      return;
    }
  }
  log_->Write("No scene has build index " + std::to_string(buildIndex) + "; the load is refused",
              LogLevel::Warning);
}

// Clears the old scene and its templates but spares persistent objects, tells the systems, then
// builds the new scene under a hold. No Awake runs until the whole scene is built, so callbacks
// can find objects built after their own.
void Engine::ApplySceneLoad(const SceneInfo& scene) {
  KillAll(false);
  ForEachSystem([](System& s) { s.SceneUnloading(); });
  activeScene_ = scene;
  {
    Hold hold(lifecycleHold_);
    if (scene.build) scene.build(*this);
  }
  // A copy, as Awake may add or remove roots. Objects made by these callbacks wake by themselves,
  // the hold being over, and those killed meanwhile are skipped.
  std::vector<GameObject*> roots = sceneRoots_;
  for (GameObject* r : roots) {
    if (r->alive()) Activate(*r);
  }
}

// Works on a copy of the root lists because KillObject erases from them as it goes.
void Engine::KillAll(bool persistentToo) {
  std::vector<GameObject*> victims = sceneRoots_;
  victims.insert(victims.end(), templates_.begin(), templates_.end());
  if (persistentToo) victims.insert(victims.end(), persistentRoots_.begin(), persistentRoots_.end());
  for (GameObject* g : victims) KillObject(*g);
  templates_.clear();
}

// ---- The frame -------------------------------------------------------------

void Engine::Step(double unscaledDt) {
  // A negative or non-finite time counts as 0: the frame still runs, but no clock moves. With
  // 0.016 and a time scale of 0.5, the unscaled clock gains 0.016 and the game clock 0.008.
  if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDt;
  unscaledTime_ += unscaledDt;
  deltaTime_ = unscaledDt * timeScale_;
  time_ += deltaTime_;
  for (void (*hook)() : FrameStartHooks()) hook();

  RunStartPass();
  RunFixedSteps();
  RunPhase(updateList_, &Component::Update, "Update");
  // After Update, so that a call scheduled there with 0 seconds runs in the same frame.
  RunCalls();
  RunSequences();
  RunPhase(lateList_, &Component::LateUpdate, "LateUpdate");
  ForEachSystem([](System& s) { s.Render(); });
  EndOfFrame();
  input_.EndFrame();
}

// The list belongs to the process, not to one engine, so a hook added once runs for later engines
// too. Being a local static, it is built on first use and can be filled during static
// initialisation.
std::vector<void (*)()>& Engine::FrameStartHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

void Engine::AddFrameStartHook(void (*hook)()) {
  auto& hooks = FrameStartHooks();
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

// The step through 64 bits keeps the low 32 bits once the count outgrows them, where a direct cast
// from double would be undefined. With a base of 0, 1.5 seconds give 1500.
std::uint32_t Engine::tickCount() const {
  // Whole milliseconds of the frames' real time; wraps as a 32-bit tick count does.
  return tickBase_ + static_cast<std::uint32_t>(static_cast<std::uint64_t>(unscaledTime_ * 1000));
}

// Zero, negative and non-finite scales all become 0, which pauses the game: fixed steps stop and
// timed calls come no nearer, while Update still runs with a delta of 0.
void Engine::SetTimeScale(double scale) {
  timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0;
}

void Engine::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(EntryOf(c));
}

// Repeats until the queue stays empty, so a component created or enabled inside a Start gets its
// own Start in this same pass. Each batch is sorted by itself.
void Engine::RunStartPass() {
  while (!startQueue_.empty()) {
    std::vector<Entry> batch;
    batch.swap(startQueue_);
    std::stable_sort(batch.begin(), batch.end());
    for (Entry& e : batch) {
      if (!e.live()) continue;
      Component& c = *e.component;
      // Cleared before the checks, so that a component found disabled or inactive here leaves the
      // queue and can be queued again when it is next enabled.
      c.startQueued_ = false;
      if (c.started_ || !c.enabled_ || !c.gameObject_->activeInHierarchy_) continue;
      c.started_ = true;
      Guard(c, "Start", [&] { c.Start(); });
    }
  }
}

// Turns the frame's game time into whole steps of fixed length and keeps the remainder. With a
// step of 0.02 and 0.05 gathered, two steps run and 0.01 waits for the next frame.
void Engine::RunFixedSteps() {
  if (timeScale_ <= 0) return;
  accumulator_ += deltaTime_;
  // The slack keeps a quotient that rounding left just short of a whole number, such as
  // 4.9999999999, from being cut to 4.
  const int maxSteps = static_cast<int>(kMaxCatchUp / fixedDeltaTime_ + kClockSlack);
  int steps = 0;
  while (accumulator_ + kClockSlack >= fixedDeltaTime_) {
    // Tested only when another step is due, so a remainder shorter than a step survives even after
    // the full number of steps.
    if (steps == maxSteps) {
      // Too far behind: drop the rest rather than spiral.
      accumulator_ = 0;
      break;
    }
    accumulator_ -= fixedDeltaTime_;
    inFixedStep_ = true;
    RunPhase(fixedList_, &Component::FixedUpdate, "FixedUpdate");
    // The systems step after the components, so they work with what FixedUpdate has just set.
    ForEachSystem([this](System& s) { s.FixedStep(fixedDeltaTime_); });
    inFixedStep_ = false;
    ++steps;
    if (timeScale_ <= 0) break;  // a callback paused the game: nothing more moves
  }
}

// Newly attached components wait in pendingPhase_ and join the phase lists only here, between
// phases, so no list grows while RunPhase walks it. Only the lists that gained an entry are sorted
// again.
void Engine::MergePending() {
  if (pendingPhase_.empty()) return;
  bool f = false, u = false, l = false;
  for (Entry& e : pendingPhase_) {
    if (!e.live()) continue;
    const TypeInfo& t = e.component->Type();
    if (t.hasFixedUpdate) fixedList_.push_back(e), f = true;
    if (t.hasUpdate) updateList_.push_back(e), u = true;
    if (t.hasLateUpdate) lateList_.push_back(e), l = true;
  }
  pendingPhase_.clear();
  if (f) std::stable_sort(fixedList_.begin(), fixedList_.end());
  if (u) std::stable_sort(updateList_.begin(), updateList_.end());
  if (l) std::stable_sort(lateList_.begin(), lateList_.end());
}

// A component whose Start has not run is passed over, so one created during Update gets Start
// first, in the next frame, and its phases after that. The checks are made again for each entry
// because an earlier callback may have destroyed, disabled or deactivated a later component.
void Engine::RunPhase(std::vector<Entry>& list, void (Component::*step)(), const char* name) {
  MergePending();
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Entry& e = list[i];
    if (!e.live()) continue;
    Component& c = *e.component;
    if (!c.started_ || !c.enabled_ || !c.gameObject_->activeInHierarchy_) continue;
    Guard(c, name, [&] { (c.*step)(); });
  }
}

// ---- Timed calls -----------------------------------------------------------

void Engine::ScheduleCall(Component& owner, std::function<void()> call, double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  ++owner.pendingCalls_;
  calls_.push_back(Call{time_ + seconds, nextCallOrder_++, owner.callGeneration_, EntryOf(owner),
                        std::move(call)});
  std::push_heap(calls_.begin(), calls_.end(), std::greater<>{});
}

// Leaves the calls in the heap and makes them stale instead: a call scheduled under generation 3
// no longer matches once the owner is at 4, and RunCalls drops it when it comes due. Calls
// scheduled afterwards carry 4 and run.
void Engine::CancelCalls(Component& owner) {
  ++owner.callGeneration_;
  owner.pendingCalls_ = 0;
}

void Engine::RunCalls() {
  // Without this limit, a method that invokes itself again with 0 seconds would keep this loop
  // going for ever.
  const uint64_t limit = nextCallOrder_;  // calls scheduled by this pass wait for the next frame
  std::vector<Call> later;
  while (!calls_.empty() && calls_.front().due <= time_ + kClockSlack) {
    std::pop_heap(calls_.begin(), calls_.end(), std::greater<>{});
    Call call = std::move(calls_.back());
    calls_.pop_back();
    if (call.order >= limit) {
      // Set aside rather than left in the heap, where it would stay at the front and block older
      // calls that are also due.
      later.push_back(std::move(call));
      continue;
    }
    if (!call.owner.live()) continue;
    Component& c = *call.owner.component;
    if (call.generation != c.callGeneration_) continue;
    // Counted off before the call runs, so IsInvoking asked inside the method tells only of other
    // calls. Stale calls are not counted off, since CancelCalls has already set the count to 0.
    --c.pendingCalls_;
    Guard(c, "Invoke", call.run);
  }
  for (Call& c : later) {
    calls_.push_back(std::move(c));
    std::push_heap(calls_.begin(), calls_.end(), std::greater<>{});
  }
}

// ---- Sequences -------------------------------------------------------------

void Engine::StartSequence(Component& owner, Sequence sequence) {
  // From here the engine owns the coroutine and must destroy it on each path, including the
  // refusal below.
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  if (!owner.alive() || !owner.gameObject_->activeInHierarchy_) {
    h.destroy();
    log_->Write(owner.Type().name + " on \"" + owner.gameObject_->name +
                "\" cannot start a sequence while its object is inactive",
                LogLevel::Warning);
    return;
  }
  auto rs = std::make_unique<RunningSequence>();
  rs->coroutine = h;
  rs->owner = EntryOf(owner);
  // The pointer stays good while the coroutine runs, even if it starts further sequences and the
  // vector grows, because the vector holds pointers and not the records themselves.
  RunningSequence* s = rs.get();
  sequences_.push_back(std::move(rs));
  ++owner.sequences_;
  s->running = true;
  h.resume();
  s->running = false;
  AfterResume(*s);
}

// Decides after each resume whether the sequence goes on. An exception left in the promise ends
// it, and so does reaching its end, a stop asked for while it ran, or the death of its owner.
void Engine::AfterResume(RunningSequence& s) {
  auto& promise = s.coroutine.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      if (s.owner.live()) {
        log_->Write(s.owner.component->Type().name + " sequence failed: " + e.what(),
                    LogLevel::Error);
      }
    } catch (...) {
    }
    promise.error = nullptr;
    FinishSequence(s);
    return;
  }
  if (s.coroutine.done() || s.stopped || !s.owner.live()) FinishSequence(s);
}

// A coroutine must not be destroyed while it is executing, so one that stops itself, or destroys
// its owner, is only marked and AfterResume finishes it. The emptied handle marks a finished
// record; the record itself stays until RunSequences sweeps, so indices in use there do not shift.
void Engine::FinishSequence(RunningSequence& s) {
  if (s.running) {
    s.stopped = true;  // it ends when it next suspends
    return;
  }
  if (!s.coroutine) return;
  s.coroutine.destroy();
  s.coroutine = {};
  if (s.owner.live()) --s.owner.component->sequences_;
}

void Engine::StopSequences(Component& owner) {
  if (owner.sequences_ == 0) return;
  for (auto& s : sequences_) {
    if (s->coroutine && s->owner.component == &owner && s->owner.live()) {
      s->stopped = true;
      FinishSequence(*s);
    }
  }
}

void Engine::RunSequences() {
  // Sequences started during this pass have already run to their first wait and are not looked at
  // again until the next frame.
  const std::size_t n = sequences_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RunningSequence* s = sequences_[i].get();
    if (!s->coroutine) continue;
    if (!s->owner.live() || s->stopped) {
      FinishSequence(*s);
      continue;
    }
    auto& promise = s->coroutine.promise();
    bool ready = true;
    if (promise.ready) {
      try {
        ready = promise.ready();
      } catch (const std::exception& e) {
        log_->Write(s->owner.component->Type().name + " sequence wait failed: " + e.what(),
                    LogLevel::Error);
        FinishSequence(*s);
        continue;
      }
    }
    if (!ready) continue;
    // Cleared before the resume, because the coroutine may set its next wait while it runs;
    // clearing afterwards would wipe that one out. A promise without a wait counts as ready.
    promise.ready = nullptr;
    s->running = true;
    s->coroutine.resume();
    s->running = false;
    AfterResume(*s);
  }
  std::erase_if(sequences_, [](const std::unique_ptr<RunningSequence>& s) { return !s->coroutine; });
}

// ---- Objects ---------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* g = owned.get();
  g->order_ = nextOrder_++;
  // The object's place in objects_, which lets KillObject take it out without a search.
  g->slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  Restructured();
  auto t = std::make_unique<Transform>();
  t->gameObject_ = g;
  t->order_ = nextOrder_++;
  g->transform_ = t.get();
  // The Transform is the first component of its object; Clone relies on this when it copies from
  // index 1.
  g->components_.push_back(std::move(t));
  if (parent) {
    GameObject& p = parent->gameObject();
    g->transform_->parent_ = parent;
    parent->children_.push_back(g->transform_);
    // A child takes these states from its parent at once, so a component attached to it next
    // already sees whether it may wake.
    g->persistent_ = p.persistent_;
    g->template_ = p.template_;
    g->activeInHierarchy_ = p.activeInHierarchy_;
  } else {
    sceneRoots_.push_back(g);
    g->activeInHierarchy_ = true;
  }
  return g;
}

// A template is kept out of the scene's roots, so searches from the roots do not meet it, and
// inactive, so components attached to it stay asleep. The template_ mark keeps it off even if
// SetActive turns it on.
GameObject* Engine::CreateTemplate(std::string name) {
  GameObject* g = CreateObject(std::move(name));
  RemoveRoot(*g);
  g->template_ = true;
  g->activeInHierarchy_ = false;
  templates_.push_back(g);
  return g;
}

void Engine::RemoveRoot(GameObject& g) {
  Restructured();
  std::erase(sceneRoots_, &g);
  std::erase(persistentRoots_, &g);
}

void Engine::OnAttached(Component& c) {
  Restructured();
  c.order_ = nextOrder_++;
  const TypeInfo& t = c.Type();
  // Components that override none of the three frame steps never enter the phase lists.
  if (t.hasFixedUpdate || t.hasUpdate || t.hasLateUpdate) pendingPhase_.push_back(EntryOf(c));
  if (lifecycleHold_ == 0 && c.gameObject_->activeInHierarchy_) AwakeAndEnable(c);
}

// Awake runs once in a component's life, even if it is disabled; OnEnable needs it enabled too.
// The state is checked afresh after each callback, which may have disabled or destroyed it. Each
// flag is set before its callback, so a nested call does not run the same callback twice.
void Engine::AwakeAndEnable(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
  }
  if (c.alive() && c.enabled_ && !c.enabledCalled_ && c.gameObject_->activeInHierarchy_) {
    c.enabledCalled_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    if (c.alive()) QueueStart(c);
  }
}

void Engine::Enabled(Component& c) {
  if (lifecycleHold_ > 0 || !c.gameObject_->activeInHierarchy_ || !c.alive()) return;
  AwakeAndEnable(c);
}

// Pairs OnDisable with an earlier OnEnable: a component that was never enabled gets neither.
// Sequences are left alone here, so disabling a component does not stop them, while deactivating
// its object does.
void Engine::Disabled(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

// Lists the tree before waking anything, as callbacks may change it. Children are pushed in
// reverse so that the first is popped first: a root with children A and B, where A has a child A1,
// wakes as root, A, A1, B.
void Engine::Activate(GameObject& root) {
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->alive() || !g->activeInHierarchy_) continue;
    order.push_back(g);
    auto& kids = g->transform_->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* g : order) {
    // By index and with the size read each time, because Awake may attach components to this same
    // object and move the vector's storage.
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      if (!g->alive() || !g->activeInHierarchy_) break;
      Component* c = g->components_[i].get();
      if (c->alive()) AwakeAndEnable(*c);
    }
  }
}

void Engine::Deactivated(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  std::vector<GameObject*> order;
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->alive()) continue;
    order.push_back(g);
    auto& kids = g->transform_->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* g : order) {
    // An earlier callback may have switched this object on again.
    if (g->activeInHierarchy_) continue;
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (!c->alive()) continue;
      StopSequences(*c);
      Disabled(*c);
    }
  }
}

void Engine::ComputeHierarchy(GameObject& g, std::vector<GameObject*>& changed) {
  Transform* p = g.transform_->parent_;
  const bool parentOn = p ? p->gameObject().activeInHierarchy_ : true;
  const bool on = g.activeSelf_ && parentOn && !g.template_;
  // An unchanged object ends the descent, since nothing its children depend on has changed. A
  // child with its own activeSelf_ off stays off when its parent comes on, and its subtree is not
  // visited.
  if (on == g.activeInHierarchy_) return;
  Restructured();
  g.activeInHierarchy_ = on;
  changed.push_back(&g);
  for (Transform* c : g.transform_->children_) ComputeHierarchy(c->gameObject(), changed);
}

void Engine::SetActive(GameObject& g, bool on) {
  if (g.activeSelf_ == on || !g.alive()) return;
  g.activeSelf_ = on;
  std::vector<GameObject*> changed;
  ComputeHierarchy(g, changed);
  // Under a hold only the flags change; the callbacks come when the finished tree is activated.
  if (changed.empty() || lifecycleHold_ > 0) return;
  if (g.activeInHierarchy_) {
    Activate(g);
  } else {
    Deactivated(g);
  }
}

// Expects parent_ to hold the new parent already. The whole subtree takes over that parent's
// persistent and template states; an object left without a parent keeps its persistence but stops
// being a template.
void Engine::Reparented(GameObject& g) {
  Restructured();
  Transform* p = g.transform_->parent_;
  RemoveRoot(g);
  std::erase(templates_, &g);
  const bool persistent = p ? p->gameObject().persistent_ : g.persistent_;
  const bool isTemplate = p ? p->gameObject().template_ : false;
  std::vector<GameObject*> stack{&g};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    x->persistent_ = persistent;
    x->template_ = isTemplate;
    for (Transform* c : x->transform_->children_) stack.push_back(&c->gameObject());
  }
  if (!p) (persistent ? persistentRoots_ : sceneRoots_).push_back(&g);
  bool anyOn = false, anyOff = false;
  RecomputeSubtree(g, anyOn, anyOff);
  if (lifecycleHold_ > 0) return;
  if (anyOff) Deactivated(g);
  if (anyOn) Activate(g);
}

// Walks the whole subtree, unlike ComputeHierarchy, because a child's flag may be out of date
// under a parent that does not change. In a fresh copy, a child with activeSelf_ off still carries
// the state it took from its parent until this pass. Parents are handled before their children.
void Engine::RecomputeSubtree(GameObject& g, bool& anyOn, bool& anyOff) {
  std::vector<GameObject*> stack{&g};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    Transform* p = x->transform_->parent_;
    const bool on = x->activeSelf_ && !x->template_ && (!p || p->gameObject().activeInHierarchy_);
    if (on != x->activeInHierarchy_) {
      x->activeInHierarchy_ = on;
      (on ? anyOn : anyOff) = true;
    }
    for (Transform* c : x->transform_->children_) stack.push_back(&c->gameObject());
  }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->alive()) return;
  // Persistence holds for whole trees, so the request is applied from the root down, whichever
  // object in the tree was named.
  GameObject& root = object->transform_->root().gameObject();
  if (root.persistent_ || root.template_) return;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    x->persistent_ = true;
    for (Transform* c : x->transform_->children_) stack.push_back(&c->gameObject());
  }
  std::erase(sceneRoots_, &root);
  persistentRoots_.push_back(&root);
  Restructured();
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> out = persistentRoots_;
  out.insert(out.end(), sceneRoots_.begin(), sceneRoots_.end());
  return out;
}

// Searches again only when structure_ has moved on since the list was filled. The reference is to
// the cached list itself, which a later call for the same type may refill.
const std::vector<Component*>& Engine::Found(std::type_index type, bool includeInactive,
                                             Collector collect) const {
  Finding& f = found_[includeInactive ? 1 : 0][type];
  if (f.stamp != structure_) {
    f.components.clear();
    collect(*this, includeInactive, f.components);
    f.stamp = structure_;
  }
  return f.components;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  std::vector<GameObject*> stack;
  const std::vector<GameObject*> roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  Walk(stack, visit, includeInactive);
}

void Engine::ForEachObjectUnder(GameObject& root,
                                const std::function<void(GameObject&)>& visit) const {
  std::vector<GameObject*> stack{&root};
  Walk(stack, visit, false);
}

// Children are pushed after the visit, so objects the visitor adds under the current one are
// visited too. An inactive object hides its whole subtree unless inactive ones are included.
void Engine::Walk(std::vector<GameObject*>& stack, const std::function<void(GameObject&)>& visit,
                  bool includeInactive) {
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->alive() || (!includeInactive && !g->activeInHierarchy_)) continue;
    visit(*g);
    auto& kids = g->transform_->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
}

std::size_t Engine::componentCount() const {
  std::size_t n = 0;
  for (auto& g : objects_) n += g->components_.size();
  return n;
}

// ---- Copies ----------------------------------------------------------------

GameObject* Engine::Clone(const GameObject& original, Transform* parent,
                          std::vector<std::pair<Object*, Object*>>& map) {
  GameObject* g = CreateObject(original.name, parent);
  g->tag = original.tag;
  g->activeSelf_ = original.activeSelf_;
  // The pairs of original and copy, gathered over the whole tree, are what Instantiate uses to
  // redirect references.
  map.emplace_back(const_cast<GameObject*>(&original), g);
  map.emplace_back(original.transform_, g->transform_);
  const Transform& ot = *original.transform_;
  g->transform_->localPosition_ = ot.localPosition_;
  g->transform_->localRotation_ = ot.localRotation_;
  g->transform_->localScale_ = ot.localScale_;
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& c = *original.components_[i];
    if (!c.alive()) continue;
    std::unique_ptr<Component> copy = c.Clone();
    map.emplace_back(const_cast<Component*>(&c), copy.get());
    g->Attach(std::move(copy));
  }
  for (Transform* child : ot.children_) {
    if (child->gameObject().alive()) Clone(child->gameObject(), g->transform_, map);
  }
  return g;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
  GameObject* copy = nullptr;
  {
    Hold hold(lifecycleHold_);
    std::vector<std::pair<Object*, Object*>> pairs;
    copy = Clone(original, parent, pairs);
    copy->name = original.name + "(Clone)";
    std::unordered_map<Object*, Object*> table(pairs.begin(), pairs.end());
    const Remapper remap = [&table](Object* o) -> Object* {
      auto it = table.find(o);
      return it == table.end() ? o : it->second;
    };
    // Only after the whole tree is copied, since a reference may point at something copied later.
    // One to a part of the original tree now leads to the matching part of the copy; one to an
    // object outside it stays as it was.
    for (auto& [from, to] : pairs) {
      if (auto* c = dynamic_cast<Component*>(to)) c->RemapReferences(remap);
    }
    bool anyOn = false, anyOff = false;
    RecomputeSubtree(*copy, anyOn, anyOff);
  }
  // Inside a scene build the outer hold still stands, and the copy wakes with the rest of the
  // scene.
  if (lifecycleHold_ == 0) Activate(*copy);
  return copy;
}

GameObject* Engine::Instantiate(const GameObject& original) {
  GameObject* g = Instantiate(original, static_cast<Transform*>(nullptr));
  // The copy has no parent, so the original's world pose is taken over its local one. An original
  // at 1 along x under an unrotated, unscaled parent at 10 gives a copy at 11.
  g->transform_->SetPositionAndRotation(original.transform_->position(),
                                        original.transform_->rotation());
  return g;
}

GameObject* Engine::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation) {
  GameObject* g = Instantiate(original, static_cast<Transform*>(nullptr));
  g->transform_->SetPositionAndRotation(position, rotation);
  return g;
}

// ---- Destruction -----------------------------------------------------------

void Engine::Destroy(GameObject* object) {
  // The object lives on until EndOfFrame, and the mark keeps a second request from queueing it
  // twice.
  if (!object || !object->alive() || object->destroyQueued_) return;
  object->destroyQueued_ = true;
  destroyObjects_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || !component->alive() || component->destroyQueued_) return;
  if (dynamic_cast<Transform*>(component)) {
    log_->Write("The Transform of \"" + component->gameObject_->name +
                "\" cannot be destroyed on its own; destroy the object instead",
                LogLevel::Warning);
    return;
  }
  component->destroyQueued_ = true;
  destroyComponents_.push_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
  if (object && object->alive()) KillObject(*object);
}

void Engine::DestroyImmediate(Component* component) {
  if (!component || !component->alive()) return;
  if (dynamic_cast<Transform*>(component)) {
    Destroy(component);  // says why it is refused
    return;
  }
  KillComponent(*component, true);
}

void Engine::KillComponent(Component& c, bool runCallbacks) {
  if (!c.alive()) return;
  if (runCallbacks) {
    StopSequences(c);
    Disabled(c);
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  // Callbacks may have destroyed the component already, or started new sequences, which is why
  // both are dealt with again. Its memory stays in the object's list until EndOfFrame.
  if (!c.alive()) return;
  StopSequences(c);
  c.Kill();
  Restructured();
  if (!c.gameObject_->hasDeadComponents_) {
    c.gameObject_->hasDeadComponents_ = true;
    withDeadComponents_.push_back(c.gameObject_);
  }
}

// Works in passes so that callbacks find the tree still in place: OnDisable from the root down,
// then OnDestroy from the last descendant up, and only then are the objects marked dead.
void Engine::KillObject(GameObject& root) {
  if (!root.alive()) return;
  Restructured();
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->alive()) continue;
    order.push_back(g);
    auto& kids = g->transform_->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* g : order) {
    for (auto& c : g->components_) {
      if (!c->alive()) continue;
      StopSequences(*c);
      Disabled(*c);
    }
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (auto& c : (*it)->components_) {
      if (c->alive() && c->awoken_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
  }
  if (Transform* p = root.transform_->parent_; p && p->gameObject().alive()) {
    std::erase(p->children_, root.transform_);
  }
  for (GameObject* g : order) {
    // A callback above may have killed part of this tree through a nested call, which has already
    // taken those objects out of objects_.
    if (!g->alive()) continue;
    for (auto& c : g->components_) {
      StopSequences(*c);
      c->Kill();
    }
    g->Kill();
    RemoveRoot(*g);
    std::erase(templates_, g);
    // Free the memory at the end of the frame: callers up the stack may still hold it.
    const std::size_t slot = g->slot_;
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // The last object fills the gap: removing slot 2 of 5 moves the object at 4 into 2 and
    // corrects its slot_. When the removed object is itself the last, there is nothing to move and
    // the slot is simply popped.
    if (slot + 1 != objects_.size()) {
      objects_[slot] = std::move(objects_.back());
      objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
    graveyard_.push_back(std::move(owned));
  }
}

void Engine::EndOfFrame() {
  // Loops because OnDestroy may queue further objects or components; these go in the same frame.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<GameObject*> objects;
    objects.swap(destroyObjects_);
    std::vector<Component*> components;
    components.swap(destroyComponents_);
    for (GameObject* g : objects) {
      if (g->alive()) KillObject(*g);
    }
    for (Component* c : components) {
      if (c->alive()) KillComponent(*c, true);
    }
  }
  if (pendingLoad_) {
    SceneInfo scene = *pendingLoad_;
    // Reset before the load, so that a LoadScene called while the new scene wakes is kept for the
    // end of the next frame.
    pendingLoad_.reset();
    ApplySceneLoad(scene);
  }
  auto dead = [](const Entry& e) { return !e.live(); };
  std::erase_if(fixedList_, dead);
  std::erase_if(updateList_, dead);
  std::erase_if(lateList_, dead);
  // Objects killed since still lie in the graveyard, so every pointer here is good.
  for (GameObject* g : withDeadComponents_) {
    g->hasDeadComponents_ = false;
    std::erase_if(g->components_, [](const std::unique_ptr<Component>& c) { return !c->alive(); });
  }
  withDeadComponents_.clear();
  // Last of all, once the lists above have dropped their entries for the dead.
  graveyard_.clear();
}

void Engine::RemoveSystem(System* system) { std::erase(systems_, system); }

void Engine::ForEachSystem(const std::function<void(System&)>& call) {
  // A copy, so that systems may come and go meanwhile; one removed meanwhile is skipped.
  const std::vector<System*> now = systems_;
  for (System* s : now) {
    if (std::find(systems_.begin(), systems_.end(), s) != systems_.end()) call(*s);
  }
}

// ---- The current run's operations -----------------------------------------

GameObject* NewObject(std::string name, Transform* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}
// These free functions act on the running engine and throw std::logic_error, by way of Current(),
// when there is none.
GameObject* Instantiate(const GameObject& original) { return Engine::Current().Instantiate(original); }
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation) {
  return Engine::Current().Instantiate(original, position, rotation);
}
GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Engine::Current().Instantiate(original, parent);
}
void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }
void DestroyImmediate(GameObject* object) { Engine::Current().DestroyImmediate(object); }
void DestroyImmediate(Component* component) { Engine::Current().DestroyImmediate(component); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace engine
