#pragma once
// The battle hub's empty companion: it finds the hub beside it and does nothing more.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class BattleMaster;

class BattleSplines : public engine::Component {
 protected:
  void OnCreate() override;

 private:
  engine::Ref<BattleMaster> _battleMaster;
};

}  // namespace Vantor
