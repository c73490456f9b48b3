/*
 * Raises onClick for button 0 while active, enabled and interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

}  // namespace engine
