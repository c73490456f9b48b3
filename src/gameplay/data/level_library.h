#pragma once
// The authored levels in their order, and the choice of the level to play: levels 1 to N as
// authored, then a level drawn among those marked for replay, remembered (through losses and
// restarts) until it is won.

#include <vector>

#include "common/persistence/saveable_scriptable.h"
#include "engine/base/ref.h"
#include "gameplay/data/level_data.h"

namespace Vantor {

class LevelLibrary : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<LevelLibrary>& f) {
    f.Edit("levels", &LevelLibrary::levels)
        .Edit("debugLevel", &LevelLibrary::debugLevel)
        .Saved(SaveableFieldAttribute("randomLevel"), &LevelLibrary::_randomLevelIndex, "_randomLevelIndex");
  }

  std::vector<engine::Ref<LevelData>> levels;
  engine::Ref<LevelData> debugLevel;

  /// The level to play for the displayed level number of the player record.
  engine::Ref<LevelData> GetCurrentLevelData();
  /// Forgets the drawn replay level and every level's drawn scene (after every win).
  void ResetRandomLevel();
  int RandomLevelIndex() const { return _randomLevelIndex; }

 private:
  int32_t _randomLevelIndex = -1;
};

}  // namespace Vantor
