/*
 * Each query passes its arguments to the engine's physics and adds one small step: making the ray
 * from a camera, casting straight down, or ordering the colliders found. Nearest takes the front
 * of the sorted list, so both measure distance alike.
 */
#include "core/framework/utils/zarn_physic.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/ray.h"

namespace Zarnhold::Utils {

bool ZarnPhysic::RaycastFromScreen(const engine::Camera& aCamera, const engine::Vector2& aScreenPoint,
                                   engine::RaycastHit& aHit, float aMaxDistance, int32_t aLayerMask) {
  engine::Ray ray = aCamera.ScreenPointToRay({aScreenPoint.x, aScreenPoint.y, 0});
  return engine::Physics::Raycast(ray.origin, ray.direction, aMaxDistance, aLayerMask, aHit);
}

bool ZarnPhysic::GroundPoint(const engine::Vector3& aPosition, engine::Vector3& aPoint, float aMaxDistance,
                             int32_t aLayerMask) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(aPosition, engine::Vec3::down, aMaxDistance, aLayerMask, hit)) return false;
  // Written only on a hit, so after false the caller's aPoint keeps its old value.
  aPoint = hit.point;
  return true;
}

std::vector<engine::Ref<engine::Collider>> ZarnPhysic::OverlapSphereSorted(const engine::Vector3& aCenter,
                                                                           float aRadius, int32_t aLayerMask) {
  auto found = engine::Physics::OverlapSphere(aCenter, aRadius, aLayerMask);
  auto distance = [&](const engine::Ref<engine::Collider>& c) {
    // Squared distance sorts the same as distance, without a root. It runs to the centre of the
    // bounds, so a large collider that reaches aCenter can come after a small one beside it.
    return engine::SqrMagnitude(c->WorldBounds().center - aCenter);
  };
  // Stable, so colliders at equal distance keep the order in which the engine returned them.
  std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
  return found;
}

engine::Ref<engine::Collider> ZarnPhysic::Nearest(const engine::Vector3& aCenter, float aRadius, int32_t aLayerMask) {
  auto found = OverlapSphereSorted(aCenter, aRadius, aLayerMask);
  return found.empty() ? engine::Ref<engine::Collider>() : found.front();
}

}  // namespace Zarnhold::Utils
