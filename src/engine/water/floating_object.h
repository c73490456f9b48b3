#pragma once
// Keeps its object riding a water surface: each frame it lifts the object to the water's height and
// tilts it with the slope of the waves under its hull, easing towards both, while it keeps whatever
// heading it was given. It sets the transform directly while it is enabled and has water, so it
// belongs on objects that no dynamic body moves; buoyancy would read the same water's heights.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

class WaterSurface;

class FloatingObject : public Component {
 public:
  static void Describe(Fields<FloatingObject>& f);

  Ref<WaterSurface> Water() const { return _water; }
  /// Floats on `water` from the next frame, starting right on its surface.
  void SetWater(Ref<WaterSurface> water);

  float heightOffset = 0;    ///< metres from the water's surface up to the object's origin
  Vector2 footprint{0, 0};   ///< width (x) and length (z) in metres over which the tilt is taken; 0: at the origin
  float smoothTime = 0.25f;  ///< seconds to close about two thirds of the way to the surface; 0 follows it exactly

  /// Moves the object `deltaTime` seconds of easing towards the water at `time`; Update calls it
  /// with the frame's game time.
  void Follow(float time, float deltaTime);

 private:
  void OnEnable() override { _snap = true; }
  void Update() override;

  Ref<WaterSurface> _water;
  Vector3 _up{0, 1, 0};
  bool _snap = true;
};

}  // namespace engine
