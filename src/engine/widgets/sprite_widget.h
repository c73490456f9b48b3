#pragma once
// A sprite: a widget that shows a picture named in a widget atlas (an SVG under content/sprites,
// rasterised at the size it is drawn), or without a name a flat rectangle of its colour. Simple
// stretches the picture over the rectangle; Sliced keeps the picture's borders at their size and
// stretches the middle, for rounded panels and bars of any size; Filled shows only the fill amount
// of it, cut across or round the centre. A name that its atlas lacks is reported once and draws
// nothing.

#include <string>

#include "engine/base/ref.h"
#include "engine/ui/image.h"
#include "engine/widgets/widget.h"

namespace engine {

class WidgetAtlas;

class SpriteWidget : public Widget {
 public:
  static void Describe(Fields<SpriteWidget>& f);

  /// Where the sprite's name is looked up; none: the first widget atlas in content.
  Ref<WidgetAtlas> atlas;
  /// In content: `spriteType` (the key `type` names the component).
  ImageType type = ImageType::Simple;
  /// Simple and filled sprites: fit the picture inside the rectangle, keeping its proportions.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  const std::string& SpriteName() const { return _spriteName; }
  /// Empty: a flat rectangle of the colour.
  void SetSpriteName(std::string name);
  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  /// The picture's path under content/sprites, or "" when there is none (no name, or not in the atlas).
  std::string SpritePath() const;
  /// The atlas that the name is looked up in.
  const WidgetAtlas* AtlasInUse() const;

  void Populate(UiMesh& mesh, const UiDrawContext& context) const override;

 private:
  std::string _spriteName;
  float _fillAmount = 1;
  mutable std::string _reportedName;  // the missing name last reported, so it is reported once
};

}  // namespace engine
