/*
 * Keeps one subscription to the counter between enable and disable, and passes each change on to
 * the subclass's UpdateUI.
 */
#include "common/ui/int_variable_ui.h"

#include "common/persistence/int_variable.h"
#include "engine/base/log.h"

void IntVariableUI::Describe(engine::Fields<IntVariableUI>& f) { f.Edit("intVariable", &IntVariableUI::intVariable); }

void IntVariableUI::OnEnable() {
  if (!intVariable) {
    engine::Log::Error(DebugName() + " shows no counter: its intVariable is not set", this);
    return;
  }
  // The flag keeps a repeated enable from adding the handler twice, which would refresh twice per
  // change.
  if (!_listening) {
    _listening = true;
    intVariable->EventDataChanged.Add(this, &IntVariableUI::DataChangedHandler);
  }
  UpdateUI();
}

void IntVariableUI::OnDisable() {
  if (!_listening) return;
  _listening = false;
  if (intVariable) intVariable->EventDataChanged.Remove(this, &IntVariableUI::DataChangedHandler);
}
