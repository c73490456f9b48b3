#pragma once
// Starting the game on an engine: registers the game's types, wakes the data assets and loads the
// boot scene, whose bootstrapper takes it from there. Both programs and the tests start this way.

#include <string>

namespace engine {
class Engine;
}

namespace Korvane {

inline constexpr const char* kBootSceneName = "Boot";

/// Call RegisterGameTypes() before making the engine: content is read when the engine is made.
/// Returns false (after logging why) when the content has errors or no boot scene.
bool BootGame(engine::Engine& engine, const std::string& bootScene = kBootSceneName);

}  // namespace Korvane
