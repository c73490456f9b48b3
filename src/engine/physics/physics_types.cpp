// Registers the physics components, their enums and the settings asset, so that content can name them.

#include "engine/base/types.h"
#include "engine/content/data_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

// The flag makes repeated calls harmless: the first one registers everything and later ones return
// at once. Collider is registered ahead of the four shapes that name it as their base.
void RegisterPhysicsTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  // These strings are the spellings content uses for the values, so changing one breaks content
  // that holds the old spelling.
  Enums::Register<CapsuleDirection>(
      {{"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}});
  Enums::Register<ForceMode>({{"Force", ForceMode::Force},
                              {"Acceleration", ForceMode::Acceleration},
                              {"Impulse", ForceMode::Impulse},
                              {"VelocityChange", ForceMode::VelocityChange}});
  Types::Register<PhysicsSettings, DataAsset>();
  Types::Register<Rigidbody, Component>();
  Types::Register<Collider, Component>();
  Types::Register<BoxCollider, Collider>();
  Types::Register<SphereCollider, Collider>();
  Types::Register<CapsuleCollider, Collider>();
  Types::Register<MeshCollider, Collider>();
  // Its registered base is Component, not Collider, so the registry does not list it among the
  // collider shapes.
  Types::Register<BoxCollider2D, Component>();
}

}  // namespace engine
