#pragma once
// A component is a piece of behaviour or data attached to a scene object. The engine calls it at
// creation, on enable and disable, each frame, each physics step, on contacts, on application pause
// and quit, and on destruction, in the order that the frame and the lifecycle rules define:
// OnCreate then OnEnable when its object is first active (by the class's creation order, then
// hierarchy order), Start before the first Update, OnDisable and OnDestroy on the way out.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
template <class T>
class Task;

/// Names one running routine of a component; empty when the routine finished in its first step.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Component : public Object {
 public:
  Component();
  ~Component() override;

  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  /// Sets the flag alone, without OnEnable or OnDisable (for copies that are not yet in a scene).
  void SetEnabledRaw(bool enabled) { _enabled = enabled; }
  /// True once OnCreate has run.
  bool IsCreated() const { return _created; }

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

  /// Runs the routine's first step at once. Refused (with a warning) on an inactive object or a
  /// disabled component. Stops when the component is disabled, its object deactivated or destroyed.
  RoutineHandle StartRoutine(Task<void> routine);
  /// Safe from inside the routine itself: its current step finishes first.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  std::string DebugName() const override;

  // Lifecycle, called by the engine.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  /// Called on every component of an object when its transform's parent changes.
  virtual void OnTransformParentChanged() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class Lifecycle;

  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _on = false;  // OnEnable ran and OnDisable has not
  bool _started = false;
  bool _startQueued = false;
  uint8_t _skipCallbacks = 0;  // bits: Update, FixedUpdate, LateUpdate found empty
  int32_t _slots[3] = {-1, -1, -1};
};

}  // namespace engine
