#pragma once
// The template screens' sizes and places in UI units: the screen's size as the UI root measures it
// (its active height over the screen's pixel height, times each pixel side, rounded up), and a
// world point seen by a camera as a point of the UI root's space, whose origin is the screen's
// centre. The controllers that place widgets over world objects and the screen-size service share it.

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Camera;
class UIRoot;
}  // namespace engine

namespace Korvane {

class UISpace {
 public:
  /// (ceil(k × screen width), ceil(k × screen height)) with k = active height / screen height; (0, 0)
  /// without a root or with an empty screen.
  static engine::Vector2 ScreenSize(const engine::UIRoot* aRoot);
  /// The camera's viewport point (vx, vy) of `aWorldPosition` as (vx × W − W/2, vy × H − H/2, 0) with
  /// (W, H) the screen size above. A point behind the camera is converted the same way.
  static engine::Vector3 WorldToUI(const engine::Camera& aCamera, const engine::UIRoot* aRoot,
                                   const engine::Vector3& aWorldPosition);
  /// The same through a camera captured earlier; when that one is gone, the main camera of now is
  /// captured instead, and without any camera the point is the centre (0, 0, 0).
  static engine::Vector3 ConvertToUICoordinates(engine::Ref<engine::Camera>& aCamera, const engine::UIRoot* aRoot,
                                                const engine::Vector3& aWorldPosition);
};

}  // namespace Korvane
