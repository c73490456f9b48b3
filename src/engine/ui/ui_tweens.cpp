/*
 * Each function wraps one property in a getter, a setter and an end value for Tweens::To, then
 * names the target whose tweens it belongs to. Rectangle tweens target the Transform, the others
 * their own component, so killing by target must use the matching object.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine {

Tween UiTweens::AnchorMove(RectTransform& rect, const Vector2& end, float duration) {
  // The lambdas run after this call returns, so they copy a pointer to the element instead of
  // referring to the local parameter; the target set below ties the tween's life to it.
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration)
      .SetTarget(&rect.GetTransform());
}

Tween UiTweens::AnchorMove3D(RectTransform& rect, const Vector3& end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->AnchoredPosition3D(); }, [r](Vector3 v) { r->SetAnchoredPosition3D(v); }, end,
                    duration)
      .SetTarget(&rect.GetTransform());
}

Tween UiTweens::AnchorMoveX(RectTransform& rect, float end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->AnchoredPosition().x; },
                    [r](float v) { r->SetAnchoredPosition({v, r->AnchoredPosition().y}); }, end, duration)
      .SetTarget(&rect.GetTransform());
}

Tween UiTweens::AnchorMoveY(RectTransform& rect, float end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->AnchoredPosition().y; },
                    [r](float v) { r->SetAnchoredPosition({r->AnchoredPosition().x, v}); }, end, duration)
      .SetTarget(&rect.GetTransform());
}

Tween UiTweens::SizeDelta(RectTransform& rect, const Vector2& end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration)
      .SetTarget(&rect.GetTransform());
}

Tween UiTweens::Fade(CanvasGroup& group, float end, float duration) {
  CanvasGroup* g = &group;
  return Tweens::To([g] { return g->alpha; }, [g](float v) { g->alpha = v; }, end, duration).SetTarget(&group);
}

Tween UiTweens::Fade(Graphic& graphic, float end, float duration) {
  Graphic* g = &graphic;
  // Writes the alpha alone and leaves red, green and blue to others; a ColorTo running on the same
  // graphic writes alpha too, so the two would compete.
  return Tweens::To([g] { return g->color.a; }, [g](float v) { g->color.a = v; }, end, duration).SetTarget(&graphic);
}

Tween UiTweens::ColorTo(Graphic& graphic, const Color& end, float duration) {
  Graphic* g = &graphic;
  return Tweens::To([g] { return g->color; }, [g](Color v) { g->color = v; }, end, duration).SetTarget(&graphic);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  Image* i = &image;
  // The end is limited to 0..1 before the tween starts, so asking for 1.5 fills to 1 over the full
  // duration.
  return Tweens::To([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, Clamp01(end), duration)
      .SetTarget(&image);
}

Tween UiTweens::Value(Slider& slider, float end, float duration) {
  Slider* s = &slider;
  // Each step goes through SetValue, so the slider handles it like a value set by code.
  return Tweens::To([s] { return s->Value(); }, [s](float v) { s->SetValue(v); }, end, duration).SetTarget(&slider);
}

}  // namespace engine
