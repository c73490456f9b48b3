#pragma once
// A saved counter as a fill bar: the fill moves to value / maxValue over a short ease in game time.
// A maxValue of 0 or less shows an empty bar.

#include <cstdint>

#include "common/ui/int_variable_ui.h"

namespace engine {
class Image;
}

class IntVariableUIProgress : public IntVariableUI {
 public:
  static void Describe(engine::Fields<IntVariableUIProgress>& f);

  /// Seconds of game time of the fill's move.
  static constexpr float CHANGE_DURATION = 0.3f;

  engine::Ref<engine::Image> progressImage;
  int32_t maxValue = 1;

  void UpdateUI() override;
};
