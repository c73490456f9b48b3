#pragma once
// The player record: the sound, music and vibration switches, the level counters and a few
// template counters, one preference key per field under the field's own name. There is no shared
// instance: callers load a fresh record when they need one and write it whole right after a change.

#include <cstdint>

#include "engine/base/types.h"

namespace Korvane {

struct SaveBox {
  static void Describe(engine::Fields<SaveBox>& f) {
    f.PrefsKey("enableSounds", &SaveBox::enableSounds)
        .PrefsKey("enableMusic", &SaveBox::enableMusic)
        .PrefsKey("enableVibro", &SaveBox::enableVibro)
        .PrefsKey("levelIndex", &SaveBox::levelIndex)
        .PrefsKey("displayLevelIndex", &SaveBox::displayLevelIndex)
        .PrefsKey("coins", &SaveBox::coins)
        .PrefsKey("stage", &SaveBox::stage)
        .PrefsKey("leadboardPlace", &SaveBox::leadboardPlace)
        .PrefsKey("tutorialOverheat", &SaveBox::tutorialOverheat);
  }

  bool enableSounds = true;
  bool enableMusic = true;
  bool enableVibro = true;
  int32_t levelIndex = 0;         ///< count of won levels
  int32_t displayLevelIndex = 1;  ///< the level number shown to the player
  int32_t coins = 0;
  int32_t stage = 1;
  int32_t leadboardPlace = 0;
  bool tutorialOverheat = false;
};

class SaveBoxLoader {
 public:
  /// A record read from the store: into `saveBox` when given (keys that are missing leave its
  /// fields as they are), else into a new record with the defaults. Returns the record read.
  static SaveBox Load(SaveBox* saveBox = nullptr);
  /// Writes every field, then flushes the store.
  static void Write(const SaveBox& saveBox);
};

}  // namespace Korvane
