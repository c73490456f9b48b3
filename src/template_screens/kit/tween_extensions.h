#pragma once
// The tween extension families of the template screens: for a template button, a widget, a label
// widget and a sprite widget, the same six tweens of alpha, local position and local scale. Each
// makes one tween that reads and writes the property live and dies with its target; it sets no
// ease, delay, loop or clock, so the default ease and game time apply unless the caller chains
// its own. The from-forms set the start value at once, then tween from it.

#include "engine/base/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/ui_button_trigger.h"

namespace Korvane {

namespace detail {

/// The six operations over a target whose alpha `Access` reads and writes.
template <class Target, class Access>
class TweenFamily {
 public:
  static engine::Tween DoAlpha(Target& aTarget, float aAlpha, float aDuration) {
    Target* t = &aTarget;
    return engine::Tweens::To([t] { return Access::Get(*t); }, [t](float v) { Access::Set(*t, v); }, aAlpha, aDuration)
        .SetTarget(t);
  }
  static engine::Tween DoAlpha(Target& aTarget, float aFromAlpha, float aToAlpha, float aDuration) {
    Access::Set(aTarget, aFromAlpha);
    return DoAlpha(aTarget, aToAlpha, aDuration);
  }
  static engine::Tween DoPosition(Target& aTarget, engine::Vector3 aPosition, float aDuration) {
    return engine::Tweens::LocalMove(aTarget.GetTransform(), aPosition, aDuration);
  }
  static engine::Tween DoPosition(Target& aTarget, engine::Vector3 aFromPosition, engine::Vector3 aToPosition,
                                  float aDuration) {
    aTarget.GetTransform().SetLocalPosition(aFromPosition);
    return DoPosition(aTarget, aToPosition, aDuration);
  }
  static engine::Tween DoScale(Target& aTarget, engine::Vector3 aScale, float aDuration) {
    return engine::Tweens::Scale(aTarget.GetTransform(), aScale, aDuration);
  }
  static engine::Tween DoScale(Target& aTarget, engine::Vector3 aFromScale, engine::Vector3 aToScale, float aDuration) {
    aTarget.GetTransform().SetLocalScale(aFromScale);
    return DoScale(aTarget, aToScale, aDuration);
  }
};

struct WidgetAlpha {
  static float Get(engine::Widget& w) { return w.Alpha(); }
  static void Set(engine::Widget& w, float a) { w.SetAlpha(a); }
};

struct TriggerAlpha {
  static float Get(UIButtonTrigger& b) { return b.Alpha(); }
  static void Set(UIButtonTrigger& b, float a) { b.SetAlpha(a); }
};

}  // namespace detail

class UIButtonTriggerExtension : public detail::TweenFamily<UIButtonTrigger, detail::TriggerAlpha> {};
class WidgetTweenExtension : public detail::TweenFamily<engine::Widget, detail::WidgetAlpha> {};
class LabelTweenExtension : public detail::TweenFamily<engine::LabelWidget, detail::WidgetAlpha> {};
class SpriteTweenExtension : public detail::TweenFamily<engine::SpriteWidget, detail::WidgetAlpha> {};

}  // namespace Korvane
