#pragma once
// A pooled object that goes back to the pool when it resets: bullets, shells, missiles and dropped
// items, which their users reset. An optional lifetime resets it by itself, counted from its
// creation only: a reused object waits for its user.

#include "common/pool/base_pool_object.h"
#include "engine/base/ref.h"

class AsyncPooler;

class PoolObject : public BasePoolObject {
 public:
  static void Describe(engine::Fields<PoolObject>& f);

  /// Seconds of game time from creation to the reset; 0 or less: none.
  float lifeTime = 0;

  void OnObjectReset() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Task<> LifeTimeCountdown();

  engine::Ref<AsyncPooler> _asyncPooler;
  bool _countdownChecked = false;
};
