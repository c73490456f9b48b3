#pragma once
// A screen controller whose switches change the sound settings of the player record: the pause
// screen and the settings popup. At its start the sound manager listens to every such controller
// of the Menu, and copies the record's switches into its own whenever one reports a change.

#include "engine/base/event.h"

namespace Lumo::Audio {

class ISettingsChangedSource {
 public:
  virtual ~ISettingsChangedSource() = default;
  /// Raised after a switch changed and the player record was written.
  virtual engine::Event<>& SettingsChangedEvent() = 0;
};

}  // namespace Lumo::Audio
