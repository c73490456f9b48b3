#pragma once
// A button: a finger that presses it and lifts over it clicks it, and its listeners run. Nothing
// happens while it is not interactable, when the finger lifts elsewhere, or when the press turned
// into a drag of something else.

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Fields<Button>& f) {}

  /// Raised on each click, in the order listeners were added.
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
