#pragma once
// The base of the small canvas views that show a saved counter (an IntVariable, usually the
// player's money) and refresh whenever it changes: as text, as one of several icons, as a fill
// bar, as a flying "+" label, or as a counter with a pop. A view listens to its counter while it is
// enabled and refreshes once as it is enabled.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class IntVariable;

class IntVariableUI : public engine::Component {
 public:
  static void Describe(engine::Fields<IntVariableUI>& f);

  engine::Ref<IntVariable> intVariable;

  /// Shows the counter's value as it is now.
  virtual void UpdateUI() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DataChangedHandler() { UpdateUI(); }
  bool _listening = false;
};
