#pragma once
// What the object pool hands out and takes back: a pooled bullet, missile, impact effect or splash
// seen through the pool's eyes. The pool tells an object which queue it belongs to when it spawns
// it (with the step that places it), and the object sends itself back by resetting; a prewarmed
// object hides for its first frame and then resets itself.

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

class IPoolObject {
 public:
  /// Places a spawned object; run once, inside OnObjectSpawn.
  using PlacementStep = std::function<void(engine::SceneObject&)>;

  virtual ~IPoolObject() = default;

  virtual engine::Ref<engine::SceneObject> SceneObject() const = 0;
  /// The object's own physics body; none when it has none.
  virtual engine::Ref<engine::Rigidbody> Rigidbody() const = 0;
  /// The asset identifier of the pool item the object belongs to; empty before its first spawn.
  virtual const std::string& ElementID() const = 0;
  virtual void OnObjectSpawn(const std::string& elementID, PlacementStep actionAfterInit = {}) = 0;
  virtual void OnObjectDestroy() = 0;
  /// Deactivates the object and, for the pooled kinds, gives it back to the pool.
  virtual void OnObjectReset() = 0;
  /// Hides the object at zero scale for the rest of the frame, then resets it.
  virtual void OnPrewarmAndReset() = 0;
};
