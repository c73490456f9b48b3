/*
 * Connects the main menu's view to the upgrade shop, the settings and the start of a level. The
 * view is created hidden when the controller joins the engine, and its events are listened to only
 * between Show and Hide. A press on an upgrade reaches UpgradeHandler, which buys at once, offers
 * a rewarded video or does nothing; both ways of buying end in Purchase. _canUseRewardAd is set by
 * the Show without arguments and cleared when a video pays, and UpdateUpgrades passes it on to the
 * entries.
 */
#include "screens/main_menu/main_menu_controller.h"

#include <algorithm>
#include <limits>

#include "common/log/a_debug.h"
#include "common/persistence/int_variable.h"
#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/app/game.h"
#include "core/app/menu.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/upgrade_data.h"
#include "gameplay/flow/game_manager.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/pause/pause_controller.h"
#include "screens/view/view_parent.h"
#include "services/ads/ad_places.h"
#include "services/ads/ad_wrapper.h"
#include "services/publisher/publisher_sdk.h"
#include "services/remote/remote_configs_loader.h"

namespace Vantor {

namespace {
constexpr const char* kSender = "[MainMenuController]";
}

void MainMenuController::Describe(engine::Fields<MainMenuController>& f) {
  f.Inject(&MainMenuController::_game)
      .Inject(&MainMenuController::_gameManager)
      .Inject(&MainMenuController::_remoteConfigsLoader);
}

void MainMenuController::AddedToEngine() {
  // Injection comes first because the parent of the view is found through _game.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = Korvane::ObjectFactory::Create<Korvane::MainMenuView>(kViewPath, Korvane::UI::ViewParent(_game, kSender));
  if (_view) _view->HideView(true);
}

void MainMenuController::RemovedFromEngine() {
  if (!_view) return;
  // The handlers go while the view still exists, since RemoveHandlers needs it to unsubscribe.
  RemoveHandlers();
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

void MainMenuController::AddHandlers() {
  // Subscribing twice would buy (and charge) twice per press.
  if (_hasHandlers || !_view) return;
  _hasHandlers = true;
  _view->EventSettings.Add(this, &MainMenuController::SettingsHandler);
  _view->EventPlay.Add(this, &MainMenuController::PlayHandler);
  _view->EventUpgrade.Add(this, &MainMenuController::UpgradeHandler);
}

void MainMenuController::RemoveHandlers() {
  if (!_hasHandlers) return;
  _hasHandlers = false;
  if (!_view) return;
  _view->EventSettings.Remove(this, &MainMenuController::SettingsHandler);
  _view->EventPlay.Remove(this, &MainMenuController::PlayHandler);
  _view->EventUpgrade.Remove(this, &MainMenuController::UpgradeHandler);
}

void MainMenuController::Show() {
  Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
  // Without a loader the defaults of AdFrequency apply. The threshold itself counts: with a
  // threshold of 5, level 5 gets the video offer and level 4 does not. The result must be stored
  // before UpdateUpgrades below hands it to the entries.
  int threshold = _remoteConfigsLoader ? _remoteConfigsLoader->adFrequency.levelsBeforeUpgradeAdEnabled
                                       : AdFrequency{}.levelsBeforeUpgradeAdEnabled;
  _canUseRewardAd = box.displayLevelIndex >= threshold;
  Show(false);
  if (_view) _view->SetLevel(box.displayLevelIndex);
  UpdateUpgrades();
}

void MainMenuController::Show(bool instant) {
  AddHandlers();
  if (_view) _view->Show(instant);
}

void MainMenuController::Hide(bool instant) {
  RemoveHandlers();
  if (_view) _view->Hide(instant);
}

engine::Ref<CharacterData> MainMenuController::PlayerData() {
  // A failed lookup is not remembered, so the next call tries again.
  if (!_playerData) _playerData = Settings::GetReference<CharacterData>();
  return _playerData;
}

engine::Ref<UpgradeData> MainMenuController::Upgrades() {
  auto player = PlayerData();
  return player ? player->upgrades : engine::Ref<UpgradeData>();
}

int MainMenuController::Money() const {
  if (!_gameManager || !_gameManager->money) return 0;
  int64_t money = _gameManager->money->Value();
  // The money is stored in 64 bits. A balance of 3,000,000,000 is returned as 2,147,483,647, where
  // a plain cast would not keep the value.
  return static_cast<int>(std::clamp<int64_t>(money, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int MainMenuController::UpgradeBonus() const {
  return _remoteConfigsLoader ? _remoteConfigsLoader->adFrequency.upgradeBonus : AdFrequency{}.upgradeBonus;
}

void MainMenuController::UpdateUpgrades() {
  auto upgrades = Upgrades();
  if (!upgrades || !_view) return;
  int bonus = UpgradeBonus();
  int balance = Money();
  // The index is the only link between an upgrade and its entry in the view, so both lists must
  // have the same order. A negative price marks a complete upgrade, which gets the maximum look
  // instead of a price.
  for (int i = 0; i < static_cast<int>(upgrades->items.size()); ++i) {
    int price = upgrades->GetPrice(i);
    if (price < 0) {
      _view->SetMaxUpgrade(i);
      continue;
    }
    _view->UpdateUpgradeButton(i, upgrades->items[static_cast<size_t>(i)].upgradeName,
                               static_cast<float>(upgrades->GetSubLevel(i)), upgrades->GetSubLevelsCount(i), price,
                               upgrades->GetIcon(i), balance, bonus, _canUseRewardAd);
  }
}

void MainMenuController::SettingsHandler() {
  auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  auto pause = menu ? menu->Get<Korvane::UI::PauseController>() : nullptr;
  if (!pause) {
    ADebug::Error("No PauseController in the Menu: the settings cannot open", kSender);
    return;
  }
  pause->ShowMenuButton(false).Show();
}

void MainMenuController::PlayHandler() {
  EventPlay.Raise();
  Hide(false);
}

// Sorts a press by price. With a price of 100 and a bonus of 50, a balance of 120 buys at once; 70
// reaches 120 with the bonus, so a watched video buys; 30 reaches only 80, so the video just pays
// out its 50. Without a video ready or allowed, a press the balance cannot cover does nothing.
void MainMenuController::UpgradeHandler(int upgradeIndex) {
  auto upgrades = Upgrades();
  if (!upgrades) return;
  int balance = Money();
  int price = upgrades->GetPrice(upgradeIndex);
  int bonus = UpgradeBonus();
  // A complete upgrade has no price: there is nothing to buy.
  if (price < 0) return;
  if (price <= balance) {
    Purchase(upgradeIndex, balance, price, 0);
    return;
  }
  if (!_canUseRewardAd) return;
  Korvane::AdRewarded* rewarded = Korvane::AdWrapper::Rewarded();
  if (!rewarded || !rewarded->IsReady()) return;

  // The video may close after this controller is gone, so the callbacks hold a weak pointer and do
  // nothing once it has expired. This needs the controller to be owned by a shared_ptr; otherwise
  // lock() returns null every time.
  std::weak_ptr<MainMenuController> self = weak_from_this();
  // Callbacks left by an earlier offer must not answer for this video.
  rewarded->ClearCallbacks();
  // The sum is made in 64 bits because the balance may already sit at the 32-bit limit, where
  // adding the bonus would overflow.
  if (static_cast<int64_t>(price) <= static_cast<int64_t>(balance) + bonus) {
    // The bonus covers the gap: the close buys, if the success granted the bonus first.
    auto bonusMoney = std::make_shared<int>(0);
    // Both callbacks share one number on the heap, as this method has returned by the time they
    // run. It stays 0 when the video does not pay, and Purchase then refuses.
    rewarded->OnSuccess([self, bonusMoney, bonus] {
      auto s = self.lock();
      if (!s) return;
      s->_canUseRewardAd = false;
      *bonusMoney = bonus;
    });
    rewarded->OnClosed([self, bonusMoney, upgradeIndex, balance, price] {
      if (auto s = self.lock()) s->Purchase(upgradeIndex, balance, price, *bonusMoney);
    });
  } else {
    // Too far to cover: the bonus is paid as money towards a later purchase.
    rewarded->OnSuccess([self, bonus] {
      auto s = self.lock();
      if (!s) return;
      // Cleared before the refresh on close, so the entries are redrawn without the video offer.
      s->_canUseRewardAd = false;
      if (s->_gameManager) s->_gameManager->CallEventMoneyChange(bonus);
    });
    rewarded->OnClosed([self] {
      if (auto s = self.lock()) s->UpdateUpgrades();
    });
  }
  rewarded->Show(Korvane::RewardPlaceTo::String(Korvane::RewardPlace::Upgrade));
}

void MainMenuController::Purchase(int index, int balance, int price, int bonusMoney) {
  // A video that closed without paying ends here.
  if (static_cast<int64_t>(balance) + bonusMoney < price) return;
  auto upgrades = Upgrades();
  if (!upgrades) return;
  upgrades->Upgrade(index);
  // A price of 100 with 70 in hand and a bonus of 50 takes the 70; the 20 left of the bonus is not
  // credited. The money is read again here rather than taken from the click, so it ends at 0 even
  // if it changed during the video.
  if (_gameManager) {
    // With the bonus the player's money goes to 0 and the bonus pays the rest.
    _gameManager->CallEventMoneyChange(bonusMoney == 0 ? -price : -Money());
  }
  // Runs after the level and the money have changed, because the entries are drawn from both.
  UpdateUpgrades();
  PublisherSdk::TrackCustomEvent(index == 0 ? "GunUpgraded" : "PlaneUpgraded",
                                 {{"reward_watched", bonusMoney > 0 ? "true" : "false"}});
}

}  // namespace Vantor
