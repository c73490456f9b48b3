/*
 * Keeps the list of markers, one made per CreatePointer call, and passes requests about a target
 * on to the marker that follows it. Size and alpha are remembered here too, so that later markers
 * start with the values last set. Update gathers the edge flags that the markers set for
 * themselves and fades the left and right gradients to match. Markers may destroy themselves, so
 * the lookups skip those on their way out and Update drops the ones already gone.
 */
#include "screens/pointers/screen_pointer_manager.h"

#include <algorithm>

#include "common/util/routine_helper.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/hud/progress_bar.h"
#include "screens/pointers/screen_pointer.h"

namespace Korvane::UI {

void ScreenPointerManager::Describe(engine::Fields<ScreenPointerManager>& f) {
  f.Edit("pointerTemplate", &ScreenPointerManager::pointerTemplate)
      .Edit("bounds", &ScreenPointerManager::bounds)
      .Edit("cam", &ScreenPointerManager::cam)
      .Edit("canvasScaler", &ScreenPointerManager::canvasScaler)
      .Edit("leftGradient", &ScreenPointerManager::leftGradient)
      .Edit("rightGradient", &ScreenPointerManager::rightGradient);
}

// Compares by address, and the first match wins: if a target was given two markers, calls reach
// the older one. A target without a marker yields an empty reference, which makes the forwarding
// methods below do nothing.
engine::Ref<ScreenPointer> ScreenPointerManager::Find(const engine::Transform& target) const {
  for (const auto& p : _pointers)
    if (p && !p->IsPendingDestroy() && p->target.Get() == &target) return p;
  return {};
}

// Builds a new list, so a caller may create or delete markers while going through it.
std::vector<engine::Ref<ScreenPointer>> ScreenPointerManager::Pointers() const {
  std::vector<engine::Ref<ScreenPointer>> live;
  for (const auto& p : _pointers)
    if (p && !p->IsPendingDestroy()) live.push_back(p);
  return live;
}

void ScreenPointerManager::CreatePointer(engine::Transform& target) {
  if (!pointerTemplate) {
    engine::Log::Error("ScreenPointerManager `" + Owner().Path() + "` has no pointer template", this);
    return;
  }
  engine::SceneObject& made = engine::Instantiate(*pointerTemplate, &GetTransform(), false);
  engine::Ref<ScreenPointer> pointer = made.GetComponent<ScreenPointer>();
  if (!pointer) {
    engine::Log::Error("The pointer template `" + pointerTemplate->Name() + "` has no ScreenPointer", this);
    // Without this the useless copy would stay in the scene under the manager.
    engine::Destroy(&made);
    return;
  }
  // Initialize must come first: it resets the active size to the marker's default and finds the
  // RectTransform that SetPointerSize writes to.
  pointer->Initialize(target, bounds, cam ? cam : engine::Camera::Main(), canvasScaler);
  pointer->SetPointerSize(_pointerSize, _pointerActiveSize);
  pointer->SetPointerAlpha(_pointerAlpha);
  _pointers.push_back(pointer);
}

void ScreenPointerManager::DeletePointer(engine::Transform& target) {
  auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const engine::Ref<ScreenPointer>& p) {
    return p && !p->IsPendingDestroy() && p->target.Get() == &target;
  });
  if (it == _pointers.end()) return;
  // The list entry is needed to reach the object, so it is erased last.
  engine::Destroy(&(*it)->Owner());
  // Both gradients start to fade out whichever edge the marker was at; if another active marker is
  // still beyond an edge, the next Update lights that one again.
  HideLeftGradient();
  HideRightGradient();
  _pointers.erase(it);
}

void ScreenPointerManager::DeleteAllPointers() {
  for (auto& p : _pointers)
    if (p) engine::Destroy(&p->Owner());
  // The gradients are left to Update, which finds no markers and fades them out.
  _pointers.clear();
}

void ScreenPointerManager::ActivatePointer(engine::Transform& target) {
  if (auto p = Find(target)) p->Activate();
}

void ScreenPointerManager::DeactivatePointer(engine::Transform& target) {
  if (auto p = Find(target)) p->Deactivate();
}

void ScreenPointerManager::SelectPointer(engine::Transform& target) {
  if (auto p = Find(target)) p->Select();
}

void ScreenPointerManager::DeselectPointer(engine::Transform& target) {
  if (auto p = Find(target)) p->Deselect();
}

void ScreenPointerManager::HidePointer(engine::Transform& target) {
  if (auto p = Find(target)) p->HidePointer();
}

void ScreenPointerManager::UpdatePointerColor(engine::Transform& target, const engine::Color& color) {
  if (auto p = Find(target)) p->SetColor(color);
}

engine::Ref<ProgressBar> ScreenPointerManager::GetHealthBar(engine::Transform& target) {
  auto p = Find(target);
  return p ? p->GetHealthBar() : engine::Ref<ProgressBar>();
}

void ScreenPointerManager::ShowHealthBar(engine::Transform& target, bool value) {
  if (auto p = Find(target)) p->ShowHealthBar(value);
}

void ScreenPointerManager::SetPointerSize(const engine::Vector2& size, const engine::Vector2& activeSize) {
  // Stored for markers made later; the loop brings the present ones into line.
  _pointerSize = size;
  _pointerActiveSize = activeSize;
  for (auto& p : Pointers()) p->SetPointerSize(size, activeSize);
}

void ScreenPointerManager::SetPointerAlpha(float alpha) {
  _pointerAlpha = alpha;
  for (auto& p : Pointers()) p->SetPointerAlpha(alpha);
}

void ScreenPointerManager::Update() {
  // A marker whose target went destroyed itself: it no longer lights an edge.
  std::erase_if(_pointers, [](const engine::Ref<ScreenPointer>& p) { return !p; });
  bool left = false, right = false;
  for (auto& p : _pointers) {
    // A marker that is being destroyed can still be in the list with its flags set, and must not
    // keep an edge lit.
    if (p->IsPendingDestroy()) continue;
    left = left || p->isLeftOut;
    right = right || p->isRightOut;
  }
  // Called every frame, but the Show and Hide methods return early unless the state changes, so a
  // fade starts once per change.
  if (left) ShowLeftGradient();
  else HideLeftGradient();
  if (right) ShowRightGradient();
  else HideRightGradient();
}

void ScreenPointerManager::ShowLeftGradient() {
  if (_leftGradientShowed) return;
  _leftGradientShowed = true;
  Fade(leftGradient, _leftGradientRoutine, 1);
}

void ScreenPointerManager::HideLeftGradient() {
  if (!_leftGradientShowed) return;
  // The flag records the state aimed for, not the alpha reached, so a fade can be reversed
  // halfway.
  _leftGradientShowed = false;
  Fade(leftGradient, _leftGradientRoutine, 0);
}

void ScreenPointerManager::ShowRightGradient() {
  if (_rightGradientShowed) return;
  _rightGradientShowed = true;
  Fade(rightGradient, _rightGradientRoutine, 1);
}

void ScreenPointerManager::HideRightGradient() {
  if (!_rightGradientShowed) return;
  _rightGradientShowed = false;
  Fade(rightGradient, _rightGradientRoutine, 0);
}

void ScreenPointerManager::Fade(const engine::Ref<engine::Image>& gradient, engine::RoutineHandle& routine,
                                float alpha) {
  if (!gradient) return;
  // A disabled manager sets the final alpha directly rather than starting a routine, so the
  // gradient still agrees with its flag.
  if (!IsActiveAndEnabled()) {
    gradient->color.a = alpha;
    return;
  }
  // Each gradient has its own routine handle, so renewing the fade on one side leaves the other
  // side's running.
  RoutineHelper::RenewRoutine(*this, routine,
                              RoutineHelper::AnimateImageColorAlpha(gradient, alpha, kGradientFadeSeconds));
}

}  // namespace Korvane::UI
