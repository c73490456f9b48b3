/*
 * Resolves a sprite name to a picture path through an atlas and hands the path, with the fill and
 * type settings, to the shared image drawing. SpritePath does the lookup on each call and nothing
 * is cached but the last name reported missing, so a change of name or atlas shows at the next
 * Populate.
 */
#include "engine/widgets/sprite_widget.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/widgets/widget_atlas.h"

namespace engine {

void SpriteWidget::Describe(Fields<SpriteWidget>& f) {
  f.Edit("atlas", &SpriteWidget::atlas)
      .Edit("spriteName", &SpriteWidget::_spriteName)
      .Edit("spriteType", &SpriteWidget::type)
      .Edit("preserveAspect", &SpriteWidget::preserveAspect)
      .Edit("fillMethod", &SpriteWidget::fillMethod)
      .Edit("fillOrigin", &SpriteWidget::fillOrigin)
      .Edit("fillAmount", &SpriteWidget::_fillAmount)
      .Edit("fillClockwise", &SpriteWidget::fillClockwise);
}

void SpriteWidget::SetSpriteName(std::string name) { _spriteName = std::move(name); }

// NaN is caught first, since comparisons in a clamp cannot be relied on to remove it; it becomes
// an empty fill.
void SpriteWidget::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount); }

const WidgetAtlas* SpriteWidget::AtlasInUse() const { return atlas ? atlas.Get() : WidgetAtlas::FirstInContent(); }

std::string SpriteWidget::SpritePath() const {
  if (_spriteName.empty()) return {};
  const WidgetAtlas* a = AtlasInUse();
  // The two branches combine into a temporary string, which the const reference keeps alive to the
  // end of the function.
  const std::string& path = a ? a->PathOf(_spriteName) : std::string();
  // Only the last missing name is remembered: drawing `a` every frame logs once, but switching
  // from `a` to a missing `b` and back logs `a` again.
  if (path.empty() && _reportedName != _spriteName) {
    _reportedName = _spriteName;
    Log::Error(DebugName() + " shows the sprite `" + _spriteName + "`, but " +
               (a ? "its atlas `" + a->Name() + "` has no sprite of that name" : std::string("there is no widget atlas in content")));
  }
  return path;
}

void SpriteWidget::Populate(UiMesh& mesh, const UiDrawContext& context) const {
  std::string path = SpritePath();
  // Tells the two empty paths apart: a name that was not found draws nothing, while no name at all
  // goes on to the flat rectangle.
  if (!_spriteName.empty() && path.empty()) return;
  ImageLook look;
  look.sprite = path;
  look.type = type;
  look.preserveAspect = preserveAspect;
  look.fillMethod = fillMethod;
  look.fillOrigin = fillOrigin;
  look.fillClockwise = fillClockwise;
  // Clamped again because content writes the field directly, without passing SetFillAmount.
  look.fillAmount = Clamp01(_fillAmount);
  look.color = color;
  Image::AppendQuads(mesh, LocalRect(), look, context, *this);
}

}  // namespace engine
