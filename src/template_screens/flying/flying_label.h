#pragma once
// One floating label of the flying labels: a short text or number of a kind ("Hint" for the bonus
// pickups) that pops up over a world point and drifts upwards for its life time, then fades out.
// It is pooled: the controller places and shows it, advances it once a frame in game time, and a
// new label of the same kind nearby takes it over instead of stacking a second one.

#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class LabelWidget;
}

namespace Korvane {

class FlyingLabel : public UIElement {
 public:
  static void Describe(engine::Fields<FlyingLabel>& f);

  std::string kind = "Default";
  /// Seconds shown before it fades.
  float initialLifeTime = 1;
  /// UI units a second upwards (a hundredth of that in world units while it follows a point).
  float flyingSpeed = 10;
  std::string prefix;
  std::string postfix;
  /// The world point followed; zero when it does not follow one.
  engine::Vector3 spawnPosition{0, 0, 0};
  engine::Vector3 spawnPositionUI{0, 0, 0};
  /// Added to the converted position, UI units.
  engine::Vector3 spawnOffset{0, 0, 0};

  float LifeTime = 0;
  bool IsVisible = false;
  bool IsFree = true;
  engine::Vector3 WorldPosition{0, 0, 0};

  int Value() const { return _value; }
  /// Stores the number and shows prefix, number and postfix.
  void SetValue(int aValue);
  std::string Caption() const;
  void SetCaption(const std::string& aCaption);

  /// Visible, taken, with a fresh life: pops in (fading and growing).
  void Show();
  /// Free: fades out, then deactivates and is no longer visible.
  void Hide();

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::LabelWidget> _label;
  int _value = 0;
  engine::Tween _tweenAlpha;
  engine::Tween _tweenScale;
};

}  // namespace Korvane
