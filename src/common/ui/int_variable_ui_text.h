#pragma once
// A saved counter as text: the plain digits, or the compact form ("1.2k") when rounded.

#include "common/ui/int_variable_ui.h"

namespace engine {
class Text;
}

class IntVariableUIText : public IntVariableUI {
 public:
  static void Describe(engine::Fields<IntVariableUIText>& f);

  bool rounded = false;
  engine::Ref<engine::Text> countText;

  void UpdateUI() override;
};
