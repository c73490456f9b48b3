#pragma once
// One marker of a world target on the HUD canvas: an enemy aircraft, an enemy weapon about to fire,
// a ground target or a turret. While the target is on screen the marker sits over it, sized to the
// target's projected mesh; off the left or right side it turns into an arrow pinned to that edge.
// It moves after every camera update, so it sees the camera where it is drawn. Activated markers
// are bright and large, selected ones (under the gun's aim) a little larger still; its turns and
// tweens follow game time. A marker whose target is gone destroys itself.

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class CanvasScaler;
class Image;
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace engine

namespace Korvane::UI {

class ProgressBar;

class ScreenPointer : public engine::Component {
 public:
  static void Describe(engine::Fields<ScreenPointer>& f);

  /// Seconds of a turn between the edges and the target.
  static constexpr float kTurnDuration = 0.2f;
  /// The scale of a selected marker.
  static constexpr float kSelectedScale = 1.3f;

  engine::Ref<engine::Image> image;
  /// The arrow at an edge, and the marker over a target that has a mesh.
  std::string edgeSprite;
  std::string targetSprite;
  engine::Vector2 defaultActiveSize{100, 100};
  /// Canvas units: the marker over a mesh stays between these.
  float maxSize = 666;
  float minSize = 50;
  /// Added to the position of a target without a mesh.
  engine::Vector3 targetOffset{0, 0, 0};
  /// Seconds of every fade and resize.
  float activateDuration = 0.1f;
  /// An active marker is beyond that edge.
  bool isRightOut = false;
  bool isLeftOut = false;
  /// May be none.
  engine::Ref<ProgressBar> healthBar;
  engine::Ref<engine::Transform> target;

  void Initialize(engine::Transform& aTarget, engine::Ref<engine::RectTransform> aBounds,
                  engine::Ref<engine::Camera> aCamera, engine::Ref<engine::CanvasScaler> aCanvasScaler);
  void SetPointerSize(const engine::Vector2& size, const engine::Vector2& activeSize);
  /// The alpha of the marker while it is not active.
  void SetPointerAlpha(float alpha);
  /// The colour, at full alpha while active, else at the marker's alpha.
  void SetColor(const engine::Color& color);
  void Activate();
  void Deactivate();
  /// Only while the image is enabled; a second select does nothing.
  void Select();
  /// Only after a select.
  void Deselect();
  /// Disables the image for good: selects and deselects then do nothing.
  void HidePointer();
  engine::Ref<ProgressBar> GetHealthBar() const { return healthBar; }
  /// The health bar follows the marker: shown while it is over its target, hidden at the edges.
  void ShowHealthBar(bool value);
  static engine::Vector3 WorldToScreenSpace(const engine::Vector3& worldPos, const engine::Camera& camera,
                                            const engine::RectTransform* area);

  /// Follows the target once (each camera update calls it).
  void UpdatePosition();

  /// 0 at the left edge, 1 over the target, 2 at the right edge; -1 before the first update.
  int CurrentSide() const { return _currentSide; }
  bool IsActive() const { return _active; }
  bool IsSelected() const { return _selected; }
  engine::Vector2 Size() const { return _size; }
  engine::Vector2 ActiveSize() const { return _activeSize; }
  float OriginAlpha() const { return _originAlpha; }
  bool HasMesh() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CameraUpdatedHandler() { UpdatePosition(); }
  void UpdateSize();
  void Turn(int side);
  engine::Task<> TurnRoutine(int side, float angle);
  void KillTweens();
  float RestingAlpha() const { return _active ? 1.0f : _originAlpha; }

  engine::Ref<engine::RectTransform> _bounds;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::CanvasScaler> _canvasScaler;
  engine::Vector3 _position{0, 0, 0};
  engine::RoutineHandle _animationRoutine;
  int _currentSide = -1;
  bool _active = false;
  bool _selected = false;
  engine::Vector2 _size{0, 0};
  engine::Vector2 _activeSize{0, 0};
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::MeshRenderer> _targetMeshFiler;
  float _originAlpha = 1;
  bool _healthBarActive = false;
  bool _subscribed = false;
  engine::Tween _fadeTween;
  engine::Tween _scaleTween;
};

}  // namespace Korvane::UI
