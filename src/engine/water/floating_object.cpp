#include "engine/water/floating_object.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/water/water_surface.h"

namespace engine {

void FloatingObject::Describe(Fields<FloatingObject>& f) {
  f.Edit("water", &FloatingObject::_water)
      .Edit("heightOffset", &FloatingObject::heightOffset)
      .Edit("footprint", &FloatingObject::footprint)
      .Edit("smoothTime", &FloatingObject::smoothTime);
}

void FloatingObject::SetWater(Ref<WaterSurface> water) {
  _water = std::move(water);
  _snap = true;
}

void FloatingObject::Update() { Follow(Time::GameTime(), Time::DeltaTime()); }

void FloatingObject::Follow(float time, float deltaTime) {
  WaterSurface* water = _water.Get();
  if (!water) return;
  Transform& transform = GetTransform();
  Vector3 position = transform.Position();
  Quaternion rotation = transform.Rotation();

  // The heading is what remains of the rotation once its tilt is taken away; since this component
  // writes tilt times heading, a heading set by anyone else is kept as it is.
  Quaternion heading = FromToRotation(rotation * Vec3::up, Vec3::up) * rotation;
  Vector3 forward = heading * Vec3::forward;
  Vector3 right = heading * Vec3::right;

  float targetY = water->HeightAt(position.x, position.z, time) + heightOffset;
  Vector2 slope = water->SlopeAt(position.x, position.z, time);
  // Rise per metre along the hull's own right and forward: over the footprint where it has a size,
  // which evens out waves shorter than the hull.
  float riseRight = slope.x * right.x + slope.y * right.z;
  float riseForward = slope.x * forward.x + slope.y * forward.z;
  auto heightAt = [&](const Vector3& p) { return water->HeightAt(p.x, p.z, time); };
  if (footprint.x > 0) {
    Vector3 half = right * (footprint.x * 0.5f);
    riseRight = (heightAt(position + half) - heightAt(position - half)) / footprint.x;
  }
  if (footprint.y > 0) {
    Vector3 half = forward * (footprint.y * 0.5f);
    riseForward = (heightAt(position + half) - heightAt(position - half)) / footprint.y;
  }
  Vector3 targetUp = glm::normalize(Vec3::up - right * riseRight - forward * riseForward);

  float y = targetY;
  if (_snap || !(smoothTime > 0)) {
    _up = targetUp;
    _snap = false;
  } else {
    float share = 1 - std::exp(-std::max(deltaTime, 0.0f) / smoothTime);
    y = LerpUnclamped(position.y, targetY, share);
    _up = Normalized(_up + (targetUp - _up) * share);
    if (SqrMagnitude(_up) == 0) _up = targetUp;
  }
  transform.SetPositionAndRotation({position.x, y, position.z}, FromToRotation(Vec3::up, _up) * heading);
}

}  // namespace engine
