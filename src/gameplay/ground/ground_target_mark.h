#pragma once
// The attack mark over an armed ground target: an image above the target that shows while the
// turret prepares and fires, pulses in size, and takes its colour from a gradient as the turret's
// charge runs from 0 to 1; the target's screen pointer takes the same colour. It starts hidden,
// and hides when the target is destroyed or the level ends.

#include "common/util/tween_settings.h"
#include "engine/base/gradient.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Korvane::UI {
class ScreenPointerManager;
}

namespace Vantor {

class GameManager;
class GroundTargetMaster;

class GroundTargetMark : public engine::Component {
 public:
  static void Describe(engine::Fields<GroundTargetMark>& f);

  engine::Ref<engine::Image> targetMark;
  engine::Gradient gradient;
  /// The pulse: the scale it swells to (value), its duration and ease.
  TweenSettings scaleTween;

  void ShowMark(bool value);
  void ChangeMarkColor(float time);
  void HideMark(bool isPlayerWin);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<GroundTargetMaster> _master;
};

}  // namespace Vantor
