#pragma once
// A saved counter as one of several pictures: the icon at the value's index, the last one for a
// value at or past the end, the first for a value below zero, none when it has no icons.

#include <string>
#include <vector>

#include "common/ui/int_variable_ui.h"

namespace engine {
class Image;
}

class IntVariableUIIcon : public IntVariableUI {
 public:
  static void Describe(engine::Fields<IntVariableUIIcon>& f);

  engine::Ref<engine::Image> image;
  /// Sprite paths under content/sprites.
  std::vector<std::string> icons;

  void UpdateUI() override;
};
