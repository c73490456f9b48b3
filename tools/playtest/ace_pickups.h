#pragma once
// Where the ace looks on a bombing run and what else it shoots: the middle of a ground target (its
// base is on the ground, and rounds aimed there strike the ground in front of it), and the bonus
// pickups that enemies drop. A pickup is gone within seconds, so while one can be shot and is on
// screen, the ace turns to it first.

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Camera;
class Engine;
class Transform;
}  // namespace engine

namespace Vantor {
class ITarget;
}

namespace vantor::playtest {

/// The point of a ground target that the ace aims at: where its pointers hang, else its base.
engine::Ref<engine::Transform> GroundAimPoint(const Vantor::ITarget& target);

/// The pickups that can be shot now and that `camera` shows on a screen of `screen` pixels.
std::vector<engine::Ref<engine::Transform>> VisiblePickups(engine::Engine& engine, const engine::Camera& camera,
                                                           engine::Vector2 screen);

}  // namespace vantor::playtest
