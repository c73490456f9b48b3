/*
 * Reaches the other side of a contact through its references, so `collider` must still refer to a
 * live object.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

SceneObject& Collision::GameObject() const { return collider->Owner(); }

Transform& Collision::GetTransform() const {
  if (rigidbody) return rigidbody->GetTransform();
  return collider->GetTransform();
}

}  // namespace engine
