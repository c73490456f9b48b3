/*
 * Keeps one on/off state and mirrors it in two graphics, whether it changes by click, by code or
 * on enabling.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& f) {
  f.Edit("isOn", &Toggle::_isOn).Edit("graphic", &Toggle::graphic).Edit("offGraphic", &Toggle::offGraphic);
}

void Toggle::SetIsOn(bool on) {
  if (_isOn == on) return;
  _isOn = on;
  // The graphics switch first, so handlers of the event already see the new look.
  ShowState();
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowState();
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // A state loaded through the described field bypasses the setters, so the graphics catch up
  // here.
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
  if (Graphic* g = offGraphic.Get()) g->SetEnabled(!_isOn);
}

}  // namespace engine
