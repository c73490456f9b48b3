/*
 * Loads the stored save, replaces only the displayed level and writes the whole box back.
 */
#include "gameplay/effects/level_cheat.h"

#include "common/persistence/save_box.h"

namespace Vantor {

void LevelCheat::Execute() {
  Korvane::SaveBox saveBox = Korvane::SaveBoxLoader::Load();
  saveBox.displayLevelIndex = level;
  Korvane::SaveBoxLoader::Write(saveBox);
}

}  // namespace Vantor
