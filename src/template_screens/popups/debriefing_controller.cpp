/*
 * Takes one showing from the offer to the next level. Show subscribes to the two buttons and
 * starts the needle; the first accepted press unsubscribes again, so a showing pays once. Both
 * buttons end in CollectReward, which settles `_totalReward` and, after a pause, lets NextLevel
 * write the record and raise the cover for LoadNextLevel. `_wasRewarded` carries the video's
 * result from its success callback to CollectReward, and `_saveBox` carries the advanced level
 * index across the transition.
 */
#include "template_screens/popups/debriefing_controller.h"

#include "core/app/level_manager.h"
#include "core/app/menu.h"
#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/number_text.h"
#include "engine/widgets/ui_root.h"
#include "screens/hud/in_game_controller.h"
#include "services/ads/ad_places.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/ad_wrappers.h"
#include "template_screens/flying/flying_coins_controller.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/popups/level_transition.h"
#include "template_screens/popups/popup_notify_controller.h"
#include "template_screens/popups/roller_enlarger.h"

namespace Korvane {

using Zarnhold::Core::ZarnDelayed;
using Zarnhold::Core::ZarnEngine;

namespace {
constexpr float kNoThanksDelay = 3;
constexpr float kRewardedPause = 2;
constexpr float kPlainPause = 0.25f;
constexpr float kTransitionDelay = 0.5f;
constexpr const char* kVideoNotReady = "Sorry, AD video not ready yet!";

/// The rewarded wrapper, or none when the scene has no ads facade (then no video is ever ready).
AdRewarded* Rewarded() { return AdWrapper::Current() ? AdWrapper::Rewarded() : nullptr; }
}  // namespace

void DebriefingController::Describe(engine::Fields<DebriefingController>& f) {
  f.InjectProperty("Game", &DebriefingController::SetGame)
      .InjectProperty("LevelManager", &DebriefingController::SetLevelManager);
}

void DebriefingController::AddedToEngine() {
  // Injection comes first: it sets `_game`, whose root the view is created under.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<DebriefingView>(kViewPath, TemplateScreen::RootOf(_game));
  if (auto menu = ZarnEngine::Get<Menu>()) {
    if (auto coins = menu->Get<FlyingCoinsController>()) {
      coins->EventCoinSpawn.Add(this, &DebriefingController::CoinSpawnHandler);
      coins->EventCoinCollect.Add(this, &DebriefingController::CoinCollectHandler);
      // Held weakly, so that RemovedFromEngine can unsubscribe from this same object if it still
      // exists, without keeping it alive.
      _coins = coins;
    }
    _ingame = menu->Get<Vantor::InGameController>();
  }
  _saveBox = SaveBox{};
}

void DebriefingController::RemovedFromEngine() {
  if (auto coins = _coins.lock()) {
    coins->EventCoinSpawn.Remove(this, &DebriefingController::CoinSpawnHandler);
    coins->EventCoinCollect.Remove(this, &DebriefingController::CoinCollectHandler);
  }
  _coins.reset();
  _ingame.reset();
  KillNoThanksCall();
  // Has to precede DestroyView, since unsubscribing needs the view.
  RemoveHandlers();
  TemplateScreen::DestroyView(_view);
  _saveBox = SaveBox{};
}

void DebriefingController::CoinSpawnHandler() {
  // Only the shown counter runs down; `_totalReward`, the sum that NextLevel pays, stays as it is.
  if (_view) _view->SetRewardValue(0);
}

void DebriefingController::Show() {
  AddHandlers();
  _wasRewarded = false;
  _totalReward = _defaultReward;
  if (!_view) return;
  _view->SetRewardValue(_totalReward);
  _saveBox = SaveBoxLoader::Load();
  _view->SetLevelValue(_saveBox.displayLevelIndex);
  _view->ShowNoThanksButton(false);

  AdRewarded* rewarded = Rewarded();
  bool ready = rewarded && rewarded->IsReady();
  // The loading look doubles as the gate that ClaimHandler checks. Without a rewarded wrapper
  // nothing here lifts it, and no thanks is the way out of the popup.
  if (_view->btnClaim) _view->btnClaim->SetIsLoading(!ready);
  if (!ready && rewarded) {
    // The callback holds the view's handle instead of `this`, and tests it, because the video may
    // become ready after the view has gone.
    engine::Ref<DebriefingView> view = _view;
    rewarded->OnReady([view] {
      if (view && view->btnClaim) view->btnClaim->SetIsLoading(false);
    });
  }

  // A repeated Show restarts the wait, so the button cannot appear early on the timer of the
  // showing before.
  KillNoThanksCall();
  _noThanksCall = ZarnDelayed::Call(kNoThanksDelay, [this] {
    _noThanksCall.reset();
    if (_view) _view->ShowNoThanksButton(true);
  });
  if (_view->roller) {
    _view->roller->Reset();
    _view->roller->Animate(true);
  }
  _view->Show();
}

void DebriefingController::Hide() {
  RemoveHandlers();
  KillNoThanksCall();
  if (_view) _view->Hide();
}

// Runs on every system tick but works only while the needle swings: a factor of 2.5 shows 125.
// Once a press stops the needle, the text keeps its last value.
void DebriefingController::Execute() {
  if (!_view || !_view->roller || !_view->roller->IsAnimate()) return;
  float value = _view->roller->GetFactor() * static_cast<float>(_defaultReward);
  _view->roller->SetValue("+" + engine::NumberText::Format(value));
}

void DebriefingController::AddHandlers() {
  // The flag keeps a second Show without a Hide between from subscribing twice, which would run
  // each handler twice per click.
  if (_isHasHandlers || !_view) return;
  _isHasHandlers = true;
  _view->EventClaim.Add(this, &DebriefingController::ClaimHandler);
  _view->EventNoThanks.Add(this, &DebriefingController::NoThanksHandler);
}

void DebriefingController::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (!_view) return;
  _view->EventClaim.Remove(this, &DebriefingController::ClaimHandler);
  _view->EventNoThanks.Remove(this, &DebriefingController::NoThanksHandler);
}

void DebriefingController::KillNoThanksCall() {
  if (_noThanksCall) _noThanksCall->Kill();
  _noThanksCall.reset();
}

void DebriefingController::ClaimHandler() {
  if (!_view) return;
  // A press during loading only brings up the notice. It returns before RemoveHandlers, so the
  // player can press again later.
  if (_view->btnClaim && _view->btnClaim->IsLoading()) {
    if (auto menu = ZarnEngine::Get<Menu>())
      if (auto toast = menu->Get<PopupNotifyController>()) {
        toast->SetDescription(kVideoNotReady);
        toast->Show();
      }
    return;
  }
  RemoveHandlers();
  // The popup is collecting now: the no-thanks button must not come up over the video or the pay-out.
  KillNoThanksCall();
  _view->ShowClaimButton(false);
  // Stopped before the video starts, because CollectReward reads the factor only after the video
  // has closed.
  if (_view->roller) _view->roller->Animate(false);

  AdRewarded* rewarded = Rewarded();
  if (!rewarded || !rewarded->IsReady()) {
    // The video went away between the look of the button and the press: pay as no thanks does,
    // rather than leave a popup without buttons.
    _view->ShowNoThanksButton(false);
    CollectReward();
    return;
  }
  // The closed callback pays whether or not the video was watched to its end; `_wasRewarded`
  // decides how much. Success therefore has to be reported before closing, or the plain 50 is
  // paid.
  rewarded->ClearCallbacks()
      .OnSuccess([this] { _wasRewarded = true; })
      .OnClosed([this] {
        if (_view) _view->ShowNoThanksButton(false);
        CollectReward();
      })
      .Show(RewardPlaceTo::String(RewardPlace::DebriefingCoins));
}

void DebriefingController::NoThanksHandler() {
  RemoveHandlers();
  KillNoThanksCall();
  if (!_view) return;
  _view->ShowClaimButton(false);
  _view->ShowNoThanksButton(false);
  if (_view->roller) _view->roller->Animate(false);
  CollectReward();
}

// Starts from the plain reward and multiplies only after an earned video: a factor of 3 gives 150,
// and 1.25 gives 62.5, which rounds half to even to 62. Without a needle the factor is 1. The
// longer pause after a multiplied reward gives the counter time to run up to the new sum.
void DebriefingController::CollectReward() {
  _totalReward = _defaultReward;
  float pause = kPlainPause;
  if (_wasRewarded) {
    float factor = _view && _view->roller ? _view->roller->GetFactor() : 1.0f;
    _totalReward = engine::RoundToInt(factor * static_cast<float>(_defaultReward));
    if (_view) _view->SetRewardValue(_totalReward);
    pause = kRewardedPause;
  }
  ZarnDelayed::Call(pause, [this] { NextLevel(); });
}

void DebriefingController::NextLevel() {
  // The record is read afresh, so the reward is added to what is stored now and not to the copy
  // taken in Show: 120 stored coins and a reward of 150 make 270.
  _saveBox = SaveBoxLoader::Load();
  Hide();
  _saveBox.coins += _totalReward;
  _saveBox.levelIndex += 1;
  _saveBox.displayLevelIndex += 1;
  SaveBoxLoader::Write(_saveBox);
  LevelTransition::ShowThen(kTransitionDelay, [this] { LoadNextLevel(); });
}

void DebriefingController::LoadNextLevel() {
  if (!_levelManager) return;
  _levelManager->OnLoaded([] {});
  // Level indices count from 0. With 10 levels, an index of 9 loads the last one, while 10 or more
  // is stored as 10 and a random level is loaded. The displayed number is not limited and goes on
  // rising.
  if (_saveBox.levelIndex < _levelManager->TotalLevels()) {
    _levelManager->UnloadCurrentAndLoad(_saveBox.levelIndex);
    return;
  }
  _saveBox.levelIndex = _levelManager->TotalLevels();
  SaveBoxLoader::Write(_saveBox);
  _levelManager->UnloadCurrentAndLoadRandom();
}

}  // namespace Korvane
