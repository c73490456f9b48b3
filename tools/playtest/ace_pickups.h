#pragma once
// What the ace shoots besides enemies and ground targets: the bonus pickups that enemies drop. A
// pickup is gone within seconds, so while one can be shot and is on screen, the ace turns to it
// first.

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Camera;
class Engine;
class Transform;
}  // namespace engine

namespace vantor::playtest {

/// The pickups that can be shot now and that `camera` shows on a screen of `screen` pixels.
std::vector<engine::Ref<engine::Transform>> VisiblePickups(engine::Engine& engine, const engine::Camera& camera,
                                                           engine::Vector2 screen);

}  // namespace vantor::playtest
