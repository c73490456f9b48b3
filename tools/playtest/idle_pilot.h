#pragma once
// The idle pilot: presses only what leads into a level (play) and out of it (no thanks on the win
// screen, the menu button on the fail screen). It never aims, shops or takes a video.

#include "pilot.h"

namespace vantor::playtest {

class IdlePilot : public Pilot {
 public:
  using Pilot::Pilot;

 protected:
  void Decide() override;
};

}  // namespace vantor::playtest
