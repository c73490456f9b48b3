#pragma once
// A switch that a click turns on or off (sound, vibration). While on it shows its graphic, while
// off its off-graphic when it has one. Changing the state raises the value-changed event with the
// new state, unless it is set without notice (to show a saved setting without writing it back).

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Fields<Toggle>& f);

  /// Shown while on.
  Ref<Graphic> graphic;
  /// Shown while off (optional).
  Ref<Graphic> offGraphic;
  Event<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  /// Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  void ShowState();
  bool _isOn = true;
};

}  // namespace engine
