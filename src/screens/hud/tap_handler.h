#pragma once
// The HUD's full-screen drag surface, through which the player aims: every drag message over it
// (the event system starts a drag past its threshold, then sends one per movement) reaches the
// listeners of onDrag with the finger's movement since the previous message, in screen pixels, x
// right and y up. It keeps no state; the buttons drawn over it take their own touches.

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Korvane::UI {

class TapHandler : public engine::Component, public engine::IDragHandler {
 public:
  static void Describe(engine::Fields<TapHandler>& f) {}

  engine::Event<engine::Vector2> onDrag;

  void OnDrag(engine::PointerEventData& data) override { onDrag.Raise(data.delta); }
};

}  // namespace Korvane::UI
