#pragma once
// The framework's second scene loader: the same loads, unloads, events, callbacks and history as
// LevelLoader, but a loaded scene is finished as soon as the engine reports it, without the wait
// after loading. Level scenes go through LevelLoader; this one is for scenes that need no settling.

#include "core/app/level_loader.h"

namespace Korvane {

class SceneLoader : public LevelLoader {
 public:
  static void Describe(engine::Fields<SceneLoader>& f) {}

  SceneLoader() { delayAfterSceneLoading = 0; }
};

}  // namespace Korvane
