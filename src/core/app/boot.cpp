#include "core/app/boot.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/sound/sound_module.h"

namespace Korvane {

bool BootGame(engine::Engine& engine, const std::string& bootScene) {
  engine::Content& content = engine.GetContent();
  if (!content.Ok()) {
    engine::Log::Error("The content has " + std::to_string(content.Errors().size()) +
                       " errors (listed above); the game cannot start");
    return false;
  }
  // Sound plays through the device when there is a window, through the loopback mix when headless.
  if (!engine.Module<engine::SoundModule>()) engine.AddModule<engine::SoundModule>(engine);
  content.ActivateAssets();
  return engine.Scenes().LoadScene(bootScene) != nullptr;
}

}  // namespace Korvane
