#pragma once
// The screen controller of the win screen, made at start-up. The level life cycle opens it after a
// won level with the level's money. The player either claims (a rewarded video; when it pays, the
// money is multiplied by the needle's multiplier and only the difference is added, since the level
// money itself was paid during play) and watches the coins fly to the counter, or leaves with the
// no-thanks button that comes up 1.5 s later. Either way an interstitial may follow from the
// remote-configured level on, and then the next level loads with the main menu.

#include <functional>
#include <memory>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Korvane {
class Game;
class RemoteConfigsLoader;
}  // namespace Korvane

namespace Vantor {
class GameManager;
}

namespace Zarnhold::Core {
template <class...>
class DelayedCall;
}

namespace Korvane::UI {

class WinView;

class WinController : public IController,
                      public Zarnhold::Core::ISystem,
                      public std::enable_shared_from_this<WinController> {
 public:
  static void Describe(engine::Fields<WinController>& f);
  static constexpr const char* kViewPath = "UI/WinView/WinView";
  /// Money per flying coin.
  static constexpr int DENOMINATION = 10;

  void AddedToEngine() override;
  void RemovedFromEngine() override;

  WinController& SetLevelMoney(int value);
  void Show() override;
  void Hide() override;
  void Show(bool instant);
  void Hide(bool instant);
  /// A one-shot callback run after the next Hide.
  WinController& OnHide(std::function<void()> callback);

  engine::Ref<WinView> View() const { return _view; }
  int LevelReward() const { return _levelReward; }
  int MedalsCount() const { return _medalsCount; }
  bool WasRewarded() const { return _wasRewarded; }

  void ClaimHandler();
  void NoThanksHandler();
  /// The pay-out after the claim's video closed (runs on over frames).
  void CollectReward();
  void ShowAdAndLoadNextLevel();
  WinController& AddMedals();

 private:
  void AddHandlers();
  void RemoveHandlers();
  void LoadNextLevel();
  engine::Task<> CollectRewardFlow();
  engine::Task<> FlyComplete(int total);
  /// A point of the view's parent (canvas units from the screen's centre) in the flying coins' units.
  engine::Vector3 ToCoinSpace(const engine::Vector3& canvasPoint) const;

  engine::Ref<WinView> _view;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<Vantor::GameManager> _gameManager;
  engine::Ref<Korvane::RemoteConfigsLoader> _remoteConfigsLoader;
  bool _wasRewarded = false;
  int _levelReward = 0;
  int _medalsCount = 0;
  std::shared_ptr<Zarnhold::Core::DelayedCall<>> _noThanksCall;
  std::function<void()> _onHide;
  bool _hasHandlers = false;
};

}  // namespace Korvane::UI
