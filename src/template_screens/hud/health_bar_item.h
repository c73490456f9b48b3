#pragma once
// One health bar of the widget layer: a back, a fill that jumps to the new value and a trailing
// fill that follows it along a curve, coloured by the bar's kind, with an optional flag and player
// name above it. A player's bar blinks through its warning colours while its value is below a
// fraction of the maximum. Fill widths are whole UI units.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class LabelWidget;
class SpriteWidget;
}  // namespace engine

namespace Korvane {

enum class HealthBarKind : int32_t { Player = 0, Enemy = 1, MissionTarget = 2 };

/// The flag beside a player's name: its sprite is "lang_" and the member's name in lower case.
enum class Flags : int32_t {
  None = 0, Chn, Deu, Eng, Esp, Fra, Gb, Gre, Ina, Ita, Jpn, Kor, Pol, Pra, Prt, Rou, Rus, Swe, Tha, Tur, Twn, Ukr,
};

class HealthBarItem : public UIElement {
 public:
  /// The fill colour of one kind of bar.
  struct VisualItem {
    static void Describe(engine::Fields<VisualItem>& f);
    HealthBarKind kind = HealthBarKind::Player;
    engine::Color spriteColor = engine::Color::White();
  };
  static void Describe(engine::Fields<HealthBarItem>& f);

  /// UI units added to both fills' widths.
  int32_t offset = 16;
  /// The fills' width at full health, UI units.
  float width = 168;
  engine::Ref<engine::SpriteWidget> background;
  engine::Ref<engine::SpriteWidget> fill;
  engine::Ref<engine::SpriteWidget> previousFill;
  /// Seconds the trailing fill takes.
  float fillDuration = 0.25f;
  engine::AnimationCurve fillCurve;
  /// A player's bar blinks below this fraction of the maximum.
  float activateBlinkPercent = 0.2f;
  /// Seconds per blink colour.
  float blinkInterval = 0.25f;
  engine::Color defaultColor = engine::Color::White();
  std::vector<engine::Color> blinkColors;
  engine::Ref<engine::SpriteWidget> flagSprite;
  engine::Ref<engine::LabelWidget> playerName;
  /// The name's x when a flag is shown.
  int32_t nameOffset = 0;
  std::vector<VisualItem> visuals;

  float Value() const { return _value; }
  /// Sets the value and the trailing value at once.
  void SetValueNow(float aValue);
  /// Sets the value; the trailing fill follows.
  void SetValue(float aValue);
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float aValue);
  engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 aPosition);
  HealthBarKind Kind() const { return _kind; }
  void SetKind(HealthBarKind aKind);
  void SetFlag(Flags aFlag);
  void SetName(const std::string& aName);
  void SetScale(float aValue);
  bool IsBlinking() const { return _isBlink; }
  float VisualValue() const { return _visualValue; }
  /// Redraws the fills (and the back when not blinking).
  void UpdateVisual();

  /// The sprite name of a flag: "lang_" and the member's name in lower case ("" for None).
  static std::string FlagSprite(Flags aFlag);

 protected:
  void Update() override;

 private:
  void UpdateBlinking(float aValue);

  HealthBarKind _kind = HealthBarKind::Player;
  float _value = 1, _visualValue = 1, _prevValue = 1, _maxValue = 1;
  float _time = 0;
  bool _isAnimate = false;
  float _blinkInterval = 0;
  int32_t _blinkIndex = 0;
  bool _isBlink = false;
};

}  // namespace Korvane
