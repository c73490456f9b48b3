#pragma once
// The bombing run's own drag controller for two aiming axes. It switches itself off as it is
// created and nothing switches it on: the belly gun is aimed by the air-battle controller, which
// serves both kinds of level. Were it on, it would turn its horizontal and vertical axes by the
// player's drag under the current weapon's limits while the level runs, and level them at each
// level's preparation.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Korvane::UI {
class TapHandler;
}

namespace Vantor {

class CharacterMaster;
class GameManager;

class CharacterControllerBombing : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterControllerBombing>& f);

  void OnDrag(engine::Vector2 delta);
  void ResetAxis();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRotation(float dX, float dY);

  engine::Ref<GameManager> _gameManager;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<Korvane::UI::TapHandler> _dragSurface;
  engine::Ref<engine::Transform> _weaponHorizontalAxis;
  engine::Ref<engine::Transform> _weaponVerticalAxis;
  float _rotationX = 0;
  float _rotationY = 180;
};

}  // namespace Vantor
