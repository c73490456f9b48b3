/*
 * Picks the sprite at the counter's value, held within the icon list.
 */
#include "common/ui/int_variable_ui_icon.h"

#include <algorithm>

#include "common/persistence/int_variable.h"
#include "engine/ui/image.h"

void IntVariableUIIcon::Describe(engine::Fields<IntVariableUIIcon>& f) {
  f.Edit("image", &IntVariableUIIcon::image).Edit("icons", &IntVariableUIIcon::icons);
}

void IntVariableUIIcon::UpdateUI() {
  if (!intVariable || !image) return;
  if (icons.empty()) {
    image->sprite.clear();
    return;
  }
  // Clamping in signed 64 bits comes before the cast to size_t, where -1 would turn into a huge
  // index.
  int64_t last = static_cast<int64_t>(icons.size()) - 1;
  image->sprite = icons[static_cast<size_t>(std::clamp<int64_t>(intVariable->Value(), 0, last))];
}
