/*
 * Returns an object to the pool on each reset, whether its user or the one-time lifetime countdown
 * asks for it.
 */
#include "common/pool/pool_object.h"

#include "common/pool/async_pooler.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"

void PoolObject::Describe(engine::Fields<PoolObject>& f) {
  f.Edit("lifeTime", &PoolObject::lifeTime).Inject(&PoolObject::_asyncPooler);
}

void PoolObject::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

void PoolObject::OnEnable() {
  // The countdown belongs to the creation; routines start once the object is enabled.
  if (_countdownChecked) return;
  // Set even when lifeTime is 0, so that raising it later starts no countdown on a reused object.
  _countdownChecked = true;
  if (lifeTime > 0) StartRoutine(LifeTimeCountdown());
}

engine::Task<> PoolObject::LifeTimeCountdown() {
  co_await engine::Seconds(lifeTime);
  OnObjectReset();
}

void PoolObject::OnObjectReset() {
  // Deactivates first, so that only inactive objects enter the queue.
  BasePoolObject::OnObjectReset();
  if (_asyncPooler) _asyncPooler->ReturnToThePool(*this);
}
