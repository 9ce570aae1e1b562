/*
 * Passes a component's requests for enabling, timed calls and sequences on to the engine of the
 * object it is attached to, which does the work. Timed calls and sequences need that object.
 */
#include "Component.h"

#include "Engine.h"
#include "GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

std::string Component::ObjectName() const { return gameObject_ ? gameObject_->name : std::string(); }

bool Component::isActiveAndEnabled() const {
  return alive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

// The flag changes before the engine is told, since the engine reads it to decide whether OnEnable
// may run; with no object yet, only the flag changes.
void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!gameObject_) return;
  Engine& e = gameObject_->engine();
  if (on) {
    e.Enabled(*this);
  } else {
    e.Disabled(*this);
  }
}

void Component::RemapReferences(const Remapper& map) {
  for (const FieldInfo& f : Type().fields)
    if (f.remap) f.remap(*this, map);
}

void Component::ScheduleCall(std::function<void()> call, double seconds) {
  gameObject_->engine().ScheduleCall(*this, std::move(call), seconds);
}

void Component::CancelInvoke() { gameObject_->engine().CancelCalls(*this); }

bool Component::IsInvoking() const { return pendingCalls_ > 0; }

void Component::StartSequence(Sequence sequence) {
  gameObject_->engine().StartSequence(*this, std::move(sequence));
}

void Component::StopAllSequences() { gameObject_->engine().StopSequences(*this); }

}  // namespace engine
