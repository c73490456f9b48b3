#pragma once
// The facade through which the game loads its level scenes: by scene name or by index into a
// LevelsPreset, replacing the current scene, or by a weighted random pick that keeps a level just
// played from coming again at once. Its one-shot callbacks tell the level life cycle when a scene is
// in (loaded) and when the old one starts to go (unloaded).

#include <functional>
#include <string>
#include <vector>

#include "core/app/levels_preset.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {

class LevelLoader;

struct RandomLevelItem {
  int32_t levelIndex = 0;
  float probability = 1;
};

class LevelManager : public engine::Component {
 public:
  static void Describe(engine::Fields<LevelManager>& f);

  /// The one-shot loaded and unloaded callbacks.
  using LevelManagerDelegate = std::function<void()>;

  engine::Event<> EventFinishLoading;
  engine::Ref<LevelsPreset> levelsPreset;
  std::string entityContainerName = "Stage";
  bool setLoadedSceneAsActive = false;

  /// False (after a warning) when nothing could be started.
  bool LoadLevel(const std::string& aLevelName);
  bool LoadLevel(int aLevelIndex);
  bool UnloadCurrentAndLoad(const std::string& aLevelName);
  bool UnloadCurrentAndLoad(int aLevelIndex);
  bool LoadRandom();
  bool UnloadCurrentAndLoadRandom();
  bool UnloadLevel(const std::string& aLevelName);

  LevelManager& OnLoaded(LevelManagerDelegate aCallback);
  LevelManager& OnUnloaded(LevelManagerDelegate aCallback);

  std::string LastScene() const;
  const std::vector<std::string>& ScenesHistory() const;
  bool IsLevelLoaded() const;
  int TotalLevels() const;

  /// The preset index of a weighted random pick (see the class comment); 0 with no candidates.
  int SelectRandomLevel();
  const std::vector<RandomLevelItem>& RandomLevels() const { return _randomLevels; }

 private:
  void OnCreate() override;
  bool HasPreset() const;
  bool ResolveIndex(int aLevelIndex, std::string& name) const;
  void SetFinishLoading();
  void SetBeginUnloading();
  void BuildRandomLevels();

  std::vector<RandomLevelItem> _randomLevels;
  bool _randomBuilt = false;
  engine::Ref<LevelLoader> _loader;
  LevelManagerDelegate _loadedCallback;
  LevelManagerDelegate _unloadedCallback;
};

}  // namespace Korvane
