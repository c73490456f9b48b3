/*
 * Places, sizes and turns one marker from the camera's update event, which leads to
 * UpdatePosition. That projects the target, picks a side, and hands over to Turn for the sprite
 * and rotation and to UpdateSize for the size over a mesh. Initialize has to run before the first
 * camera update, because a marker without a target destroys itself there. _active decides the
 * resting alpha and size that the setters, tweens and turns go back to, while selection adds its
 * own fade and scale on top.
 */
#include "screens/pointers/screen_pointer.h"

#include <algorithm>
#include <limits>

#include "engine/async/waits.h"
#include "engine/camera/camera_rig_module.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tweens.h"
#include "screens/hud/progress_bar.h"

namespace Korvane::UI {

void ScreenPointer::Describe(engine::Fields<ScreenPointer>& f) {
  f.Edit("image", &ScreenPointer::image)
      .Edit("edgeSprite", &ScreenPointer::edgeSprite)
      .Edit("targetSprite", &ScreenPointer::targetSprite)
      .Edit("defaultActiveSize", &ScreenPointer::defaultActiveSize)
      .Edit("maxSize", &ScreenPointer::maxSize)
      .Edit("minSize", &ScreenPointer::minSize)
      .Edit("targetOffset", &ScreenPointer::targetOffset)
      .Edit("activateDuration", &ScreenPointer::activateDuration)
      .Edit("isRightOut", &ScreenPointer::isRightOut)
      .Edit("isLeftOut", &ScreenPointer::isLeftOut)
      .Edit("healthBar", &ScreenPointer::healthBar)
      .Edit("target", &ScreenPointer::target);
}

void ScreenPointer::OnCreate() {
  // The image's own alpha is the resting alpha until SetPointerAlpha replaces it.
  if (image) _originAlpha = image->color.a;
}

void ScreenPointer::OnEnable() {
  if (_subscribed) return;
  _subscribed = true;
  engine::CameraRigModule::Of(engine::Engine::Current())
      .EventCameraUpdated.Add(this, &ScreenPointer::CameraUpdatedHandler);
}

void ScreenPointer::OnDisable() {
  if (_subscribed) {
    _subscribed = false;
    engine::CameraRigModule::Of(engine::Engine::Current())
        .EventCameraUpdated.Remove(this, &ScreenPointer::CameraUpdatedHandler);
  }
  KillTweens();
}

void ScreenPointer::Initialize(engine::Transform& aTarget, engine::Ref<engine::RectTransform> aBounds,
                               engine::Ref<engine::Camera> aCamera, engine::Ref<engine::CanvasScaler> aCanvasScaler) {
  target = engine::Ref<engine::Transform>(&aTarget);
  _bounds = std::move(aBounds);
  _camera = std::move(aCamera);
  _canvasScaler = std::move(aCanvasScaler);
  // Looked up once and on the target's own object; without a renderer here the marker is treated
  // as meshless.
  _targetMeshFiler = aTarget.GetComponent<engine::MeshRenderer>();
  // Stands in until SetPointerSize is called, which therefore has to come after Initialize to have
  // effect.
  _activeSize = defaultActiveSize;
  _rectTransform = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(Owner()));
  // Laid out now: the marker is placed by its Transform from its first camera update on.
  if (_rectTransform) _rectTransform->Sync();
  if (healthBar) healthBar->Owner().SetActive(false);
  if (!HasMesh() && image) image->sprite = edgeSprite;
}

bool ScreenPointer::HasMesh() const { return _targetMeshFiler && _targetMeshFiler->GetMesh() != nullptr; }

// Applies the size for the current state at once, without a tween. Over a target with a mesh, the
// next UpdateSize overrides it.
void ScreenPointer::SetPointerSize(const engine::Vector2& size, const engine::Vector2& activeSize) {
  _size = size;
  _activeSize = activeSize;
  if (_rectTransform) _rectTransform->SetSizeDelta(_active ? activeSize : size);
}

void ScreenPointer::SetPointerAlpha(float alpha) {
  _originAlpha = alpha;
  if (image) image->color.a = RestingAlpha();
}

void ScreenPointer::SetColor(const engine::Color& color) {
  if (image) image->color = {color.r, color.g, color.b, RestingAlpha()};
}

void ScreenPointer::KillTweens() {
  engine::Tweens::KillTarget(image.Get());
  engine::Tweens::KillTarget(&GetTransform());
}

// UpdateSize also writes the size on each camera update while the marker is over a mesh, so this
// resize lasts only at an edge or over a target without one.
void ScreenPointer::Activate() {
  _active = true;
  KillTweens();
  if (image)
    _fadeTween = engine::UiTweens::Fade(*image, 1, activateDuration).SetEase(engine::Ease::InSine);
  if (_rectTransform)
    engine::UiTweens::SizeDelta(*_rectTransform, _activeSize, activateDuration).SetEase(engine::Ease::InSine);
}

void ScreenPointer::Deactivate() {
  _active = false;
  KillTweens();
  if (image)
    _fadeTween = engine::UiTweens::Fade(*image, _originAlpha, activateDuration).SetEase(engine::Ease::InSine);
  if (_rectTransform)
    engine::UiTweens::SizeDelta(*_rectTransform, _size, activateDuration).SetEase(engine::Ease::InSine);
}

void ScreenPointer::Select() {
  if (!image || !image->IsEnabled() || _selected) return;
  _selected = true;
  // Only the fade and the scale: a resize that Activate started runs on to its end.
  _fadeTween.Kill();
  _scaleTween.Kill();
  _fadeTween = engine::UiTweens::Fade(*image, 1, activateDuration).SetEase(engine::Ease::InSine);
  _scaleTween = engine::Tweens::Scale(GetTransform(), kSelectedScale, activateDuration).SetEase(engine::Ease::InSine);
}

void ScreenPointer::Deselect() {
  if (!image || !image->IsEnabled() || !_selected) return;
  _selected = false;
  _fadeTween.Kill();
  _scaleTween.Kill();
  // An active marker stays bright.
  _fadeTween = engine::UiTweens::Fade(*image, RestingAlpha(), activateDuration).SetEase(engine::Ease::InSine);
  _scaleTween = engine::Tweens::Scale(GetTransform(), 1.0f, activateDuration).SetEase(engine::Ease::InSine);
}

// Only the image goes: the marker keeps following its target, and its health bar can still show.
void ScreenPointer::HidePointer() {
  if (image) image->SetEnabled(false);
}

void ScreenPointer::ShowHealthBar(bool value) {
  _healthBarActive = value;
  if (!healthBar) return;
  // Hiding is immediate. Showing works at once only over the target; at an edge the request is
  // remembered and TurnRoutine shows the bar when the marker gets back.
  if (!value) healthBar->Owner().SetActive(false);
  else if (_currentSide == 1) healthBar->Owner().SetActive(true);
}

engine::Vector3 ScreenPointer::WorldToScreenSpace(const engine::Vector3& worldPos, const engine::Camera& camera,
                                                  const engine::RectTransform*) {
  engine::Vector3 s = camera.WorldToScreenPoint(worldPos);
  s.z = 0;
  return s;
}

void ScreenPointer::UpdatePosition() {
  // The object can still receive camera updates between its Destroy call and its removal.
  if (IsPendingDestroy()) return;
  if (!target || target.IsDestroyedOrPending()) {
    engine::Destroy(&Owner());
    return;
  }
  // Looked up on each update, so a marker without a camera of its own follows a change of the main
  // camera.
  engine::Ref<engine::Camera> camera = _camera ? _camera : engine::Camera::Main();
  if (!camera) return;

  engine::Vector3 p = target->Position();
  if (!HasMesh()) p += targetOffset;
  engine::Vector3 s = camera->WorldToScreenPoint(p);
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (s.z < 0) {
    // Behind the camera the projection comes out mirrored: turn it back and pin it to the side
    // the target is on, so that it never shows over something it is not.
    s.x = width - s.x;
    // On a screen 1920 wide, a point behind the camera projected to x = 500 becomes 1420, lies in
    // the right half and is pinned to 1920.
    s.y = height - s.y;
    s.x = s.x < width * 0.5f ? 0 : width;
  }
  // Clamping puts anything beyond a side exactly on 0 or width, which the side tests below rely
  // on. Height has no such test: a target above or below the view counts as over the target, with
  // its marker held at the top or bottom.
  s.x = std::clamp(s.x, 0.0f, width);
  s.y = std::clamp(s.y, 0.0f, height);
  s.z = 0;

  if (s.x <= 0) {
    Turn(0);
    // The manager reads these two flags to light the edge gradients, so only an active marker sets
    // them.
    if (_active) {
      isLeftOut = true;
      isRightOut = false;
    }
  } else if (s.x >= width) {
    Turn(2);
    if (_active) {
      isRightOut = true;
      isLeftOut = false;
    }
  } else {
    // Turn swaps in the on-target sprite before the size is fitted to the mesh.
    Turn(1);
    UpdateSize();
    if (_active) isLeftOut = isRightOut = false;
  }
  _position = s;
  GetTransform().SetPosition(s);
}

void ScreenPointer::UpdateSize() {
  if (!HasMesh() || !_rectTransform) return;
  engine::Ref<engine::Camera> camera = _camera ? _camera : engine::Camera::Main();
  if (!camera) return;
  const engine::Mesh& mesh = *_targetMeshFiler->GetMesh();
  if (mesh.vertices.empty()) return;
  // Takes vertices from the mesh's local space through world and camera space to clip space; the
  // product applies right to left.
  const engine::Matrix4 toClip =
      camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * _targetMeshFiler->GetTransform().LocalToWorldMatrix();
  const engine::Vector4 pixels = camera->PixelRect();
  // Starts as an inverted box, so the first vertex in front of the camera sets both corners.
  engine::Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const engine::Vector3& v : mesh.vertices) {
    engine::Vector4 clip = toClip * engine::Vector4(v, 1.0f);
    // Dividing by a zero or negative w would give an infinite or mirrored point and spoil the box.
    if (clip.w <= 1e-6f) continue;  // behind the camera
    // Maps -1..1 to the camera's pixel rectangle: 0.5 across a rectangle starting at 0 and 1920
    // wide gives 0.75 * 1920 = 1440.
    engine::Vector2 screen{pixels.x + (clip.x / clip.w + 1) * 0.5f * pixels.z,
                           pixels.y + (clip.y / clip.w + 1) * 0.5f * pixels.w};
    lo = glm::min(lo, screen);
    hi = glm::max(hi, screen);
  }
  // Still inverted: no vertex was in front of the camera, so the marker keeps its size.
  if (lo.x > hi.x) return;
  // The projection is in screen pixels; the marker is sized in units of its canvas.
  float scale = 1;
  if (engine::Canvas* canvas = _rectTransform->OwningCanvas())
    if (engine::Canvas* root = canvas->RootCanvas()) scale = root->ScaleFactor();
  // The longer side makes the marker a square that covers the whole box: 300 by 120 pixels at a
  // canvas scale of 2 gives 150 units.
  float n = std::max(hi.x - lo.x, hi.y - lo.y) / (scale > 0 ? scale : 1);
  // With the default limits 20 becomes 50, 150 stays, and 900 becomes 666.
  float c = n > maxSize ? maxSize : n < minSize ? minSize : n;
  _rectTransform->SetSizeDelta({c, c});
}

// Acts only when the side changes, so the per-frame calls from UpdatePosition do not restart a
// turn. The first update counts as a change, since the side starts at -1.
void ScreenPointer::Turn(int side) {
  if (side == _currentSide) return;
  _currentSide = side;
  // An unfinished turn must stop first, or two routines would write the rotation in the same
  // frame.
  StopRoutine(_animationRoutine);
  _animationRoutine = {};
  // The bar goes as soon as the marker leaves the target, but comes back only when the turn
  // towards it has ended.
  if (_healthBarActive && side != 1 && healthBar) healthBar->Owner().SetActive(false);
  float angle;
  if (side == 1) {
    if (image) image->sprite = HasMesh() ? targetSprite : edgeSprite;
    angle = 180;
  } else {
    // Either edge is a quarter turn from the 180 used over the target.
    angle = side == 0 ? 90.0f : -90.0f;
    if (image) image->sprite = edgeSprite;
    if (HasMesh()) {
      // UpdateSize had fitted the marker to the mesh, so the arrow needs its set size back. A
      // meshless marker was never refitted and keeps what it has.
      if (_rectTransform) _rectTransform->SetSizeDelta(_active ? _activeSize : _size);
      if (image) image->color.a = RestingAlpha();
    }
  }
  // A disabled marker takes the final rotation at once instead of starting a routine.
  if (!IsActiveAndEnabled()) {
    GetTransform().SetLocalRotation(engine::Euler(0, 0, angle));
    return;
  }
  _animationRoutine = StartRoutine(TurnRoutine(side, angle));
}

engine::Task<> ScreenPointer::TurnRoutine(int side, float angle) {
  // Starts from the present rotation, so a turn that cuts another short goes on without a jump.
  const engine::Quaternion from = GetTransform().LocalRotation();
  const engine::Quaternion to = engine::Euler(0, 0, angle);
  float t = 0;
  while (true) {
    // The time is added before the rotation is set and tested after it, so the last step lands
    // exactly on the target angle: frames of 0.08 s give 0.4, 0.8, then 1 (1.2 clamped).
    t += engine::Time::DeltaTime();
    GetTransform().SetLocalRotation(engine::Slerp(from, to, engine::Clamp01(t / kTurnDuration)));
    co_await engine::NextFrame();
    if (t >= kTurnDuration) break;
  }
  _animationRoutine = {};
  if (_healthBarActive && healthBar) healthBar->Owner().SetActive(side == 1);
}

}  // namespace Korvane::UI
