#pragma once
// A pooled pickup that pops out where something broke and then flies to a collector: it hops
// sideways and up, lands with a bounce and a sound, and after a wait speeds towards its target,
// resetting itself into the pool when it arrives. Nothing in the game drops these yet.

#include <functional>
#include <string>

#include "common/util/tween_settings.h"
#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Lumo::Audio {
class SoundManager;
}

class DropItem : public engine::Component {
 public:
  static void Describe(engine::Fields<DropItem>& f);

  /// Step growth per second of the flight to the collector.
  static constexpr float COLLECT_START_SPEED = 0.7f;
  /// How near the collector the flight ends.
  static constexpr float COLLECT_DONE_DISTANCE = 0.2f;

  /// `duration` and `ease` shape the hop; `floatValue` is its height.
  TweenSettings dropTween;
  std::string dropSoundName;

  /// Hops to a random point within `range` on the ground plane, landing with the drop sound.
  void Drop(float range);
  /// After `delay` seconds, flies to `target` + `offset`; at the end runs `callback` and resets
  /// into the pool. Without a target it ends at once.
  void Collect(float delay, engine::Ref<engine::Transform> target, engine::Vector3 offset,
               std::function<void()> callback);
  bool IsCollecting() const { return _collecting; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Task<> StartCollecting(float delay);
  void Finish();

  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<engine::Transform> _collectTarget;
  engine::Vector3 _collectOffset{0, 0, 0};
  std::function<void()> _callback;
  float _step = 0;
  bool _collecting = false;
};
