#pragma once
// Flies reward coins on the widget layer: a burst of pooled coins comes out of a point, hovers for a
// moment and flies to a target point (UI units from the screen's centre, or world points seen by
// the main camera), raising an event as each coin appears and as each arrives, and running a
// one-shot callback when the burst is over. The win screen flies its reward to the money counter
// this way. The coins are framework entities, advanced once a frame in game time.

#include <functional>
#include <vector>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "core/framework/zarn_node.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/flying/flying_coin.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Korvane {

class Game;

class FlyingCoinsView;

class FlyingCoinsController : public IController, public Zarnhold::Core::ISystem, public Zarnhold::Core::IExecuteSystem {
 public:
  using FlyingCoinDelegate = std::function<void()>;
  using CoinNode = Zarnhold::Core::ZarnNode<FlyingCoin>;
  static constexpr const char* kViewPath = "UI/FlyingCoinsView/FlyingCoinsView";
  static void Describe(engine::Fields<FlyingCoinsController>& f);

  engine::Event<> EventCoinSpawn;
  engine::Event<> EventCoinCollect;

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override {}
  void Hide() override {}
  void Execute() override { UpdateCoins(); }

  /// `aAmount` coins from `aSpawnPos` to `aTargetPos`, both in UI units. The pending count becomes
  /// `aAmount` (a new burst replaces what an unfinished one had left); a burst of none is over at
  /// once, so its completion runs as soon as it is set (or now, when it is set already).
  FlyingCoinsController& SpawnCoins(int aAmount, engine::Vector3 aSpawnPos, engine::Vector3 aTargetPos);
  /// Both points are world points.
  FlyingCoinsController& SpawnCoinsWorldToWorld(int aAmount, engine::Vector3 aSpawnPos, engine::Vector3 aTargetPos);
  /// The spawn point is a world point, the target a UI one.
  FlyingCoinsController& SpawnCoinsWorld(int aAmount, engine::Vector3 aSpawnPos, engine::Vector3 aTargetPos);
  /// Stores the one-shot completion callback, replacing an earlier one.
  FlyingCoinsController& OnComplete(FlyingCoinDelegate aCallback);
  /// A world point in the UI root's space, as the main camera captured at start-up sees it.
  engine::Vector3 ConvertToUICoordinates(engine::Vector3 aWorldPosition);

  const engine::Ref<FlyingCoinsView>& View() const { return _view; }
  int SpawnCount() const { return _spawnCount; }
  const std::vector<engine::Ref<FlyingCoin>>& Pool() const { return _coinsPool; }

  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  void FillPool();
  engine::Ref<FlyingCoin> MakeCoin(const engine::SceneObject& aTemplate);
  engine::Ref<FlyingCoin> TakeCoin();
  void UpdateCoins();
  void Complete();

  engine::Ref<FlyingCoinsView> _view;
  std::vector<engine::Ref<FlyingCoin>> _coinsPool;
  /// The framework's family of coin entities, taken when the controller is added.
  Zarnhold::Core::ZarnNodeList<CoinNode>* _coinNodes = nullptr;
  FlyingCoinDelegate _completeCallback;
  int _spawnCount = 0;
  bool _burstOver = false;  // the last burst had no coins: a completion set now runs at once
  engine::Ref<engine::Camera> _worldCamera;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
