/*
 * Draws one bar from two widths: fill takes a new value at once, while previousFill trails from
 * the old value to the new one in Update. The setters store values and call UpdateVisual, which
 * turns them into widths. Blinking is decided only when a value is set, so the kind and the
 * maximum need to be set before it; Update then steps the background through the warning colours.
 */
#include "template_screens/hud/health_bar_item.h"

#include <cctype>

#include "core/framework/utils/zarn_math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"

namespace Korvane {

using Zarnhold::Utils::ZarnMath;

void HealthBarItem::VisualItem::Describe(engine::Fields<VisualItem>& f) {
  f.Edit("kind", &VisualItem::kind).Edit("spriteColor", &VisualItem::spriteColor);
}

void HealthBarItem::Describe(engine::Fields<HealthBarItem>& f) {
  f.Edit("offset", &HealthBarItem::offset)
      .Edit("width", &HealthBarItem::width)
      .Edit("background", &HealthBarItem::background)
      .Edit("fill", &HealthBarItem::fill)
      .Edit("previousFill", &HealthBarItem::previousFill)
      .Edit("fillDuration", &HealthBarItem::fillDuration)
      .Edit("fillCurve", &HealthBarItem::fillCurve)
      .Edit("activateBlinkPercent", &HealthBarItem::activateBlinkPercent)
      .Edit("blinkInterval", &HealthBarItem::blinkInterval)
      .Edit("defaultColor", &HealthBarItem::defaultColor)
      .Edit("blinkColors", &HealthBarItem::blinkColors)
      .Edit("flagSprite", &HealthBarItem::flagSprite)
      .Edit("playerName", &HealthBarItem::playerName)
      .Edit("nameOffset", &HealthBarItem::nameOffset)
      .Edit("visuals", &HealthBarItem::visuals);
}

std::string HealthBarItem::FlagSprite(Flags aFlag) {
  if (aFlag == Flags::None) return {};
  std::string name = engine::Enums::NameOf(aFlag);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "lang_" + name;
}

void HealthBarItem::UpdateBlinking(float aValue) {
  // The threshold is a fraction, not a number out of a hundred: at 0.25 with a maximum of 100, a
  // value of 24 blinks and 25 does not. The zero test also avoids a division by zero.
  _isBlink = _kind == HealthBarKind::Player && _maxValue != 0 && aValue / _maxValue < activateBlinkPercent;
}

void HealthBarItem::SetValueNow(float aValue) {
  UpdateBlinking(aValue);
  _value = _visualValue = aValue;
  UpdateVisual();
}

void HealthBarItem::SetValue(float aValue) {
  UpdateBlinking(aValue);
  // The old value is kept as the start of the trail. Going from 80 to 50, fill drops to 50 at
  // once, and previousFill stands at 65 when the curve gives 0.5.
  _prevValue = _value;
  _value = aValue;
  _time = 0;
  _isAnimate = true;
  UpdateVisual();
}

void HealthBarItem::SetMaxValue(float aValue) {
  _maxValue = aValue;
  UpdateVisual();
}

engine::Vector3 HealthBarItem::Position() const { return GetTransform().LocalPosition(); }

void HealthBarItem::SetPosition(engine::Vector3 aPosition) { GetTransform().SetLocalPosition(aPosition); }

void HealthBarItem::SetKind(HealthBarKind aKind) {
  _kind = aKind;
  for (const VisualItem& v : visuals) {
    if (v.kind != aKind) continue;
    if (background) background->SetColor(defaultColor);
    if (fill) fill->SetColor(v.spriteColor);
    // The first visual of the kind wins; a kind with no visual leaves the colours as they were.
    return;
  }
}

void HealthBarItem::SetFlag(Flags aFlag) {
  if (aFlag == Flags::None) {
    if (flagSprite) flagSprite->Owner().SetActive(false);
    if (playerName) playerName->GetTransform().SetLocalPosition({0, 38, 0});
    return;
  }
  if (flagSprite) {
    flagSprite->Owner().SetActive(true);
    flagSprite->SetSpriteName(FlagSprite(aFlag));
  }
  if (playerName) playerName->GetTransform().SetLocalPosition({static_cast<float>(nameOffset), 38, 0});
}

void HealthBarItem::SetName(const std::string& aName) {
  if (playerName) playerName->SetText(aName);
}

void HealthBarItem::SetScale(float aValue) { GetTransform().SetLocalScale(engine::Vector3(aValue)); }

void HealthBarItem::UpdateVisual() {
  float max = _maxValue != 0 ? _maxValue : 1.0f;
  // With an offset of 4, a width of 100 and a value of 50 out of 200, the fill is 4 + 25 = 29
  // wide. An empty bar still keeps the offset.
  if (fill) fill->SetWidth(offset + engine::RoundToInt(width * _value / max));
  if (previousFill) previousFill->SetWidth(offset + engine::RoundToInt(width * _visualValue / max));
  // While the bar blinks, its background belongs to Update; otherwise the default is restored
  // here, so no warning colour stays behind.
  if (!_isBlink && background) background->SetColor(defaultColor);
}

void HealthBarItem::Update() {
  float dt = engine::Time::DeltaTime();
  if (_isAnimate) {
    _time += dt;
    float k = fillCurve.Evaluate(fillDuration > 0 ? _time / fillDuration : 1.0f);
    _visualValue = ZarnMath::Lerp(_prevValue, _value, k);
    if (_time >= fillDuration) _isAnimate = false;
    UpdateVisual();
  }
  // A bar without warning colours has nothing to blink through.
  if (_isBlink && !blinkColors.empty()) {
    // _blinkInterval counts the time since the last colour change, and blinkInterval is the limit
    // it has to pass.
    _blinkInterval += dt;
    if (_blinkInterval > blinkInterval) {
      // The index wraps around: with three colours, 2 is followed by 0.
      _blinkIndex = (_blinkIndex + 1) % static_cast<int32_t>(blinkColors.size());
      if (background) background->SetColor(blinkColors[static_cast<size_t>(_blinkIndex)]);
      _blinkInterval = 0;
    }
  }
}

}  // namespace Korvane
