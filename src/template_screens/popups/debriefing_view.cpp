/*
 * Keeps two reward numbers: the target, set from outside, and the displayed one, which Update
 * draws towards it until they meet and `_isAnimate` goes off. Button clicks are passed on as
 * EventClaim and EventNoThanks, so the view decides nothing about the reward itself. Its owner
 * hides the buttons after a press, and Show brings back the claim button alone.
 */
#include "template_screens/popups/debriefing_view.h"

#include <algorithm>
#include <cmath>

#include "core/framework/utils/zarn_math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/popups/roller_enlarger.h"

namespace Korvane {

using Zarnhold::Utils::ZarnMath;

namespace {
/// The share of the way the counter goes each frame, per second of the physics step.
constexpr float kCounterSpeed = 4;
/// The counter stops on its target once this close.
constexpr float kCounterSnap = 0.1f;
}  // namespace

void DebriefingView::Describe(engine::Fields<DebriefingView>& f) {
  f.Edit("coins", &DebriefingView::coins)
      .Edit("roller", &DebriefingView::roller)
      .Edit("lblReward", &DebriefingView::lblReward)
      .Edit("lblLevel", &DebriefingView::lblLevel)
      .Edit("btnClaim", &DebriefingView::btnClaim)
      .Edit("btnNoThanks", &DebriefingView::btnNoThanks);
}

DebriefingView& DebriefingView::Show() {
  if (btnClaim) {
    // A fade left over from the last showing would go on changing the alpha set on the next line,
    // so it is stopped first.
    _tweenClaim.Kill();
    btnClaim->SetAlpha(1);
    btnClaim->SetActive(true);
  }
  ShowPopup();
  return *this;
}

DebriefingView& DebriefingView::Hide() {
  HidePopup();
  return *this;
}

void DebriefingView::ShowClaimButton(bool aShow) {
  // Each button has a tween of its own, so fading one does not cut short the fade of the other.
  if (btnClaim) PopupAnimator::ShowButton(*btnClaim, aShow, _tweenClaim);
}

void DebriefingView::ShowNoThanksButton(bool aShow) {
  if (btnNoThanks) PopupAnimator::ShowButton(*btnNoThanks, aShow, _tweenNoThanks);
}

int DebriefingView::RewardValue() const { return engine::RoundToInt(_rewardValue); }

void DebriefingView::SetRewardValue(int aValue) {
  // Only the target changes; the counter runs on from where it stands. A value of -5 becomes 0.
  _rewardValue = static_cast<float>(std::max(aValue, 0));
  _isAnimate = true;
}

void DebriefingView::SetLevelValue(int aValue) {
  _levelValue = aValue;
  if (lblLevel) lblLevel->SetText("level " + std::to_string(aValue));
}

engine::Vector3 DebriefingView::GetCoinsIconPosition() const {
  engine::Vector3 sum{0, 0, 0};
  if (!coins) return sum;
  for (const engine::Transform* t = &coins->GetTransform(); t; t = t->Parent()) {
    // The view's own position is added before the loop stops at it. An icon at (10, 5) under a
    // panel at (100, 0) in a view at (0, 20) gives (110, 25). Rotation and scale are left out, and
    // without an icon the result is zero.
    sum += t->LocalPosition();
    if (t == &GetTransform()) break;
  }
  return sum;
}

void DebriefingView::Update() {
  if (!_isAnimate) return;
  // A fixed share per frame, whatever the frame rate: the physics step stands for the frame.
  _displayRewardValue = ZarnMath::Lerp(_displayRewardValue, _rewardValue, engine::Time::FixedDeltaTime() * kCounterSpeed);
  // Moving by a share of the rest never quite arrives, so the last 0.1 is jumped. With a step of
  // 0.02 s the share is 0.08: from 0 towards 50 the counter reads 4, then 7.68.
  if (ZarnMath::Equal(_displayRewardValue, _rewardValue, kCounterSnap)) {
    _isAnimate = false;
    _displayRewardValue = _rewardValue;
  }
  // The "0" format: no decimals, halves away from zero.
  if (lblReward) lblReward->SetText(std::to_string(std::lround(_displayRewardValue)));
}

void DebriefingView::SubscribeButtons(bool aSubscribe) {
  // The two branches must stay in step: a handler added in one and not removed in the other would
  // outlive the subscription.
  if (aSubscribe) {
    if (btnClaim) btnClaim->EventClick.Add(this, &DebriefingView::ClaimClickHandler);
    if (btnNoThanks) btnNoThanks->EventClick.Add(this, &DebriefingView::NoThanksClickHandler);
  } else {
    if (btnClaim) btnClaim->EventClick.Remove(this, &DebriefingView::ClaimClickHandler);
    if (btnNoThanks) btnNoThanks->EventClick.Remove(this, &DebriefingView::NoThanksClickHandler);
  }
}

void DebriefingView::ClaimClickHandler() {
  // With no listener, as after the controller has unsubscribed, a click does nothing.
  if (!EventClaim.Empty()) EventClaim.Raise();
}

void DebriefingView::NoThanksClickHandler() {
  if (!EventNoThanks.Empty()) EventNoThanks.Raise();
}

}  // namespace Korvane
