/*
 * Keeps a pool of coin objects and lends them to bursts. SpawnCoins takes free coins, starts them
 * and adds their entities to the framework, which makes them appear in the node list that
 * UpdateCoins walks on each Execute. An arriving coin goes back to the pool, leaves the framework
 * and lowers the pending count; at zero the completion callback runs. The world-point variants
 * convert their points and then use the same path.
 */
#include "template_screens/flying/flying_coins_controller.h"

#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_entity.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/flying/flying_coins_view.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/kit/ui_space.h"

namespace Korvane {

using Zarnhold::Core::ZarnEngine;

void FlyingCoinsController::Describe(engine::Fields<FlyingCoinsController>& f) {
  f.InjectProperty("Game", &FlyingCoinsController::SetGame);
}

void FlyingCoinsController::AddedToEngine() {
  // Injection comes first because the view is parented under the root of `_game`; the pool comes
  // last because its coins need the view and its templates.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _worldCamera = engine::Camera::Main();
  _coinNodes = &ZarnEngine::GetNodes<CoinNode>();
  _view = TemplateScreen::CreateView<FlyingCoinsView>(kViewPath, TemplateScreen::RootOf(_game), true, false);
  FillPool();
}

void FlyingCoinsController::RemovedFromEngine() {
  ZarnEngine::ReleaseNodes<CoinNode>();
  // With the list released, the null pointer makes UpdateCoins return early.
  _coinNodes = nullptr;
  for (auto& coin : _coinsPool)
    if (coin) engine::Destroy(&coin->Owner());
  _coinsPool.clear();
  TemplateScreen::DestroyView(_view);
}

engine::Ref<FlyingCoin> FlyingCoinsController::MakeCoin(const engine::SceneObject& aTemplate) {
  // Without a coin container in the view, coins are parented to the view itself.
  engine::Transform* container = _view->coinsContainerRef ? _view->coinsContainerRef.Get() : &_view->GetTransform();
  engine::SceneObject& made = engine::Instantiate(aTemplate, container, false);
  made.SetActive(false);
  auto coin = made.GetComponent<FlyingCoin>();
  // A template lacking the component yields an empty reference and its copy is destroyed, so the
  // pool holds nothing but usable coins.
  if (!coin) {
    engine::Log::Error("[FlyingCoinsController] The coin template `" + aTemplate.Name() + "` has no Korvane::FlyingCoin");
    engine::Destroy(&made);
    return {};
  }
  _coinsPool.push_back(coin);
  return coin;
}

void FlyingCoinsController::FillPool() {
  if (!_view) return;
  for (const FlyingCoinsView::CoinItem& item : _view->coins)
    if (item.template_)
      for (int i = 0; i < item.quantity; ++i) MakeCoin(*item.template_);
}

engine::Ref<FlyingCoin> FlyingCoinsController::TakeCoin() {
  for (auto& coin : _coinsPool)
    if (coin && coin->IsFree) return coin;
  // Coins never run out: the first template makes another.
  if (!_view || _view->coins.empty() || !_view->coins.front().template_) return {};
  return MakeCoin(*_view->coins.front().template_);
}

FlyingCoinsController& FlyingCoinsController::SpawnCoins(int aAmount, engine::Vector3 aSpawnPos, engine::Vector3 aTargetPos) {
  for (int i = 0; i < aAmount; ++i) {
    engine::Ref<FlyingCoin> coin = TakeCoin();
    if (!coin) break;
    coin->Spawn(aSpawnPos, aTargetPos);
    // Joining the framework puts the coin in the node list; the entity is removed again on
    // arrival.
    if (auto entity = coin->GetComponent<Zarnhold::Core::ZarnEntity>()) ZarnEngine::AddEntity(*entity);
  }
  _spawnCount = aAmount;
  _burstOver = aAmount <= 0;
  // A win too small for a coin still pays out: the burst of none is over now.
  if (_burstOver) Complete();
  return *this;
}

FlyingCoinsController& FlyingCoinsController::SpawnCoinsWorldToWorld(int aAmount, engine::Vector3 aSpawnPos,
                                                                     engine::Vector3 aTargetPos) {
  return SpawnCoins(aAmount, ConvertToUICoordinates(aSpawnPos), ConvertToUICoordinates(aTargetPos));
}

FlyingCoinsController& FlyingCoinsController::SpawnCoinsWorld(int aAmount, engine::Vector3 aSpawnPos,
                                                              engine::Vector3 aTargetPos) {
  return SpawnCoins(aAmount, ConvertToUICoordinates(aSpawnPos), aTargetPos);
}

FlyingCoinsController& FlyingCoinsController::OnComplete(FlyingCoinDelegate aCallback) {
  _completeCallback = std::move(aCallback);
  // Covers the chained order SpawnCoins(0, ...).OnComplete(f): the burst ended before f was known,
  // so f runs here.
  if (_burstOver) Complete();
  return *this;
}

void FlyingCoinsController::Complete() {
  // Returning before the flag is cleared keeps an empty burst marked as over until a callback is
  // set.
  if (!_completeCallback) return;
  // Cleared before the callback, so a burst started inside it keeps the flag it sets.
  _burstOver = false;
  TemplateScreen::RunOnce(_completeCallback);
}

engine::Vector3 FlyingCoinsController::ConvertToUICoordinates(engine::Vector3 aWorldPosition) {
  return UISpace::ConvertToUICoordinates(_worldCamera, TemplateScreen::RootOf(_game).Get(), aWorldPosition);
}

void FlyingCoinsController::UpdateCoins() {
  if (!_coinNodes) return;
  auto& nodes = *_coinNodes;
  float dt = engine::Time::DeltaTime();
  // Walks backwards because an arriving coin's entity is removed inside the loop, which would
  // shift the entries still to be visited in a forward walk.
  for (int i = nodes.Count() - 1; i >= 0; --i) {
    std::shared_ptr<CoinNode> node = nodes.Item(i);
    engine::Ref<FlyingCoin> coin = node->Component1();
    if (!coin) continue;
    coin->UpdateLogic(dt);
    if (coin->CurrentState == FlyingCoin::State::Spawn && coin->PrevState != FlyingCoin::State::Spawn) {
      // Recording the state stops the appearance event from being raised again on the coin's next
      // frame in Spawn.
      coin->PrevState = FlyingCoin::State::Spawn;
      EventCoinSpawn.Raise();
    }
    if (coin->CurrentState == FlyingCoin::State::Finish) {
      coin->Free();
      if (node->Entity) ZarnEngine::RemoveEntity(*node->Entity);
      EventCoinCollect.Raise();
      // Counts down after the collect event, so with 3 pending its listeners still read 3 on the
      // first arrival, and the third arrival brings the count to 0 and completes the burst.
      if (--_spawnCount <= 0) Complete();
    }
  }
}

}  // namespace Korvane
