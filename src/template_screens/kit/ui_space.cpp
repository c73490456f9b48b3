/*
 * Maps viewport fractions onto the size ScreenSize returns; ConvertToUICoordinates only settles
 * which camera to use and then hands over to WorldToUI.
 */
#include "template_screens/kit/ui_space.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "engine/widgets/ui_root.h"

namespace Korvane {

engine::Vector2 UISpace::ScreenSize(const engine::UIRoot* aRoot) {
  engine::Vector2 screen = engine::Screen::Size();
  if (!aRoot || screen.y <= 0) return {0, 0};
  // An active height of 1280 on a 1440 by 2560 screen gives k = 0.5 and a size of (720, 1280).
  float k = static_cast<float>(aRoot->ActiveHeight()) / screen.y;
  return {std::ceil(k * screen.x), std::ceil(k * screen.y)};
}

engine::Vector3 UISpace::WorldToUI(const engine::Camera& aCamera, const engine::UIRoot* aRoot,
                                   const engine::Vector3& aWorldPosition) {
  engine::Vector3 v = aCamera.WorldToViewportPoint(aWorldPosition);
  engine::Vector2 size = ScreenSize(aRoot);
  // Viewport 0.5 lands on 0; with a width of 720, 0.75 gives 540 - 360 = 180.
  return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2, 0};
}

engine::Vector3 UISpace::ConvertToUICoordinates(engine::Ref<engine::Camera>& aCamera, const engine::UIRoot* aRoot,
                                                const engine::Vector3& aWorldPosition) {
  // The reference is the caller's own, so the camera found here is kept for its next call.
  if (!aCamera) aCamera = engine::Camera::Main();
  if (!aCamera) return {0, 0, 0};
  return WorldToUI(*aCamera, aRoot, aWorldPosition);
}

}  // namespace Korvane
