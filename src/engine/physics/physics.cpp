/*
 * Forwards the static queries and settings to the physics module of the current engine, which
 * Module() creates on first use. Layer masks are signed for callers and turned unsigned here:
 * kAllLayers, -1, becomes 32 set bits.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// The body wins over the collider, so a hit on a child part yields the transform that the physics
// moves.
Transform* RaycastHit::GetTransform() const {
  if (rigidbody) return &rigidbody->GetTransform();
  if (collider) return &collider->GetTransform();
  return nullptr;
}

namespace {
PhysicsModule& Module() { return PhysicsModule::Of(Engine::Current()); }
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      RaycastHit& hit) {
  return Module().Raycast(origin, direction, maxDistance, static_cast<uint32_t>(layerMask), hit);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, int32_t layerMask) {
  return Module().OverlapSphere(center, radius, static_cast<uint32_t>(layerMask));
}

bool Physics::QueriesHitTriggers() { return Module().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { Module().SetQueriesHitTriggers(hit); }
Vector3 Physics::Gravity() { return Module().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { Module().SetGravity(gravity); }
bool Physics::LayersMeet(int a, int b) { return Module().LayersMeet(a, b); }

}  // namespace engine
