#pragma once
// The physics layers that aircraft crash and ram by, as content/settings/physics.yaml numbers them.

namespace Vantor::AircraftLayers {

inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;
inline constexpr int kPlayer = 8;
inline constexpr int kEnemy = 9;
inline constexpr int kObstacle = 11;

}  // namespace Vantor::AircraftLayers
