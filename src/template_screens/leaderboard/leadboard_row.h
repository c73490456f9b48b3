#pragma once
// One row of the generated leaderboard: a flag, a name, the rank and, on the player's own row, an
// arrow that tells whether the rank went up or down. Pooled rows are recycled as the list scrolls:
// each knows the index it shows, the time it was last seen in view and its place in the list, and
// starts unused (its object switched off).

#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class LabelWidget;
class SpriteWidget;
}  // namespace engine

namespace Korvane {

class LeadboardRow : public UIElement {
 public:
  static void Describe(engine::Fields<LeadboardRow>& f);

  engine::Ref<engine::SpriteWidget> sprFlag;
  engine::Ref<engine::LabelWidget> lblName;
  engine::Ref<engine::LabelWidget> lblPlace;
  /// The rank up and down arrows; optional.
  engine::Ref<engine::SpriteWidget> sprUp;
  engine::Ref<engine::SpriteWidget> sprDown;

  /// The game time at which the list last saw the row in view.
  float Time = 0;
  /// The row's height in the list without the scroll offset, UI units.
  float Position = 0;
  /// The index of the list entry it shows.
  int Index = -1;

  bool IsUsed() const { return _isActive; }
  /// Also switches the row's object on or off.
  void SetIsUsed(bool aUsed);
  /// The widget's height.
  int Height();
  /// Local y = Position + `aY`; x and z stay.
  void SetScroll(float aY);
  /// Fades an arrow in (switching it on) or out (switching it off when faded).
  void ShowUpIndicator(bool aShow);
  void ShowDownIndicator(bool aShow);
  /// Both arrows off at once.
  void HideIndicators();

 protected:
  void OnCreate() override;

 private:
  static void ShowIndicator(const engine::Ref<engine::SpriteWidget>& aSprite, engine::Tween& aTween, bool aShow);

  bool _isActive = false;
  engine::Tween _tweenUpIndicator, _tweenDownIndicator;
};

}  // namespace Korvane
