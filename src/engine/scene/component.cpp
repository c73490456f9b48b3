/*
 * Ties a component's enabled flag to its lifecycle callbacks and passes its routines to the
 * current engine's scheduler. The flag changes at once, but callbacks follow only for a created
 * component on an active object.
 */
#include "engine/scene/component.h"

#include "engine/async/scheduler.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
const std::string& Component::Name() const { return _owner->Name(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_owner || !_owner->IsActiveInHierarchy() || !_created) return;
  if (enabled) {
    Lifecycle::Enable(*this);
  } else {
    Lifecycle::Disable(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && _on && _owner && _owner->IsActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Task<void> routine) {
  return Engine::Current().GetScheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (handle) Engine::Current().GetScheduler().Stop(handle.id);
}

void Component::StopAllRoutines() { Engine::Current().GetScheduler().StopRoutinesOf(*this); }

std::string Component::DebugName() const {
  return (_owner ? _owner->Path() : std::string("(detached)")) + " [" + DynamicTypeName(*this) + "]";
}

// Reaching this base body tells RunUpdates that there is no work here, and the component leaves
// that list after the call. An override that calls the base method is dropped in the same way.
void Component::Update() { _skipCallbacks |= 1; }
void Component::FixedUpdate() { _skipCallbacks |= 2; }
void Component::LateUpdate() { _skipCallbacks |= 4; }

}  // namespace engine
