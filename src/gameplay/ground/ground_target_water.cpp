/*
 * Looks up the water surface once, at creation, and passes it to the FloatingObject on the same
 * object; if either is absent it logs that and leaves the object as it was.
 */
#include "gameplay/ground/ground_target_water.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/water/floating_object.h"
#include "engine/water/water_surface.h"

namespace Vantor {

void GroundTargetWater::OnCreate() {
  engine::Ref<engine::FloatingObject> floating = GetComponent<engine::FloatingObject>();
  if (!floating) {
    engine::Log::Error("GroundTargetWater on `" + Owner().Path() + "` has no FloatingObject beside it");
    return;
  }
  // The search is not repeated, so a surface that appears later is not picked up.
  engine::Ref<engine::WaterSurface> water = engine::Engine::Current().FindFirst<engine::WaterSurface>();
  if (!water) {
    engine::Log::Warning("GroundTargetWater on `" + Owner().Path() + "` finds no WaterSurface in the scene");
    return;
  }
  floating->SetWater(water);
}

}  // namespace Vantor
