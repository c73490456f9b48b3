/*
 * Runs the win screen from opening to the next level. Show fills the view, starts the needle and
 * delays the no-thanks button; a claim stops the needle, shows the video and, once it closes, runs
 * CollectRewardFlow and then FlyComplete, while no-thanks skips the pay-out. Both ways meet in
 * ShowAdAndLoadNextLevel, which ends in LoadNextLevel and Hide. _levelReward is the base for both
 * the multiplied total and the difference paid, so SetLevelMoney has to be called before the claim
 * is paid out.
 */
#include "screens/win/win_controller.h"

#include <cmath>
#include <limits>
#include <utility>

#include "common/log/a_debug.h"
#include "common/persistence/save_box.h"
#include "common/util/async_task_ex.h"
#include "common/util/common_extensions.h"
#include "common/util/settings.h"
#include "core/app/game.h"
#include "core/app/menu.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/widgets/ui_root.h"
#include "gameplay/data/achievement_library.h"
#include "gameplay/flow/game_manager.h"
#include "screens/view/view_parent.h"
#include "screens/win/roller_enlarger_canvas.h"
#include "screens/win/win_view.h"
#include "services/ads/ad_places.h"
#include "services/ads/ad_wrapper.h"
#include "services/remote/remote_configs_loader.h"
#include "template_screens/flying/flying_coins_controller.h"

namespace Korvane::UI {

namespace {
constexpr const char* kSender = "[WinController]";

/// The multiplied reward, to the nearest integer with halves to the even one, kept inside 32 bits.
int Multiplied(float factor, int reward) {
  float product = factor * static_cast<float>(reward);
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  // The negated test also sends a NaN product here, which a plain "greater or equal" would let
  // through to the rounding.
  if (!(product < kMax)) return std::numeric_limits<int>::max();
  if (product < -kMax) return std::numeric_limits<int>::min();
  return engine::RoundToInt(product);
}
}  // namespace

void WinController::Describe(engine::Fields<WinController>& f) {
  f.Inject(&WinController::_game).Inject(&WinController::_gameManager).Inject(&WinController::_remoteConfigsLoader);
}

void WinController::AddedToEngine() {
  // Injection comes first because the view's parent is looked up through _game.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = ObjectFactory::Create<WinView>(kViewPath, ViewParent(_game, kSender));
  if (_view) _view->HideView(true);
}

void WinController::RemovedFromEngine() {
  if (_noThanksCall) _noThanksCall->Kill();
  _noThanksCall.reset();
  if (!_view) return;
  // The handlers come off while the view still exists, since RemoveHandlers needs its events to
  // unsubscribe.
  RemoveHandlers();
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

WinController& WinController::SetLevelMoney(int value) {
  _levelReward = value;
  if (_view) _view->SetLevelMoney(value);
  return *this;
}

void WinController::AddHandlers() {
  // Subscribing twice would pay and leave twice per press.
  if (_hasHandlers || !_view) return;
  _hasHandlers = true;
  _view->EventClaim.Add(this, &WinController::ClaimHandler);
  _view->EventNoThanks.Add(this, &WinController::NoThanksHandler);
}

void WinController::RemoveHandlers() {
  if (!_hasHandlers) return;
  _hasHandlers = false;
  if (!_view) return;
  _view->EventClaim.Remove(this, &WinController::ClaimHandler);
  _view->EventNoThanks.Remove(this, &WinController::NoThanksHandler);
}

void WinController::Show() {
  if (!_view) return;
  Show(false);
  AddMedals();
  _view->ShowNoThanksButton(false);
  // A call left from an earlier opening would bring the button up before this opening's 1.5 s have
  // passed.
  if (_noThanksCall) _noThanksCall->Kill();
  engine::Ref<WinView> view = _view;
  _noThanksCall = Zarnhold::Core::ZarnDelayed::Call(1.5f, [view] {
    if (view) view->ShowNoThanksButton(true);
  });
  if (_view->roller) {
    // Reset only places the needle; the sweep then starts from the middle and goes up first.
    _view->roller->Reset();
    _view->roller->Animate(true);
  }
}

void WinController::Show(bool instant) {
  if (!_view) return;
  AddHandlers();
  _view->Show(instant);
  _view->ShowClaimButton(true);
}

void WinController::Hide() {
  Hide(false);
  // The callback is taken out before it runs, so it can register a new one for the following Hide
  // without having it wiped. Hide(bool) leaves the callback alone.
  auto callback = std::exchange(_onHide, nullptr);
  if (callback) callback();
}

void WinController::Hide(bool instant) {
  RemoveHandlers();
  if (_view) _view->Hide(instant);
}

WinController& WinController::OnHide(std::function<void()> callback) {
  _onHide = std::move(callback);
  return *this;
}

void WinController::ClaimHandler() {
  AdRewarded* rewarded = AdWrapper::Rewarded();
  // Without a ready video the press changes nothing: the needle goes on swinging and the buttons
  // stay usable.
  if (!rewarded || !rewarded->IsReady()) return;
  _wasRewarded = false;
  // Otherwise the delayed call could bring the no-thanks button back after the claim has hidden
  // it.
  if (_noThanksCall) _noThanksCall->Kill();
  _noThanksCall.reset();
  _view->ShowClaimButton(false);
  _view->ShowNoThanksButton(false);
  // Stopping the needle now fixes the multiplier at the moment of the press; CollectRewardFlow
  // reads it only after the video has closed.
  if (_view->roller) _view->roller->Animate(false);
  std::weak_ptr<WinController> self = weak_from_this();
  // Callbacks of an earlier show are dropped first, because a success callback stays stored when
  // its video ended without success. AdRewarded reports success before closing, so _wasRewarded is
  // already set when CollectReward runs. The weak pointer lets the controller go away while the
  // video plays.
  rewarded->ClearCallbacks()
      .OnSuccess([self] {
        if (auto s = self.lock()) s->_wasRewarded = true;
      })
      .OnClosed([self] {
        if (auto s = self.lock()) s->CollectReward();
      })
      .Show(RewardPlaceTo::String(RewardPlace::DebriefingCoins));
}

void WinController::NoThanksHandler() {
  // The screen is on its way out: a second press, or a claim before the advert covers the screen,
  // would load the next level twice.
  RemoveHandlers();
  ShowAdAndLoadNextLevel();
}

void WinController::CollectReward() {
  if (_view) engine::StartTask(*_view, CollectRewardFlow());
}

engine::Task<> WinController::CollectRewardFlow() {
  // A video closed without success still goes through the coins and the exit, with the plain level
  // money as the total.
  int total = _levelReward;
  float wait = 0.25f;
  if (_wasRewarded) {
    float factor = _view->roller ? _view->roller->GetFactor() : 1.0f;
    total = Multiplied(factor, _levelReward);
    _view->SetLevelMoney(total);
    wait = 0.5f;
  }
  _view->ShowMoney(true);
  co_await AsyncTaskEx::Delay(wait);

  std::weak_ptr<WinController> self = weak_from_this();
  // Shared by the coin flight and the path without coins, so the payment and the next level follow
  // in both.
  auto flyComplete = [self, total] {
    auto s = self.lock();
    if (s && s->_view) engine::StartTask(*s->_view, s->FlyComplete(total));
  };
  auto menu = Zarnhold::Core::ZarnEngine::Get<Menu>();
  std::shared_ptr<FlyingCoinsController> coins = menu ? menu->Get<FlyingCoinsController>() : nullptr;
  if (!coins) {
    ADebug::Error("No FlyingCoinsController in the Menu: the reward is paid without coins", kSender);
    flyComplete();
    co_return;
  }
  // The integer division drops the rest: a total of 57 asks for 5 coins. The amount paid comes
  // from the total, not from the number of coins.
  coins->SpawnCoins(total / DENOMINATION, ToCoinSpace(_view->GetCoinsIconPosition()),
                    ToCoinSpace(_view->GetMoneyPosition()))
      .OnComplete(flyComplete);
}

engine::Task<> WinController::FlyComplete(int total) {
  if (_gameManager) {
    // A level reward of 50 with a factor of 3 gives a total of 150 and a difference of 100. The
    // subtraction is done in 64 bits so that it can't overflow itself.
    int64_t difference = static_cast<int64_t>(total) - _levelReward;
    _gameManager->CallEventMoneyChange(static_cast<int32_t>(difference));
  }
  co_await AsyncTaskEx::Delay(1.0f);
  ShowAdAndLoadNextLevel();
}

engine::Vector3 WinController::ToCoinSpace(const engine::Vector3& canvasPoint) const {
  // The coins fly on the widget layer, whose units differ from the canvas's when the screen is not
  // the reference shape; both measure from the screen's centre.
  const engine::UIRoot* root = _game ? _game->WidgetRoot().Get() : nullptr;
  engine::Canvas* canvas = _view && _view->Canvas() ? _view->Canvas()->RootCanvas() : nullptr;
  if (!root || !canvas || root->PixelsPerUnit() <= 0) return canvasPoint;
  // Canvas units go to pixels and then to widget units: with a scale factor of 2 and 1.5 pixels
  // per unit, 90 becomes 120. The test above also keeps the divisor positive.
  float k = canvas->ScaleFactor() / root->PixelsPerUnit();
  return {canvasPoint.x * k, canvasPoint.y * k, 0};
}

void WinController::ShowAdAndLoadNextLevel() {
  SaveBox box = SaveBoxLoader::Load();
  int threshold = _remoteConfigsLoader ? _remoteConfigsLoader->adFrequency.levelsBeforeFirstInterstitialAd
                                       : Vantor::AdFrequency{}.levelsBeforeFirstInterstitialAd;
  AdInterstitial* interstitial = AdWrapper::Interstitial();
  // With a threshold of 3, level index 2 goes straight on and index 3 may show the advert. Each
  // branch leads to LoadNextLevel, here at once and below when the advert closes.
  if (box.displayLevelIndex < threshold || !interstitial || !interstitial->IsReady()) {
    LoadNextLevel();
    return;
  }
  std::weak_ptr<WinController> self = weak_from_this();
  interstitial->ClearCallbacks()
      .OnClosed([self] {
        if (auto s = self.lock()) s->LoadNextLevel();
      })
      .Show(InterPlaceTo::String(InterPlace::LevelBetween));
}

void WinController::LoadNextLevel() {
  // The load event goes out before Hide, so an OnHide callback runs after the level load has been
  // requested.
  if (_gameManager) _gameManager->CallEventLoadLevel(true);
  Hide();
}

WinController& WinController::AddMedals() {
  if (!_view) return *this;
  // Entries of the previous opening are cleared, or they would pile up beside the new ones.
  if (_view->medalsContainer) TransformExtensions::DestroyChildren(*_view->medalsContainer);
  _medalsCount = 0;
  if (auto library = Settings::GetReference<Vantor::AchievementLibrary>()) {
    for (const auto& [kind, count] : library->_levelAchievements) {
      if (!kind) continue;
      _view->AddMedal(kind->icon, count);
      // Adds up how often medals were earned, not the kinds: counts of 2 and 3 give 5. With no
      // library the sum stays 0 and the medal panel is switched off below.
      _medalsCount += count;
    }
  }
  if (_view->medalsContainer)
    if (engine::SceneObject* panel = _view->medalsContainer->Owner().Parent()) panel->SetActive(_medalsCount > 0);
  _view->SetMedalsCount(_medalsCount);
  return *this;
}

}  // namespace Korvane::UI
