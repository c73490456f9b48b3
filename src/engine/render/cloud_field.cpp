/*
 * Scatters clouds in a box around the main camera, carries them with the wind and brings those
 * that leave the box back on the other side. OnEnable seeds the random source and fills the list,
 * LateUpdate moves it, and CloudMatrix and WorldBounds read it. While there is no main camera, the
 * last known centre stays in use.
 */
#include "engine/render/cloud_field.h"

#include "engine/render/camera.h"
#include "engine/render/model_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

void CloudField::Describe(Fields<CloudField>& f) {
  f.Edit("meshes", &CloudField::meshes)
      .Edit("count", &CloudField::count)
      .Edit("halfSize", &CloudField::halfSize)
      .Edit("altitude", &CloudField::altitude)
      .Edit("scale", &CloudField::scale)
      .Edit("wind", &CloudField::wind)
      .Edit("seed", &CloudField::seed);
}

void CloudField::Scatter(Cloud& c, const Vector3& around, bool anywhere, float alongZ) {
  c.position.x = around.x + _random.Range(-halfSize.x, halfSize.x);
  c.position.y = _random.Range(std::min(altitude.x, altitude.y), std::max(altitude.x, altitude.y));
  // A cloud that wraps gets its z from the caller, so that it enters at the box's edge and does
  // not pop up in the middle.
  c.position.z = anywhere ? around.z + _random.Range(-halfSize.y, halfSize.y) : alongZ;
  c.scale = _random.Range(std::min(scale.x, scale.y), std::max(scale.x, scale.y));
  c.yaw = _random.Range(0.0f, 360.0f);
  c.mesh = meshes.empty() ? 0 : _random.Range(0, static_cast<int>(meshes.size()));
}

void CloudField::OnEnable() {
  // Seeding at each enable makes the same seed give the same starting sky.
  _random.Seed(static_cast<uint64_t>(seed) * 2654435761u + 12345u);
  Ref<Camera> cam = Camera::Main();
  _center = cam ? cam->GetTransform().Position() : GetTransform().Position();
  _clouds.assign(static_cast<size_t>(std::max(0, count)), Cloud{});
  for (Cloud& c : _clouds) Scatter(c, _center, true, 0);
  for (const std::string& m : meshes) ModelLibrary::Current().Find(m, DebugName());  // wrong names show now
  Renderer::OnEnable();
}

void CloudField::LateUpdate() {
  float dt = Time::DeltaTime();
  if (Ref<Camera> cam = Camera::Main()) _center = cam->GetTransform().Position();
  for (Cloud& c : _clouds) {
    c.position += wind * dt;
    Vector3 d = c.position - _center;
    if (d.z < -halfSize.y) {
      Scatter(c, _center, false, c.position.z + 2 * halfSize.y);
    } else if (d.z > halfSize.y) {
      Scatter(c, _center, false, c.position.z - 2 * halfSize.y);
    } else if (d.x < -halfSize.x) {
      // Sideways a cloud keeps its height, shape and turn: with halfSize.x 400, one at -401 goes
      // to 399.
      c.position.x += 2 * halfSize.x;
    } else if (d.x > halfSize.x) {
      c.position.x -= 2 * halfSize.x;
    }
  }
}

Matrix4 CloudField::CloudMatrix(const Cloud& c) const {
  return TRS(c.position, Euler(0, c.yaw, 0), Vector3(c.scale));
}

Bounds CloudField::WorldBounds() const {
  Bounds b;
  for (const Cloud& c : _clouds) b.Encapsulate(c.position);
  // Only the clouds' positions were gathered; the 60 on every side makes room for the models
  // themselves.
  if (!b.IsEmpty()) b.extents += Vector3(60);
  return b;
}

}  // namespace engine
