#include "common/persistence/save_box.h"

#include "core/framework/prefs/zarn_prefs.h"
#include "engine/storage/prefs.h"

namespace Korvane {

SaveBox SaveBoxLoader::Load(const SaveBox* saveBox) {
  SaveBox box = saveBox ? *saveBox : SaveBox();
  Zarnhold::Prefs::ZarnPrefs::Deserialize(box);
  return box;
}

void SaveBoxLoader::Write(const SaveBox& saveBox) {
  Zarnhold::Prefs::ZarnPrefs::Serialize(saveBox);
  engine::Prefs::Flush();
}

}  // namespace Korvane
