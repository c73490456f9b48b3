/*
 * Tracks which pointers are down on the control and which are over it, and derives one of three
 * looks from that. Pointer events and changes of the interactable flag go through ApplyLook, which
 * notes where the fade starts and runs Update once. Update then carries the tint, sprite or scale
 * towards the look until the fade is complete, and does nothing while no change is under way.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::Describe(Fields<Selectable>& f) {
  f.Edit("interactable", &Selectable::_interactable)
      .Edit("transition", &Selectable::transition)
      .Edit("targetGraphic", &Selectable::targetGraphic)
      .Edit("normalColor", &Selectable::normalColor)
      .Edit("pressedColor", &Selectable::pressedColor)
      .Edit("disabledColor", &Selectable::disabledColor)
      .Edit("pressedSprite", &Selectable::pressedSprite)
      .Edit("disabledSprite", &Selectable::disabledSprite)
      .Edit("pressedScale", &Selectable::pressedScale)
      .Edit("fadeDuration", &Selectable::fadeDuration);
}

void Selectable::SetInteractable(bool value) {
  if (_interactable == value) return;
  _interactable = value;
  if (!value) {
    // Forgetting the pointers means a finger held throughout doesn't show as pressed when the
    // control becomes interactable again; it takes a new press.
    _down.clear();
    _inside.clear();
  }
  if (IsActiveAndEnabled()) ApplyLook(false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(Owner()); }

bool Selectable::IsPressed() const {
  // The same pointer must be in both sets: one finger held down outside and another merely over
  // the control don't add up to a press.
  for (int f : _down)
    if (_inside.count(f)) return true;
  return false;
}

Selectable::Look Selectable::Wanted() const {
  if (!IsInteractable()) return Look::Disabled;
  return IsPressed() ? Look::Pressed : Look::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  _down.insert(data.pointerId);
  // Recorded here too, so the press shows even if no enter event came first.
  _inside.insert(data.pointerId);
  ApplyLook(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != 0) return;
  _down.erase(data.pointerId);
  ApplyLook(false);
}

void Selectable::OnPointerEnter(PointerEventData& data) {
  _inside.insert(data.pointerId);
  ApplyLook(false);
}

void Selectable::OnPointerExit(PointerEventData& data) {
  _inside.erase(data.pointerId);
  ApplyLook(false);
}

void Selectable::OnEnable() { ApplyLook(true); }

void Selectable::OnDisable() {
  _down.clear();
  _inside.clear();
  // Back to the plain look at once: a control hidden while held must not come back pressed.
  _shown = Look::Normal;
  _fade = 1;
  if (auto g = targetGraphic.Get()) {
    if (transition == SelectableTransition::ColorTint) g->SetTint(Color::White());
    if (auto* img = dynamic_cast<Image*>(g); img && transition == SelectableTransition::SpriteSwap) img->overrideSprite.clear();
  }
  // Divides out just the factor applied so far, which keeps the object's own scale: 2 shown as
  // 1.84 at factor 0.92 returns to 2.
  if (_scaleNow != 1 && _scaleNow > 0) {
    Transform& t = GetTransform();
    t.SetLocalScale(t.LocalScale() / _scaleNow);
  }
  _scaleNow = 1;
  _animating = false;
}

void Selectable::ApplyLook(bool instant) {
  Look want = Wanted();
  // A change in mid-fade starts from the tint and scale now on display, so a quick release doesn't
  // make the look jump.
  if (want != _shown) {
    Graphic* g = targetGraphic.Get();
    _fromTint = g ? g->Tint() : Color::White();
    _fromScale = _scaleNow;
    _shown = want;
    _fade = 0;
  }
  if (instant || fadeDuration <= 0) _fade = 1;
  _animating = true;
  Update();
}

void Selectable::Update() {
  if (!_animating) return;
  // With a duration of 0.1, a frame of 0.02 seconds adds 0.2, so the fade takes about five frames.
  if (_fade < 1 && fadeDuration > 0) _fade = std::min(1.0f, _fade + Time::UnscaledDeltaTime() / fadeDuration);
  Graphic* g = targetGraphic.Get();
  switch (transition) {
    case SelectableTransition::None: break;
    case SelectableTransition::ColorTint: {
      Color to = _shown == Look::Pressed ? pressedColor : _shown == Look::Disabled ? disabledColor : normalColor;
      if (g) g->SetTint(LerpColor(_fromTint, to, _fade));
      break;
    }
    case SelectableTransition::SpriteSwap:
      if (auto* img = dynamic_cast<Image*>(g)) {
        img->overrideSprite = _shown == Look::Pressed ? pressedSprite : _shown == Look::Disabled ? disabledSprite : std::string();
      }
      break;
    case SelectableTransition::Scale: {
      float to = _shown == Look::Pressed ? pressedScale : 1.0f;
      float now = _fromScale + (to - _fromScale) * _fade;
      // The scale is multiplied by the ratio of new to old factor, so changes made to it elsewhere
      // survive: going from 0.96 to 0.92 multiplies by 0.92 / 0.96. Both must be above zero, since
      // a scale brought to zero could not be multiplied back.
      if (now > 0 && _scaleNow > 0 && now != _scaleNow) {
        Transform& t = GetTransform();
        t.SetLocalScale(t.LocalScale() * (now / _scaleNow));
        _scaleNow = now;
      }
      break;
    }
  }
  // Checked after the switch, so the final value at fade 1 is written before updates stop.
  if (_fade >= 1) _animating = false;
}

}  // namespace engine
