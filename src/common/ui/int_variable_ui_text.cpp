/*
 * Formats the counter anew at each refresh the base asks for, reading rounded every time, so a
 * change of that flag shows only at the next refresh.
 */
#include "common/ui/int_variable_ui_text.h"

#include <string>

#include "common/persistence/int_variable.h"
#include "common/util/int_extension.h"
#include "engine/ui/text.h"

void IntVariableUIText::Describe(engine::Fields<IntVariableUIText>& f) {
  f.Edit("rounded", &IntVariableUIText::rounded).Edit("countText", &IntVariableUIText::countText);
}

void IntVariableUIText::UpdateUI() {
  if (!intVariable || !countText) return;
  int64_t value = intVariable->Value();
  countText->text = rounded ? IntExtension::Round(value) : std::to_string(value);
}
