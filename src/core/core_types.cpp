// Registers the types of the application core and the framework.

#include "core/app/game.h"
#include "core/framework/fsm/zarn_fsm_agent.h"
#include "core/framework/pools/zarn_pool.h"
#include "core/framework/zarn_entity.h"
#include "core/app/level_loader.h"
#include "core/app/scene_loader.h"
#include "core/app/level_manager.h"
#include "core/app/levels_preset.h"
#include "core/app/name_data.h"
#include "core/framework/cameras/zarn_camera_shake.h"
#include "core/framework/utils/zarn_fps_counter.h"
#include "core/framework/zarn_debug_scenario.h"
#include "engine/base/types.h"

// Makes the component, data asset and enum types of the application core and the framework known
// to the engine's type registry, in a single pass that keeps no state of its own. A second
// template argument names the base class of the type being registered. Where both the base and the
// derived type are registered here, the base comes first.
void RegisterCoreTypes() {
  using namespace engine;
  // The creation order is read from the class's own constant, so it is changed there and not here.
  Types::Register<Zarnhold::Inject::ZarnAbstractBootstrapper>().CreationOrder(
      Zarnhold::Inject::ZarnAbstractBootstrapper::kCreationOrder);
  Types::Register<Korvane::Game, Zarnhold::Inject::ZarnAbstractBootstrapper>();
  Types::Register<Zarnhold::Core::ZarnEntity>();
  Types::Register<Zarnhold::Pools::ZarnPoolPreset>();
  Types::Register<Zarnhold::Pools::ZarnPoolable>();
  Types::Register<Zarnhold::Pools::ZarnPoolLoader>();
  // Each string is paired with the enum value it stands for; a new PropKind value needs its own
  // pair here to have a registered name.
  Enums::Register<Zarnhold::Fsm::PropKind>({{"Bool", Zarnhold::Fsm::PropKind::Bool},
                                            {"Int", Zarnhold::Fsm::PropKind::Int},
                                            {"Float", Zarnhold::Fsm::PropKind::Float},
                                            {"Trigger", Zarnhold::Fsm::PropKind::Trigger}});
  Types::Register<Zarnhold::Fsm::ZarnFsmPreset>();
  Types::Register<Zarnhold::Fsm::ZarnFsmState>();
  Types::Register<Zarnhold::Fsm::ZarnFsmAgent>();
  Types::Register<Korvane::LevelLoader>();
  Types::Register<Korvane::LevelManager>();
  // SceneLoader describes no fields of its own; the base named here ties it to LevelLoader,
  // registered two lines earlier.
  Types::Register<Korvane::SceneLoader, Korvane::LevelLoader>();
  Types::Register<LevelsPreset>();
  Types::Register<Korvane::NameData, DataAsset>();
  Enums::Register<Zarnhold::Cameras::ShakeType>({{"CameraMatrix", Zarnhold::Cameras::ShakeType::CameraMatrix},
                                                 {"LocalPosition", Zarnhold::Cameras::ShakeType::LocalPosition}});
  Types::Register<Zarnhold::Cameras::ZarnCameraShakePreset, DataAsset>();
  Types::Register<Zarnhold::Cameras::ZarnCameraShake>();
  Types::Register<Zarnhold::Utils::ZarnFpsCounter>();
  Types::Register<Zarnhold::Core::ZarnDebugScenarioView>();
}
