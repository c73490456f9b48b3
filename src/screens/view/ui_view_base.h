#pragma once
// The base of a canvas view component: at creation it joins the run's list of live views of its
// kind and notes where its rectangle rests (anchored position, rotation, scale, alpha), the values
// every animation starts from or returns to; the resets write them back. It is created before the
// ordinary components of its object (creation order -1000), so that they find the rest values
// already taken.

#include <algorithm>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "screens/view/ui_animator.h"

namespace Korvane::UI {

template <class T>
class UIViewBase : public engine::Component {
 public:
  static constexpr int kCreationOrder = -1000;

  static void Describe(engine::Fields<UIViewBase<T>>& f) { f.Info().CreationOrder(kCreationOrder); }

  /// Every live view of this kind in the run, in creation order.
  static std::vector<engine::Ref<T>>& database() { return engine::Engine::Current().Slot<Database>().views; }
  /// Drops the views that no longer exist, walking from the end.
  static void RemoveAnyNullReferencesFromTheDatabase() {
    auto& views = database();
    for (size_t i = views.size(); i-- > 0;)
      if (!views[i]) views.erase(views.begin() + static_cast<long>(i));
  }

  engine::Vector3 startPosition = UIAnimator::DEFAULT_START_POSITION;
  engine::Vector3 startRotation = UIAnimator::DEFAULT_START_ROTATION;
  engine::Vector3 startScale = UIAnimator::DEFAULT_START_SCALE;
  float startAlpha = UIAnimator::DEFAULT_START_ALPHA;

  /// The rectangle of the view's object (null when it has none).
  engine::RectTransform* RectTransform() const {
    if (!_rect) _rect = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(Owner()));
    return _rect.Get();
  }

  /// Active and enabled.
  virtual bool IsActive() const { return IsActiveAndEnabled(); }
  bool IsDestroyed() const { return IsPendingDestroy(); }

  virtual void ResetToStartValues() {
    UIAnimator::ResetCanvasGroup(RectTransform(), true, true);
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
  }
  virtual void ResetPosition() {
    if (auto* r = RectTransform()) r->SetAnchoredPosition3D(startPosition);
  }
  virtual void ResetRotation() { GetTransform().SetLocalEulerAngles(startRotation); }
  virtual void ResetScale() { GetTransform().SetLocalScale({startScale.x, startScale.y, 1}); }
  virtual void ResetAlpha() {
    if (auto group = GetComponent<engine::CanvasGroup>()) group->alpha = startAlpha;
  }

  virtual void UpdateStartValues() {
    UpdateStartPosition();
    UpdateStartRotation();
    UpdateStartScale();
    UpdateStartAlpha();
  }
  virtual void UpdateStartPosition() {
    if (auto* r = RectTransform()) startPosition = r->AnchoredPosition3D();
  }
  virtual void UpdateStartRotation() { startRotation = GetTransform().LocalEulerAngles(); }
  virtual void UpdateStartScale() {
    engine::Vector3 s = GetTransform().LocalScale();
    startScale = {s.x, s.y, 1};
  }
  virtual void UpdateStartAlpha() {
    auto group = GetComponent<engine::CanvasGroup>();
    startAlpha = group ? group->alpha : 1;
  }

 protected:
  void OnCreate() override {
    database().emplace_back(static_cast<T*>(this));
    UpdateStartValues();
  }
  void OnDestroy() override {
    auto& views = database();
    views.erase(std::remove_if(views.begin(), views.end(),
                               [this](const engine::Ref<T>& v) { return !v || v.Get() == static_cast<T*>(this); }),
                views.end());
  }

 private:
  struct Database {
    std::vector<engine::Ref<T>> views;
  };
  mutable engine::Ref<engine::RectTransform> _rect;
};

}  // namespace Korvane::UI
