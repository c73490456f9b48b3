/*
 * Keeps the state that ties an instance to its queue and runs the hidden prewarm frame.
 * OnObjectSpawn stores the identifier before placement, and each reset ends any pending prewarm
 * before it deactivates the object.
 */
#include "common/pool/base_pool_object.h"

#include "engine/async/waits.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void BasePoolObject::OnObjectSpawn(const std::string& elementID, PlacementStep actionAfterInit) {
  _elementID = elementID;
  _sceneObject = engine::Ref<engine::SceneObject>(Owner());
  _rigidbody = GetComponent<engine::Rigidbody>();
  if (actionAfterInit) actionAfterInit(Owner());
}

void BasePoolObject::OnObjectReset() {
  StopRoutine(resetRoutine);
  resetRoutine = {};
  if (_prewarmScale) {
    // Reset before its prewarm ended: the hidden scale must not stick to the object.
    GetTransform().SetLocalScale(*_prewarmScale);
    _prewarmScale.reset();
  }
  Owner().SetActive(false);
}

void BasePoolObject::OnPrewarmAndReset() { resetRoutine = StartRoutine(PrewarmReset()); }

engine::Task<> BasePoolObject::PrewarmReset() {
  _prewarmScale = GetTransform().LocalScale();
  GetTransform().SetLocalScale(engine::Vector3(0));
  co_await engine::EndOfFrame();
  GetTransform().SetLocalScale(*_prewarmScale);
  _prewarmScale.reset();
  // Cleared first, since OnObjectReset stops the routine in this handle, which would be the one
  // now running. The call is virtual, so derived kinds also return to the pool.
  resetRoutine = {};
  OnObjectReset();
}
