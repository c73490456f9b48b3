#pragma once
// The screen controller of the main menu, made at start-up. The level life cycle shows it when a
// level has been prepared with the menu asked for, and starts the level on its EventPlay. It runs
// the upgrade shop: a purchase is paid with the saved money; from a remote-configured level on, a
// rewarded video grants a money bonus towards an upgrade the player cannot afford, once per
// showing of the menu. A purchase is reported as "GunUpgraded" (upgrade 0) or "PlaneUpgraded".

#include <cstdint>
#include <memory>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Korvane {
class Game;
class MainMenuView;
class RemoteConfigsLoader;
}  // namespace Korvane

namespace Vantor {

class CharacterData;
class GameManager;
class UpgradeData;

class MainMenuController : public Korvane::IController,
                           public Zarnhold::Core::ISystem,
                           public std::enable_shared_from_this<MainMenuController> {
 public:
  static void Describe(engine::Fields<MainMenuController>& f);
  static constexpr const char* kViewPath = "UI/MainMenuView/MainMenuView";

  /// The player pressed play, just before the menu hides.
  engine::Event<> EventPlay;

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  /// Shows the menu for the level about to be played and refreshes the shop.
  void Show() override;
  void Hide() override { Hide(false); }
  void Show(bool instant);
  void Hide(bool instant);

  void SettingsHandler();
  void PlayHandler();
  void UpgradeHandler(int upgradeIndex);
  /// Refreshes every shop entry from the upgrades and the money.
  void UpdateUpgrades();

  engine::Ref<Korvane::MainMenuView> View() const { return _view; }
  bool CanUseRewardAd() const { return _canUseRewardAd; }

 private:
  void AddHandlers();
  void RemoveHandlers();
  /// Buys upgrade `index` with `balance` (read at the click) and a video bonus, when they cover the price.
  void Purchase(int index, int balance, int price, int bonusMoney);
  /// The player's aircraft asset, looked up on first use.
  engine::Ref<CharacterData> PlayerData();
  engine::Ref<UpgradeData> Upgrades();
  /// The saved money as a 32-bit number (held at its limits rather than wrapped).
  int Money() const;
  int UpgradeBonus() const;

  engine::Ref<Korvane::MainMenuView> _view;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<Korvane::RemoteConfigsLoader> _remoteConfigsLoader;
  engine::Ref<CharacterData> _playerData;
  bool _canUseRewardAd = false;
  bool _hasHandlers = false;
};

}  // namespace Vantor
