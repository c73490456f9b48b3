/*
 * Chooses the level to play from the displayed level number of the player record; when that number
 * has no authored level, a drawn replay level stands in, and its index is saved so that later
 * calls return it until ResetRandomLevel clears it.
 */
#include "gameplay/data/level_library.h"

#include "common/persistence/save_box.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Vantor {

engine::Ref<LevelData> LevelLibrary::GetCurrentLevelData() {
  // The number counts from 1: with 10 levels, 3 plays levels[2], while 11, 0 or an empty entry
  // falls through to the replay level.
  int n = Korvane::SaveBoxLoader::Load().displayLevelIndex;
  if (n - 1 >= 0 && n - 1 < static_cast<int>(levels.size()) && levels[static_cast<size_t>(n - 1)])
    return levels[static_cast<size_t>(n - 1)];

  if (_randomLevelIndex >= 0 && _randomLevelIndex < static_cast<int>(levels.size()) &&
      levels[static_cast<size_t>(_randomLevelIndex)])
    return levels[static_cast<size_t>(_randomLevelIndex)];

  // Draw a replay level (again, when the remembered one no longer exists).
  std::vector<size_t> candidates;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] && levels[i]->isAllowForRandomSelection) candidates.push_back(i);
  if (candidates.empty()) {
    engine::Log::Error("LevelLibrary " + Name() + ": no level is marked for replay; choosing among all levels");
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i]) candidates.push_back(i);
  }
  if (candidates.empty()) {
    engine::Log::Error("LevelLibrary " + Name() + " has no levels");
    return {};
  }
  size_t pick = candidates[static_cast<size_t>(
      engine::Engine::Current().GetRandom().Range(0, static_cast<int>(candidates.size())))];
  // The first occurrence of the drawn level, as the list may name one level twice.
  for (size_t i = 0; i < levels.size(); ++i) {
    // With a list A, B, A, a draw of index 2 is stored as 0.
    if (levels[i] == levels[pick]) {
      pick = i;
      break;
    }
  }
  _randomLevelIndex = static_cast<int32_t>(pick);
  Save();
  return levels[pick];
}

void LevelLibrary::ResetRandomLevel() {
  _randomLevelIndex = -1;
  for (auto& level : levels) {
    if (!level) continue;
    // A level saves its own cleared scene; the Save below is for the library's drawn index.
    level->ResetScene();
  }
  Save();
}

}  // namespace Vantor
