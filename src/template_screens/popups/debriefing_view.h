#pragma once
// The level-complete reward popup: the level's number, a reward counter that runs up or down to its
// value at a fixed share of the distance each frame, a needle over a scale of multipliers, and two
// buttons: claim (a rewarded video multiplies the reward) and no thanks. It pops in over a darkened
// screen with the shared popup animation on game time.

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/popups/popup_view.h"

namespace engine {
class LabelWidget;
class SpriteWidget;
}  // namespace engine

namespace Korvane {

class RollerEnlarger;
class UIButtonTrigger;

class DebriefingView : public PopupView {
 public:
  static void Describe(engine::Fields<DebriefingView>& f);

  engine::Event<> EventClaim;
  engine::Event<> EventNoThanks;

  engine::Ref<engine::SpriteWidget> coins;
  engine::Ref<RollerEnlarger> roller;
  engine::Ref<engine::LabelWidget> lblReward;
  engine::Ref<engine::LabelWidget> lblLevel;
  engine::Ref<UIButtonTrigger> btnClaim;
  engine::Ref<UIButtonTrigger> btnNoThanks;

  DebriefingView& Show();
  DebriefingView& Hide();
  void ShowClaimButton(bool aShow);
  void ShowNoThanksButton(bool aShow);

  /// The target rounded half to even.
  int RewardValue() const;
  /// Negative values count as 0; the counter starts moving towards it.
  void SetRewardValue(int aValue);
  /// The counter as it stands.
  float DisplayRewardValue() const { return _displayRewardValue; }
  bool IsCounting() const { return _isAnimate; }
  int LevelValue() const { return _levelValue; }
  /// Writes "level {0}".
  void SetLevelValue(int aValue);
  /// The sum of the local positions from the coins icon up to the view itself.
  engine::Vector3 GetCoinsIconPosition() const;

 protected:
  PopupTiming Timing() const override { return {0.75f, 0.5f, 0.25f, false}; }
  void SubscribeButtons(bool aSubscribe) override;
  void Update() override;

 private:
  void ClaimClickHandler();
  void NoThanksClickHandler();

  engine::Tween _tweenNoThanks, _tweenClaim;
  float _rewardValue = 0;
  float _displayRewardValue = 0;
  bool _isAnimate = false;
  int _levelValue = 0;
};

}  // namespace Korvane
