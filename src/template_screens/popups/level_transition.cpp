/*
 * Raises the transition cover after a delay and runs the caller's work once it is up, or lifts it
 * again. The cover is looked up at each use, so none has to exist when the delay starts.
 */
#include "template_screens/popups/level_transition.h"

#include "core/app/menu.h"
#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_engine.h"
#include "screens/transition/transition_controller.h"

namespace Korvane {

namespace {
std::shared_ptr<TransitionController> Cover() {
  auto menu = Zarnhold::Core::ZarnEngine::Get<Menu>();
  return menu ? menu->Get<TransitionController>() : nullptr;
}
}  // namespace

std::shared_ptr<Zarnhold::Core::DelayedCall<>> LevelTransition::ShowThen(float aDelay, std::function<void()> aShown) {
  return Zarnhold::Core::ZarnDelayed::Call(aDelay, [shown = std::move(aShown)]() mutable {
    auto cover = Cover();
    // Without a cover the work still runs, straight after the delay, so level loading does not
    // hang on it.
    if (!cover) {
      shown();
      return;
    }
    cover->OnShowComplete(std::move(shown)).Show(false);
  });
}

void LevelTransition::Hide() {
  if (auto cover = Cover()) cover->Hide(false);
}

}  // namespace Korvane
