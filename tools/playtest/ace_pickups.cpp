/*
 * Stateless lookups for AcePilot::PickTarget, which measures the transforms they return against
 * the screen centre and drops its other candidates when any pickup is visible.
 */
#include "ace_pickups.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "gameplay/bonus/bonus.h"
#include "gameplay/ground/ground_target_master.h"

namespace vantor::playtest {

engine::Ref<engine::Transform> GroundAimPoint(const Vantor::ITarget& target) {
  // Other target kinds fail the cast and use their own transform, which PickTarget has already
  // checked, as it dereferences the result.
  if (auto ground = dynamic_cast<const Vantor::GroundTargetMaster*>(&target); ground && ground->pointerTarget)
    return ground->pointerTarget;
  return target.transform();
}

std::vector<engine::Ref<engine::Transform>> VisiblePickups(engine::Engine& engine, const engine::Camera& camera,
                                                           engine::Vector2 screen) {
  std::vector<engine::Ref<engine::Transform>> seen;
  for (const engine::Ref<Vantor::Bonus>& bonus : engine.FindAll<Vantor::Bonus>()) {
    if (!bonus || bonus->GetState() != Vantor::Bonus::State::Live) continue;
    engine::Vector3 p = camera.WorldToScreenPoint(bonus->GetTransform().Position());
    // A point behind the camera can still project inside the screen, so depth is tested too; edges
    // count, so x = 414 passes at width 414.
    if (p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y) seen.push_back(bonus->transform());
  }
  return seen;
}

}  // namespace vantor::playtest
