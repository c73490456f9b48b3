/*
 * Reports levels without scenes and keeps the drawn scene of a level: GetRandomScene draws an
 * index once and saves it, later calls return the same scene, and ResetScene clears it so that the
 * next call draws again.
 */
#include "gameplay/data/level_data.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "gameplay/data/character_data.h"

namespace Vantor {

void SpawnWaveItem::Describe(engine::Fields<SpawnWaveItem>& f) {
  f.Edit("side", &SpawnWaveItem::side)
      .Edit("enemy", &SpawnWaveItem::enemy)
      .Edit("count", &SpawnWaveItem::count)
      .Edit("spawnDelay", &SpawnWaveItem::spawnDelay);
}

void LevelData::OnCreated() {
  SaveableScriptable::OnCreated();
  if (scenes.empty()) engine::Log::Error("LevelData " + Name() + " has no scenes");
}

std::string LevelData::GetRandomScene() {
  engine::Log::Info("GetRandomScene: _lastLevelIndex = " + std::to_string(_lastLevelIndex));
  // Checked before the draw, which would otherwise index an empty list.
  if (scenes.empty()) {
    engine::Log::Error("LevelData " + Name() + " has no scene to load");
    return "";
  }
  if (_lastLevelIndex >= static_cast<int>(scenes.size())) {
    // Saved before the list got shorter: draw again.
    _lastLevelIndex = -1;
  }
  if (_lastLevelIndex < 0) {
    _lastLevelIndex = engine::Engine::Current().GetRandom().Range(0, static_cast<int>(scenes.size()));
    // Saved only when a new draw is made, so a restart finds the same scene.
    Save();
  }
  return scenes[static_cast<size_t>(_lastLevelIndex)];
}

void LevelData::ResetScene() {
  _lastLevelIndex = -1;
  Save();
}

}  // namespace Vantor
