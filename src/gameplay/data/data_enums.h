#pragma once
// The kinds that the gameplay data is sorted by.

#include <cstdint>

namespace Vantor {

enum class LevelTypeEnum : int32_t { AirBattle = 0, Bombing = 1 };
enum class WeaponTypeEnum : int32_t { MachineGun = 0, HomeMissile = 1 };
enum class GroundTargetType : int32_t { Unarmed = 0, Armed = 1 };
enum class VisualThemeEnum : int32_t { Light = 0, Dark = 1 };

}  // namespace Vantor

/// Where an enemy path enters the screen.
enum class EnemySideEnum : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
