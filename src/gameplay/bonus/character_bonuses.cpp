#include "gameplay/bonus/character_bonuses.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/data/bonus_data.h"

namespace Vantor {

void CharacterBonuses::OnCreate() {
  _characterMaster = GetComponent<CharacterMaster>();
  if (!_characterMaster)
    engine::Log::Error("CharacterBonuses on `" + Owner().Path() + "` has no CharacterMaster beside it");
}

void CharacterBonuses::OnEnable() {
  if (_characterMaster) _characterMaster->EventAddBonus.Add(this, &CharacterBonuses::AddBonus);
}

void CharacterBonuses::OnDisable() {
  if (_characterMaster) _characterMaster->EventAddBonus.Remove(this, &CharacterBonuses::AddBonus);
}

void CharacterBonuses::AddBonus(engine::Ref<BonusData> bonusData) {
  float now = engine::Time::GameTime();
  if (_bonuses.contains(now)) {
    engine::Log::Info(fmt::format("AddBonus: already exist Time.time = {}", now));
    return;
  }
  _bonuses.emplace(now, std::move(bonusData));
  UpdateBonusValues();
}

void CharacterBonuses::UpdateBonusValues() {
  if (!_characterMaster) return;
  BonusValue& sum = _characterMaster->bonusValue;
  sum.Clear();
  for (const auto& [time, bonus] : _bonuses) {
    if (!bonus) continue;
    sum.shootInterval += bonus->bonusValue.shootInterval;
    sum.growingSpeed += bonus->bonusValue.growingSpeed;
  }
  // The gun takes these fractions off its shot interval and its heat per volley: at 1 or more it
  // would fire at every frame, however fast the frames come, and never heat up.
  sum.shootInterval = std::min(sum.shootInterval, kMaxBonusFraction);
  sum.growingSpeed = std::min(sum.growingSpeed, kMaxBonusFraction);
}

}  // namespace Vantor
