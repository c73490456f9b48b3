#pragma once
// The shipped game booted to a level as a player finds it: the displayed level written to the save,
// the level's data changed as a test needs before the game loads its scene, and the game stepped
// until it has prepared the level behind the main menu (the scene's hub is injected and holds the
// player's aircraft).

#include <functional>

#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/level_library.h"
#include "support/test_world.h"

namespace vantor::test {

/// The prepared level's hub; none when the game has not prepared it within 20 virtual seconds.
/// `ready` may ask for more before the wait ends.
inline engine::Ref<Vantor::BattleMaster> BootToLevel(GameWorld& world, int displayLevel,
                                                     const std::function<void(Vantor::LevelData&)>& edit = {},
                                                     const std::function<bool(Vantor::BattleMaster&)>& ready = {}) {
  Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
  box.displayLevelIndex = displayLevel;
  Korvane::SaveBoxLoader::Write(box);
  auto library = Settings::GetReference<Vantor::LevelLibrary>();
  if (edit && library && displayLevel >= 1 && displayLevel <= static_cast<int>(library->levels.size()))
    edit(*library->levels[static_cast<size_t>(displayLevel - 1)]);
  auto* container = dynamic_cast<Zarnhold::Inject::ZarnInjectContainer*>(Zarnhold::Inject::ZarnInject::Container());
  for (int frame = 0; frame < 60 * 20; ++frame) {
    if (container && container->IsRegistered(typeid(Vantor::BattleMaster))) {
      engine::Ref<Vantor::BattleMaster> master = Zarnhold::Inject::ZarnInject::Locator()->Resolve<Vantor::BattleMaster>();
      if (master && master->player && (!ready || ready(*master))) return master;
    }
    world.Step();
  }
  return {};
}

}  // namespace vantor::test
