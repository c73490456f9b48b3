#pragma once
// A picture on the canvas: a sprite from content/sprites (an SVG, rasterised at the size it is
// drawn) or, without one, a flat rectangle of its colour. Simple stretches the sprite over the
// rectangle (or fits it, keeping its shape); Sliced keeps the sprite's borders (from its SVG's
// `data-border`) at their size and stretches the middle, for rounded panels of any size; Filled
// shows only some of it: a bar cut horizontally or vertically, or a pie cut round the centre, as
// the fill amount (0..1) says. The widget sprites draw their pictures through the same static
// AppendQuads.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
/// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: the side of the
/// rectangle whose middle the pie starts from.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 2, Top = 3 };

/// What a picture is drawn with, apart from where.
struct ImageLook {
  /// Path under content/sprites without ".svg"; empty for a flat colour.
  std::string_view sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  /// 0..1.
  float fillAmount = 1;
  float pixelsPerUnitMultiplier = 1;
  Color color = Color::White();
};

class Image : public Graphic {
 public:
  static void Describe(Fields<Image>& f);

  /// Appends the quads of a picture drawn into `rect` (local units); `user` names who draws it in
  /// the error about a sprite that cannot be had.
  static void AppendQuads(UiMesh& mesh, const UiRect& rect, const ImageLook& look, const UiDrawContext& context,
                          const Object& user);

  /// Path under content/sprites without ".svg" ("ui/panel"); empty for a flat colour.
  std::string sprite;
  /// In content: `imageType` (the key `type` names the component).
  ImageType type = ImageType::Simple;
  /// Simple and filled images: fit the sprite inside the rectangle, keeping its proportions.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  /// Radial fills run clockwise from their origin (else counter-clockwise).
  bool fillClockwise = true;
  /// Sliced images: how many canvas units a sprite border unit takes.
  float pixelsPerUnitMultiplier = 1;

  /// Drawn instead of `sprite` while set (a control's pressed or disabled look); not saved.
  std::string overrideSprite;

  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  const std::string& Sprite() const { return sprite; }
  void SetSprite(const std::string& path) { sprite = path; }
  /// What is drawn: the override when set, else the sprite.
  const std::string& ActiveSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
  /// The sprite's own size in canvas units (its SVG's size); (0, 0) without one.
  Vector2 NativeSize() const;
  /// Sets the rectangle to the sprite's own size.
  void SetNativeSize();

  void Populate(UiMesh& mesh, const UiDrawContext& context) const override;
  /// Opaque when its colour is, and its picture (if any) is opaque and fills the whole rectangle.
  bool IsOpaque() const override;

 private:
  float _fillAmount = 1;
};

}  // namespace engine
