/*
 * Looks up the active scene in a list on creation, then steps through that list cyclically.
 */
#include "audio/examples/load_next_scene.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace Lumo::Examples {

void LoadNextScene::OnCreate() {
  engine::Scene* active = engine::Engine::Current().Scenes().GetActiveScene();
  auto it = active ? std::find(sceneNames.begin(), sceneNames.end(), active->Name()) : sceneNames.end();
  curIndex = it == sceneNames.end() ? -1 : static_cast<int32_t>(it - sceneNames.begin());
}

void LoadNextScene::LoadNext() {
  if (sceneNames.empty()) return;
  // With three scenes, index 2 wraps to 0, and the -1 of an unlisted scene also becomes 0, the
  // first entry.
  curIndex = (curIndex + 1) % static_cast<int32_t>(sceneNames.size());
  engine::Engine::Current().Scenes().LoadSceneAsync(sceneNames[curIndex], engine::LoadSceneMode::Single);
}

}  // namespace Lumo::Examples
