#pragma once
// Scatters pooled pickups where something broke and sends each to a collector after a short
// random wait; every pickup that arrives raises the collect event and runs the caller's callback.
// Nothing in the game calls it yet.

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class AsyncPooler;

namespace engine {
class Transform;
}

class DropItemSpawner : public engine::Component {
 public:
  static void Describe(engine::Fields<DropItemSpawner>& f);

  engine::Event<> EventCollectComplete;
  /// The pool name of the pickup.
  std::string dropItemReferenceName;
  /// Seconds of game time before each pickup hops.
  engine::Vector2 dropDelayRange{0, 0};

  /// Spawns `count` pickups at `dropPosition`; `callback` runs once per pickup that arrives (a
  /// later drop replaces it).
  void Drop(engine::Vector3 dropPosition, int count, engine::Ref<engine::Transform> collectTarget,
            engine::Vector3 collectOffset, std::function<void()> callback, float dropRange, float collectDelay);

 protected:
  void OnCreate() override;

 private:
  engine::Task<> DropOne(engine::Vector3 dropPosition, engine::Ref<engine::Transform> collectTarget,
                         engine::Vector3 collectOffset, float dropRange, float collectDelay);

  engine::Ref<AsyncPooler> _asyncPooler;
  std::function<void()> _callback;
};
