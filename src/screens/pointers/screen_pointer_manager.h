#pragma once
// The markers of world targets on the HUD canvas: the waves mark the enemies they spawn, enemy and
// ground weapons mark themselves before they fire, the gun selects the marker under its aim, and a
// target's marker goes when the target does. While an active marker is off the left or right side
// of the screen, a glow lights that edge. A boot-scene object on the game's canvas, registered for
// injection when the boot scene holds one. Every per-target operation acts on the first marker of
// that target and does nothing when it has none.

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class CanvasScaler;
class Image;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace Korvane::UI {

class ProgressBar;
class ScreenPointer;

class ScreenPointerManager : public engine::Component {
 public:
  static void Describe(engine::Fields<ScreenPointerManager>& f);

  /// Seconds of an edge glow's fade.
  static constexpr float kGradientFadeSeconds = 0.3f;

  /// Carries a ScreenPointer.
  engine::Ref<engine::SceneObject> pointerTemplate;
  engine::Ref<engine::RectTransform> bounds;
  /// The camera that the markers project through; none: the main camera.
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Image> leftGradient;
  engine::Ref<engine::Image> rightGradient;

  void CreatePointer(engine::Transform& target);
  void DeletePointer(engine::Transform& target);
  void DeleteAllPointers();
  void ActivatePointer(engine::Transform& target);
  void DeactivatePointer(engine::Transform& target);
  void SelectPointer(engine::Transform& target);
  void DeselectPointer(engine::Transform& target);
  void HidePointer(engine::Transform& target);
  void UpdatePointerColor(engine::Transform& target, const engine::Color& color);
  engine::Ref<ProgressBar> GetHealthBar(engine::Transform& target);
  void ShowHealthBar(engine::Transform& target, bool value);
  /// For new markers, and for every marker there is.
  void SetPointerSize(const engine::Vector2& size, const engine::Vector2& activeSize);
  void SetPointerAlpha(float alpha);

  void ShowLeftGradient();
  void HideLeftGradient();
  void ShowRightGradient();
  void HideRightGradient();

  /// The first live marker of `target`, or none.
  engine::Ref<ScreenPointer> Find(const engine::Transform& target) const;
  /// The live markers, in creation order.
  std::vector<engine::Ref<ScreenPointer>> Pointers() const;
  bool LeftGradientShowed() const { return _leftGradientShowed; }
  bool RightGradientShowed() const { return _rightGradientShowed; }

 protected:
  void Update() override;

 private:
  void Fade(const engine::Ref<engine::Image>& gradient, engine::RoutineHandle& routine, float alpha);

  std::vector<engine::Ref<ScreenPointer>> _pointers;
  engine::RoutineHandle _leftGradientRoutine;
  engine::RoutineHandle _rightGradientRoutine;
  bool _leftGradientShowed = false;
  bool _rightGradientShowed = false;
  engine::Vector2 _pointerSize{0, 0};
  engine::Vector2 _pointerActiveSize{0, 0};
  float _pointerAlpha = 0;
};

}  // namespace Korvane::UI
