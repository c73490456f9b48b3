/*
 * Wraps ZarnPrefs for the player record: Load returns a copy even when it fills the caller's
 * record, so later changes reach the store only through Write.
 */
#include "common/persistence/save_box.h"

#include "core/framework/prefs/zarn_prefs.h"
#include "engine/storage/prefs.h"

namespace Korvane {

SaveBox SaveBoxLoader::Load(SaveBox* saveBox) {
  if (!saveBox) {
    SaveBox box;
    Zarnhold::Prefs::ZarnPrefs::Deserialize(box);
    return box;
  }
  Zarnhold::Prefs::ZarnPrefs::Deserialize(*saveBox);
  return *saveBox;
}

void SaveBoxLoader::Write(const SaveBox& saveBox) {
  Zarnhold::Prefs::ZarnPrefs::Serialize(saveBox);
  engine::Prefs::Flush();
}

}  // namespace Korvane
