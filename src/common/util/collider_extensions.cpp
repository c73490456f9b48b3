/*
 * Picks a point by drawing each axis on its own from the engine's random source. The 3D forms use
 * the world bounding box, which can include space the collider itself does not fill.
 */
#include "common/util/collider_extensions.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider.h"
#include "engine/render/bounds.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace {
float Draw(float lo, float hi) { return engine::Engine::Current().GetRandom().Range(lo, hi); }
}  // namespace

engine::Vector3 ColliderExtensions::GetRandomPointInBounds(const engine::Collider& collider) {
  engine::Bounds b = collider.WorldBounds();
  engine::Vector3 mn = b.Min(), mx = b.Max();
  if (b.IsEmpty()) return b.center;
  return {Draw(mn.x, mx.x), Draw(mn.y, mx.y), Draw(mn.z, mx.z)};
}

engine::Vector3 ColliderExtensions::GetRandomPointInBounds(const engine::BoxCollider& collider) {
  // The cast picks the general overload; without it this would call itself without end.
  return GetRandomPointInBounds(static_cast<const engine::Collider&>(collider));
}

engine::Vector2 ColliderExtensions::GetRandomPointInBounds(const engine::BoxCollider2D& collider) {
  engine::Vector3 p = collider.GetTransform().Position();
  // At position (3, 1) with offset (1, 0) and size (4, 2), x is drawn from 2 to 6 and y from 0 to
  // 2.
  engine::Vector2 center = engine::Vector2(p.x, p.y) + collider.offset;
  engine::Vector2 half = collider.size * 0.5f;
  return {Draw(center.x - half.x, center.x + half.x), Draw(center.y - half.y, center.y + half.y)};
}
