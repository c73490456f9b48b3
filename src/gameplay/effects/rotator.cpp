/*
 * Scales the rate by frame time: 90 at a 0.02 s step turns 1.8 degrees.
 */
#include "gameplay/effects/rotator.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Vantor {

void Rotator::Update() { GetTransform().Rotate(rotationSpeed * engine::Time::DeltaTime(), engine::Space::Self); }

}  // namespace Vantor
