#include "core/app/boot.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"

namespace Korvane {

bool BootGame(engine::Engine& engine, const std::string& bootScene) {
  engine::Content& content = engine.GetContent();
  if (!content.Ok()) {
    engine::Log::Error("The content has " + std::to_string(content.Errors().size()) +
                       " errors (listed above); the game cannot start");
    return false;
  }
  content.ActivateAssets();
  return engine.Scenes().LoadScene(bootScene) != nullptr;
}

}  // namespace Korvane
