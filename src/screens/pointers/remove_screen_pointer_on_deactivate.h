#pragma once
// Placed on targets that carry a screen pointer (enemy projectiles, ground weapons): when the target
// is switched off, or goes back to its pool, its marker goes too. A scene without a pointer manager
// has no markers to remove.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane::UI {

class ScreenPointerManager;

class RemoveScreenPointerOnDeactivate : public engine::Component {
 public:
  static void Describe(engine::Fields<RemoveScreenPointerOnDeactivate>& f);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  engine::Ref<ScreenPointerManager> _screenPointerManager;
};

}  // namespace Korvane::UI
