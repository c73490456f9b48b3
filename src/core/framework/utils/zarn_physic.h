#pragma once
// The framework's physics queries over the world's physics: rays from a point or through a screen
// point of a camera, the ground below a point, and the colliders in a sphere, all the nearest first.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/physics/physics.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Zarnhold::Utils {

class ZarnPhysic {
 public:
  static bool Raycast(const engine::Vector3& aOrigin, const engine::Vector3& aDirection, engine::RaycastHit& aHit,
                      float aMaxDistance = engine::Physics::kMaxRayDistance,
                      int32_t aLayerMask = engine::Physics::kAllLayers) {
    return engine::Physics::Raycast(aOrigin, aDirection, aMaxDistance, aLayerMask, aHit);
  }
  /// The ray through a screen point (pixels from the bottom left) of the camera.
  static bool RaycastFromScreen(const engine::Camera& aCamera, const engine::Vector2& aScreenPoint,
                                engine::RaycastHit& aHit, float aMaxDistance = engine::Physics::kMaxRayDistance,
                                int32_t aLayerMask = engine::Physics::kAllLayers);
  /// The first surface straight below aPosition; false when there is none within aMaxDistance.
  static bool GroundPoint(const engine::Vector3& aPosition, engine::Vector3& aPoint,
                          float aMaxDistance = engine::Physics::kMaxRayDistance,
                          int32_t aLayerMask = engine::Physics::kAllLayers);
  /// The colliders overlapping the sphere, the one whose bounds' centre is nearest to aCenter first.
  static std::vector<engine::Ref<engine::Collider>> OverlapSphereSorted(
      const engine::Vector3& aCenter, float aRadius, int32_t aLayerMask = engine::Physics::kAllLayers);
  /// The nearest of them, or none.
  static engine::Ref<engine::Collider> Nearest(const engine::Vector3& aCenter, float aRadius,
                                               int32_t aLayerMask = engine::Physics::kAllLayers);
};

}  // namespace Zarnhold::Utils
