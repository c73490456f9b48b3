/*
 * Runs the text, the pop-in and the fade-out of a pooled label. IsFree and IsVisible change at
 * different moments: Show sets both at once, while Hide frees the label first and clears IsVisible
 * only when the fade ends. A label that is fading is therefore free but still visible.
 */
#include "template_screens/flying/flying_label.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/widgets/label_widget.h"
#include "template_screens/kit/tween_extensions.h"

namespace Korvane {

using engine::Ease;

void FlyingLabel::Describe(engine::Fields<FlyingLabel>& f) {
  f.Edit("kind", &FlyingLabel::kind)
      .Edit("initialLifeTime", &FlyingLabel::initialLifeTime)
      .Edit("flyingSpeed", &FlyingLabel::flyingSpeed)
      .Edit("prefix", &FlyingLabel::prefix)
      .Edit("postfix", &FlyingLabel::postfix)
      .Edit("spawnOffset", &FlyingLabel::spawnOffset);
}

void FlyingLabel::OnCreate() {
  UIElement::OnCreate();
  _label = GetComponent<engine::LabelWidget>();
  IsFree = true;
  IsVisible = false;
}

void FlyingLabel::SetValue(int aValue) {
  _value = aValue;
  SetCaption(fmt::format("{0}{1}{2}", prefix, aValue, postfix));
}

std::string FlyingLabel::Caption() const { return _label ? _label->Text() : std::string(); }

void FlyingLabel::SetCaption(const std::string& aCaption) {
  if (!_label) _label = GetComponent<engine::LabelWidget>();
  if (_label) _label->SetText(aCaption);
}

void FlyingLabel::Show() {
  IsVisible = true;
  IsFree = false;
  LifeTime = initialLifeTime;
  // A fade-out still running is stopped first, so that its completion does not deactivate a label
  // that has just been shown again.
  _tweenAlpha.Kill();
  if (Widget()) _tweenAlpha = WidgetTweenExtension::DoAlpha(*Widget(), 0, 1, 0.5f).SetEase(Ease::OutCirc);
  _tweenScale.Kill();
  if (Widget())
    _tweenScale = WidgetTweenExtension::DoScale(*Widget(), engine::Vector3(0), engine::Vector3(1), 0.25f).SetEase(Ease::OutBack);
}

void FlyingLabel::Hide() {
  IsFree = true;
  _tweenAlpha.Kill();
  // With no widget there is nothing to fade, so the end state is set at once.
  if (!Widget()) {
    SetActive(false);
    IsVisible = false;
    return;
  }
  // The callback keeps a reference and tests it, because the label may be destroyed before the
  // fade ends.
  engine::Ref<FlyingLabel> self(this);
  _tweenAlpha = WidgetTweenExtension::DoAlpha(*Widget(), 0, 1.0f).SetEase(Ease::InCubic).OnComplete([self] {
    if (!self) return;
    self->SetActive(false);
    self->IsVisible = false;
  });
}

}  // namespace Korvane
