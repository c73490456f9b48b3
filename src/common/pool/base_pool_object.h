#pragma once
// The component on the root of every pooled template, through which the pool sees it. A spawn
// tells it which queue it belongs to and runs the pool's placement step; a reset deactivates it
// (the pooled kinds then give themselves back to the pool); a prewarm hides it at zero scale for
// the rest of its first frame and resets it at the frame's end, with its scale restored.

#include <optional>
#include <string>

#include "common/pool/i_pool_object.h"
#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class BasePoolObject : public engine::Component, public IPoolObject {
 public:
  engine::Ref<engine::SceneObject> SceneObject() const override { return _sceneObject; }
  engine::Ref<engine::Rigidbody> Rigidbody() const override { return _rigidbody; }
  const std::string& ElementID() const override { return _elementID; }

  void OnObjectSpawn(const std::string& elementID, PlacementStep actionAfterInit = {}) override;
  void OnObjectDestroy() override { OnObjectReset(); }
  /// Stops a pending prewarm reset, then deactivates the object.
  void OnObjectReset() override;
  void OnPrewarmAndReset() override;

 protected:
  /// The pending reset of a prewarm.
  engine::RoutineHandle resetRoutine;

 private:
  engine::Task<> PrewarmReset();

  std::string _elementID;
  engine::Ref<engine::SceneObject> _sceneObject;
  engine::Ref<engine::Rigidbody> _rigidbody;
  /// The scale a pending prewarm hid; given back when the object resets early.
  std::optional<engine::Vector3> _prewarmScale;
};
