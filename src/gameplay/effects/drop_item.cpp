/*
 * Moves a pickup in two phases: a tweened hop started by Drop, then a flight started by Collect
 * and stepped in Update. StartCollecting raises _collecting after the delay, which lets Update
 * begin moving; Finish ends the flight, notifies the caller and hands the object back.
 */
#include "gameplay/effects/drop_item.h"

#include "audio/sound_manager.h"
#include "common/pool/i_pool_object.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

void DropItem::Describe(engine::Fields<DropItem>& f) {
  f.Edit("dropTween", &DropItem::dropTween)
      .Edit("dropSoundName", &DropItem::dropSoundName)
      .Inject(&DropItem::_soundManager);
}

void DropItem::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

void DropItem::Drop(float range) {
  engine::Transform& t = GetTransform();
  engine::Vector2 point = engine::Engine::Current().GetRandom().InsideUnitCircle() * range;
  float duration = dropTween.duration;
  float height = dropTween.floatValue;
  // Blendable moves add relative offsets, so the sideways and vertical tweens can run on the same
  // transform together. The point is thus an offset from the start, not a world position.
  engine::Tweens::Move(t, engine::Vector3(point.x, 0, point.y), duration).SetEase(dropTween.ease).SetBlendable();
  engine::Ref<DropItem> self(this);
  engine::Tweens::Move(t, engine::Axis::Y, height, duration * 0.5f).SetBlendable().OnComplete([self, height, duration] {
    if (!self) return;
    if (self->_soundManager) self->_soundManager->PlayAudioClip(self->dropSoundName);
    // Takes back exactly the height gained, so the hop ends at its starting height. A duration of
    // 0.6 gives 0.3 seconds up and 0.3 down.
    engine::Tweens::Move(self->GetTransform(), engine::Axis::Y, -height, duration * 0.5f)
        .SetEase(engine::Ease::OutBounce)
        .SetBlendable();
  });
}

void DropItem::Collect(float delay, engine::Ref<engine::Transform> target, engine::Vector3 offset,
                       std::function<void()> callback) {
  _collectTarget = std::move(target);
  _collectOffset = offset;
  _callback = std::move(callback);
  _step = 0;
  StartRoutine(StartCollecting(delay));
}

engine::Task<> DropItem::StartCollecting(float delay) {
  co_await engine::Seconds(delay);
  _collecting = true;
  if (!_collectTarget) Finish();
}

void DropItem::Update() {
  if (!_collecting) return;
  if (!_collectTarget) {
    Finish();
    return;
  }
  // The step is the distance allowed this frame and keeps growing, so the pickup accelerates. At
  // 0.02 seconds per frame it is 0.014, then 0.028, then 0.042.
  _step += COLLECT_START_SPEED * engine::Time::DeltaTime();
  // Read anew each frame, so a moving target is followed.
  engine::Vector3 goal = _collectTarget->Position() + _collectOffset;
  engine::Transform& t = GetTransform();
  t.SetPosition(engine::MoveTowards(t.Position(), goal, _step));
  if (engine::Distance(t.Position(), goal) <= COLLECT_DONE_DISTANCE) Finish();
}

void DropItem::Finish() {
  _collecting = false;
  // Moved out and cleared before the call, so the callback runs once even if it leads back into
  // Finish.
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
  engine::Tweens::KillTarget(&GetTransform());
  // The pool component is optional; without one the object is just deactivated.
  if (engine::Ref<IPoolObject> pooled = GetComponent<IPoolObject>()) pooled->OnObjectReset();
  Owner().SetActive(false);
}
