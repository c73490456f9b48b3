/*
 * Deletes the marker of its own Transform whenever the component is disabled, through a manager
 * that OnCreate injects once.
 */
#include "screens/pointers/remove_screen_pointer_on_deactivate.h"

#include "core/framework/zarn_inject.h"
#include "screens/pointers/screen_pointer_manager.h"

namespace Korvane::UI {

void RemoveScreenPointerOnDeactivate::Describe(engine::Fields<RemoveScreenPointerOnDeactivate>& f) {
  f.Inject(&RemoveScreenPointerOnDeactivate::_screenPointerManager);
}

void RemoveScreenPointerOnDeactivate::OnCreate() {
  // The manager is registered only when the boot scene holds one.
  try {
    Zarnhold::Inject::ZarnInject::InjectMono(this);
  } catch (const Zarnhold::Inject::InjectError&) {
    // OnDisable tests for this empty reference, so after a failed injection the component does
    // nothing.
    _screenPointerManager.Reset();
  }
}

void RemoveScreenPointerOnDeactivate::OnDisable() {
  if (_screenPointerManager) _screenPointerManager->DeletePointer(GetTransform());
}

}  // namespace Korvane::UI
