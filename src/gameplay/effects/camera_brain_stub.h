#pragma once
// An empty stand-in for a camera brain on objects that expect one; it does nothing.

#include "engine/scene/component.h"

namespace Vantor {

class CameraBrainStub : public engine::Component {
 protected:
  void Start() override {}
  void Update() override {}
};

}  // namespace Vantor
