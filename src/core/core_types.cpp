// Registers the types of the application core and the framework.

#include "core/app/game.h"
#include "core/framework/zarn_entity.h"
#include "core/app/level_loader.h"
#include "core/app/level_manager.h"
#include "core/app/levels_preset.h"
#include "engine/base/types.h"

void RegisterCoreTypes() {
  using namespace engine;
  Types::Register<Zarnhold::Inject::ZarnAbstractBootstrapper>().CreationOrder(
      Zarnhold::Inject::ZarnAbstractBootstrapper::kCreationOrder);
  Types::Register<Korvane::Game, Zarnhold::Inject::ZarnAbstractBootstrapper>();
  Types::Register<Zarnhold::Core::ZarnEntity>();
  Types::Register<Korvane::LevelLoader>();
  Types::Register<Korvane::LevelManager>();
  Types::Register<LevelsPreset>();
}
