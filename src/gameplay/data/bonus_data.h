#pragma once
// A bonus pickup that a destroyed enemy may drop: its template, life, health, the gun boost it
// gives, its hint and its feedback.

#include <string>

#include "common/persistence/saveable_scriptable.h"
#include "engine/content/asset_reference.h"
#include "gameplay/feedback/feedback.h"

namespace Vantor {

/// Fractions that shorten the gun's shot interval and its heat growth.
struct BonusValue {
  static void Describe(engine::Fields<BonusValue>& f) {
    f.Edit("shootInterval", &BonusValue::shootInterval).Edit("growingSpeed", &BonusValue::growingSpeed);
  }
  float shootInterval = 0;
  float growingSpeed = 0;
  void Clear() {
    shootInterval = 0;
    growingSpeed = 0;
  }
};

class BonusData : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<BonusData>& f) {
    f.Edit("reference", &BonusData::reference)
        .Edit("lifeTime", &BonusData::lifeTime)
        .Edit("health", &BonusData::health)
        .Edit("bonusValue", &BonusData::bonusValue)
        .Edit("hintText", &BonusData::hintText)
        .Edit("hintTextOffset", &BonusData::hintTextOffset)
        .Edit("collectFeedback", &BonusData::collectFeedback)
        .Edit("destroyFeedback", &BonusData::destroyFeedback);
  }

  engine::AssetReference reference;
  float lifeTime = 0;  ///< seconds
  int32_t health = 0;
  BonusValue bonusValue;
  std::string hintText;
  engine::Vector3 hintTextOffset{0};
  Feedback collectFeedback;
  Feedback destroyFeedback;
};

}  // namespace Vantor
