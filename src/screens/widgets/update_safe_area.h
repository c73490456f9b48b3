#pragma once
// Fits a panel to the part of the screen that no notch, rounded corner or system bar covers: at
// its start the panel's anchors become the safe area's edges as fractions of the screen.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace Korvane::UI {

class UpdateSafeArea : public engine::Component {
 public:
  static void Describe(engine::Fields<UpdateSafeArea>& f);

  engine::Ref<engine::RectTransform> panel;

  /// Anchors `panel` to the safe area of a screen of that size; nothing for an empty screen.
  void Apply();

 protected:
  void Start() override { Apply(); }
};

}  // namespace Korvane::UI
