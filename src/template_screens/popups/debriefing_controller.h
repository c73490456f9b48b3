#pragma once
// The controller of the level-complete reward popup. A showing offers 50 coins and a needle that
// swings over multipliers: claiming plays a rewarded video, and an earned reward pays 50 times the
// multiplier under the needle; no thanks (offered after 3 s) pays the 50. Either way the popup then
// writes the reward and the next level into the player record and loads that level behind the
// transition cover. It also hears the flying coins: whenever they fly, its hidden counter drops to 0.

#include <memory>

#include "common/persistence/save_box.h"
#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/popups/debriefing_view.h"

namespace Vantor {
class InGameController;
}

namespace Zarnhold::Core {
template <class...>
class DelayedCall;
}

namespace Korvane {

class Game;

class FlyingCoinsController;
class LevelManager;

class DebriefingController : public IController, public Zarnhold::Core::ISystem, public Zarnhold::Core::IExecuteSystem {
 public:
  static constexpr const char* kViewPath = "UI/DebriefingView/DebriefingView";
  /// The reward before the multiplier.
  static constexpr int _defaultReward = 50;
  static void Describe(engine::Fields<DebriefingController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override;
  void Hide() override;
  /// While the needle swings, writes "+" and the multiplied reward beside it.
  void Execute() override;

  const engine::Ref<DebriefingView>& View() const { return _view; }
  int TotalReward() const { return _totalReward; }
  bool WasRewarded() const { return _wasRewarded; }

  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }
  const engine::Ref<Korvane::LevelManager>& LevelManager() const { return _levelManager; }
  void SetLevelManager(engine::Ref<Korvane::LevelManager> aManager) { _levelManager = std::move(aManager); }

 private:
  void AddHandlers();
  void RemoveHandlers();
  void ClaimHandler();
  void NoThanksHandler();
  void CoinSpawnHandler();
  void CoinCollectHandler() {}
  void CollectReward();
  void NextLevel();
  void LoadNextLevel();
  void KillNoThanksCall();

  engine::Ref<DebriefingView> _view;
  std::weak_ptr<FlyingCoinsController> _coins;
  /// The HUD's controller, found at creation and kept.
  std::weak_ptr<Vantor::InGameController> _ingame;
  bool _isHasHandlers = false;
  SaveBox _saveBox;
  int _totalReward = _defaultReward;
  bool _wasRewarded = false;
  /// The pending reveal of the no-thanks button.
  std::shared_ptr<Zarnhold::Core::DelayedCall<>> _noThanksCall;
  engine::Ref<Game> _game;
  engine::Ref<Korvane::LevelManager> _levelManager;
};

}  // namespace Korvane
