/*
 * Runs injection at creation, then keeps the BattleMaster found on the same object; it overrides
 * no other callback.
 */
#include "gameplay/battle/battle_splines.h"

#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "gameplay/battle/battle_master.h"

namespace Vantor {

void BattleSplines::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _battleMaster = GetComponent<BattleMaster>();
}

}  // namespace Vantor
