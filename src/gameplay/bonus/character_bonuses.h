#pragma once
// The bonuses that the player's aircraft has collected, summed into its bonus value, which the gun
// reads (a shorter shot interval, slower heat growth). They last for the life of the aircraft: a
// revive makes a new aircraft that starts with none. Bonuses are kept by the game time at which they
// were picked up; a second one at the same moment is ignored, and the log says so.

#include <map>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class BonusData;
class CharacterMaster;

class CharacterBonuses : public engine::Component {
 public:
  /// The most that each summed fraction reaches, however many bonuses are collected.
  static constexpr float kMaxBonusFraction = 0.9f;

  void AddBonus(engine::Ref<BonusData> bonusData);
  /// The aircraft's bonus value becomes the sum of the stored bonuses, each part at most
  /// `kMaxBonusFraction`.
  void UpdateBonusValues();

  const std::map<float, engine::Ref<BonusData>>& Bonuses() const { return _bonuses; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<CharacterMaster> _characterMaster;
  std::map<float, engine::Ref<BonusData>> _bonuses;
};

}  // namespace Vantor
