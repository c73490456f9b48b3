/*
 * Animates a star between selected and deselected and passes taps on with the star's index.
 * SetActivity compares the request with _isSelected and starts the alpha and scale tweens only on
 * a change, upwards for a selection and downwards for the opposite. The star's object stays active
 * through the shrink and is switched off when that completes.
 */
#include "template_screens/settings/star_button.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/tween_extensions.h"
#include "template_screens/kit/ui_button_trigger.h"

namespace Korvane {

using engine::Ease;

namespace {
constexpr float kDuration = 0.25f;
}  // namespace

void StarButton::Describe(engine::Fields<StarButton>& f) {
  f.Edit("sprBackground", &StarButton::sprBackground).Edit("sprStar", &StarButton::sprStar);
}

void StarButton::OnCreate() {
  UIElement::OnCreate();
  _trigger = GetComponent<UIButtonTrigger>();
  if (_trigger) _trigger->EventClick.Add(this, &StarButton::ClickHandler);
}

void StarButton::OnDestroy() {
  if (_trigger) _trigger->EventClick.Remove(this, &StarButton::ClickHandler);
}

void StarButton::ClickHandler() { EventClick.Raise(Index); }

void StarButton::SetActivity(bool aActivity) {
  if (sprStar) {
    if (aActivity) {
      // Comes before the tweens, which would otherwise play on a star that is switched off.
      sprStar->Owner().SetActive(true);
      if (!_isSelected) {
        // Both tweens go: a shrink still running would switch the star off after it was chosen again.
        _tweenAlpha.Kill();
        _tweenScale.Kill();
        _tweenAlpha = SpriteTweenExtension::DoAlpha(*sprStar, 0, 1, kDuration).SetEase(Ease::OutBack);
        // OutBack overshoots its target, so the star grows a little past scale 1 before it
        // settles: this is the pop.
        _tweenScale = SpriteTweenExtension::DoScale(*sprStar, engine::Vector3(0), engine::Vector3(1), kDuration)
                          .SetEase(Ease::OutBack);
      }
    } else if (_isSelected) {
      _tweenAlpha.Kill();
      _tweenScale.Kill();
      // The completion callback captures this copy and not the button, so it needs nothing from
      // the button when the shrink ends.
      engine::Ref<engine::SpriteWidget> star = sprStar;
      _tweenAlpha = SpriteTweenExtension::DoAlpha(*sprStar, 1, 0, kDuration).SetEase(Ease::OutBack);
      _tweenScale = SpriteTweenExtension::DoScale(*sprStar, engine::Vector3(1), engine::Vector3(0), kDuration)
                        .SetEase(Ease::OutBack)
                        .OnComplete([star] {
                          if (star) star->Owner().SetActive(false);
                        });
    }
  }
  // Stored last, because the branches above compare the request with the former state.
  _isSelected = aActivity;
}

}  // namespace Korvane
