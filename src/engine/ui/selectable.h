#pragma once
// The base of the controls a finger presses: buttons, toggles and sliders. A control reacts only
// while it is interactable and no canvas group above it says otherwise. While a finger holds it
// down (and is still over it) it shows its pressed look: a tint of its target graphic, a swap of
// that image's sprite, or a smaller scale of itself; when it cannot be used it shows its disabled
// look. Looks change over `fadeDuration` seconds of real time, so they work while the game is paused.

#include <set>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Scale = 3 };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  static void Describe(Fields<Selectable>& f);

  SelectableTransition transition = SelectableTransition::ColorTint;
  /// What the look changes (an image for a sprite swap); none: nothing is tinted or swapped.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite;
  std::string disabledSprite;
  /// The control's scale while pressed, as a factor of its own.
  float pressedScale = 0.92f;
  float fadeDuration = 0.1f;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  /// Interactable, enabled, and allowed by the canvas groups above it.
  bool IsInteractable() const;
  /// A finger holds it down and is over it.
  bool IsPressed() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Moves the look towards the state's (at once when `instant`).
  void ApplyLook(bool instant);

 private:
  enum class Look { Normal, Pressed, Disabled };
  Look Wanted() const;

  bool _interactable = true;
  std::set<int> _down;
  std::set<int> _inside;
  Look _shown = Look::Normal;
  float _fade = 1;  // 0..1 from the look before to the one shown
  Color _fromTint = Color::White();
  float _fromScale = 1;
  float _scaleNow = 1;  // the pressed factor applied so far
  bool _animating = false;
};

}  // namespace engine
