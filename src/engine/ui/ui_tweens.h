#pragma once
// Tweens of canvas elements, made like the other tweens (they play out-quad unless told otherwise
// and die with their target): the anchored position and the size of a rectangle (targeting its
// Transform, so that killing the transform's tweens stops them too), the alpha of a canvas group,
// the colour or alpha of a graphic, the fill of an image and the value of a slider (each targeting
// its component).

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Slider;

class UiTweens {
 public:
  /// The anchored position (x and y; z stays).
  static Tween AnchorMove(RectTransform& rect, const Vector2& end, float duration);
  /// The anchored 3D position.
  static Tween AnchorMove3D(RectTransform& rect, const Vector3& end, float duration);
  static Tween AnchorMoveX(RectTransform& rect, float end, float duration);
  static Tween AnchorMoveY(RectTransform& rect, float end, float duration);
  static Tween SizeDelta(RectTransform& rect, const Vector2& end, float duration);
  static Tween Fade(CanvasGroup& group, float end, float duration);
  static Tween Fade(Graphic& graphic, float end, float duration);
  static Tween ColorTo(Graphic& graphic, const Color& end, float duration);
  static Tween FillAmount(Image& image, float end, float duration);
  static Tween Value(Slider& slider, float end, float duration);
};

}  // namespace engine
