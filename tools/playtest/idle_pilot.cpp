/*
 * Presses at most one button a frame, with an end-of-level screen taking precedence over the main
 * menu.
 */
#include "idle_pilot.h"

namespace vantor::playtest {

void IdlePilot::Decide() {
  if (WinScreenUp()) {
    Press(NoThanksButton());
  } else if (FailScreenUp()) {
    Press(FailMenuButton());
  } else if (MainMenuUp()) {
    Press(PlayButton());
  }
}

}  // namespace vantor::playtest
