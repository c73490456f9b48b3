#pragma once
// One short floating text of the HUD, such as "+50" over the money counter or a notice over a
// button: it fades in where it is shown, drifts along its direction for its life time while it
// fades out, and then goes back under the view and switches itself off, which returns it to its
// pool. It follows game time, so it stands still while the game is paused.

#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

namespace Vantor {

class FlyingLabel : public engine::Component {
 public:
  static void Describe(engine::Fields<FlyingLabel>& f);

  /// Seconds after the start at which the fade-out begins.
  static constexpr float kHideAt = 0.7f;

  engine::Ref<engine::Text> labelText;
  engine::Vector3 moveDirection{0, 1, 0};
  /// Seconds of the drift.
  float lifeTime = 1;
  /// The drift covers lifeTime / moveSpeed times moveDirection; 0 or less: no drift.
  float moveSpeed = 1;
  engine::Ease moveEase = engine::Ease::InSine;
  /// On the label's own object.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float showDuration = 0.1f;
  float hideDuration = 0.5f;
  engine::Ease showEase = engine::Ease::Unset;
  engine::Ease hideEase = engine::Ease::InSine;

  /// Shows `text` at `position`: local to `container` when one is given, else in the world.
  void Show(const engine::Vector3& position, const std::string& text, engine::Transform* container);

 protected:
  void OnCreate() override;

 private:
  void Finish();

  engine::Ref<engine::Transform> _parent;
};

}  // namespace Vantor
