/*
 * Runs a pickup through its states: Arriving, then Live, then Collected or Vanishing. Init starts
 * a chain of timers, and each timer checks the state again after its wait, so one that fires late
 * changes nothing. Hits count only in the Live state, which is also when the collider is switched
 * on; both endings switch it off and destroy the owner after a delay.
 */
#include "gameplay/bonus/bonus.h"

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/bonus_data.h"
#include "gameplay/feedback/feedback_controller.h"
#include "template_screens/flying/flying_labels_controller.h"

namespace Vantor {

void Bonus::Describe(engine::Fields<Bonus>& f) {
  f.Edit("model", &Bonus::model).Inject(&Bonus::_battleMaster).Inject(&Bonus::_feedbackController);
}

void Bonus::OnCreate() {
  _boxCollider = GetComponent<engine::BoxCollider>();
  if (_boxCollider) {
    _boxCollider->SetEnabled(false);
  } else {
    engine::Log::Error("Bonus on `" + Owner().Path() + "` has no BoxCollider to be shot through");
  }
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>())
    _flyingLabelController = menu->Get<Korvane::FlyingLabelsController>();
  Zarnhold::Inject::ZarnInject::InjectMono(this);
}

engine::Ref<engine::Transform> Bonus::transform() const { return engine::Ref<engine::Transform>(GetTransform()); }

void Bonus::Init(engine::Ref<BonusData> bonusData) {
  _bonusData = std::move(bonusData);
  // Without data the health is 0, so the first hit on the live pickup collects it.
  _health = _bonusData ? _bonusData->health : 0;
  engine::StartTask(*this, InitAsync());
}

engine::Task<> Bonus::InitAsync() {
  co_await engine::Seconds(kArriveSeconds);
  // CollectBonus or DestroyBonus may have run during the wait; going on would bring an ended
  // pickup back to life.
  if (_state != State::Arriving) co_return;
  _state = State::Live;
  if (_boxCollider) _boxCollider->SetEnabled(true);
  if (model) model->SetActive(true);
  engine::StartTask(*this, DestroyAfterDelay());
}

engine::Task<> Bonus::DestroyAfterDelay() {
  co_await engine::Seconds(_bonusData ? _bonusData->lifeTime : 0.0f);
  if (_state == State::Live) DestroyBonus();
}

void Bonus::Damage(int32_t value, engine::Vector3) {
  if (_state != State::Live) return;
  // With a health of 30 and hits of 20, the first leaves 10 and the second -10, which collects.
  _health -= value;
  if (_health <= 0) CollectBonus();
}

void Bonus::CollectBonus() {
  if (_state == State::Collected) return;
  // Set before the feedback and the player's event, so a call that comes back here from one of
  // them returns at the check above.
  _state = State::Collected;
  if (_bonusData) {
    if (_feedbackController)
      _feedbackController->PlayAllFeedbacks(_bonusData->collectFeedback, engine::Ref<engine::Transform>(GetTransform()),
                                            engine::Vector3(0));
    if (_battleMaster && _battleMaster->player) _battleMaster->player->CallEventAddBonus(_bonusData);
    if (auto labels = _flyingLabelController.lock())
      labels->SpawnLabel(_bonusData->hintText, GetTransform().Position() + _bonusData->hintTextOffset, kHintKind);
  }
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (model) model->SetActive(false);
  // The object outlives its hidden model for this time, and so does the transform handed to the
  // feedback above.
  engine::Destroy(&Owner(), kCollectedSeconds);
}

void Bonus::DestroyBonus() {
  if (_state == State::Collected || _state == State::Vanishing) return;
  _state = State::Vanishing;
  if (_boxCollider) _boxCollider->SetEnabled(false);
  engine::Ref<Bonus> self(this);
  engine::Tweens::Scale(GetTransform(), 0.0f, kShrinkSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        // The tween ends later than this call, and the object may be gone by then.
        if (!self) return;
        // The feedback gets a position, not the transform, because the owner is destroyed right
        // after.
        if (self->_bonusData && self->_feedbackController)
          self->_feedbackController->PlayAllFeedbacks(self->_bonusData->destroyFeedback,
                                                      self->GetTransform().Position());
        engine::Destroy(&self->Owner());
      });
}

}  // namespace Vantor
