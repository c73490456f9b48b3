#pragma once
// The camera states of the game. The level life cycle, the gun and the level-end portal switch
// between them; `CutScene` is only tested for, and `Battle` and `Lobby` are never used.

#include <cstdint>

namespace Vantor {

enum class VirtualCameraName : int32_t {
  None = 0,
  Wait = 1,
  Game = 2,
  Battle = 3,
  GameOver = 4,
  Lobby = 5,
  Shoot = 6,
  Bombing = 7,
  BombingShoot = 8,
  BombingWait = 9,
  CutScene = 10,
};

}  // namespace Vantor
