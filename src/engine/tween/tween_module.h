#pragma once
// The engine module that runs every tween of a run, once a frame after the updates and routines.
// It joins the engine on the first tween. It owns the tweens; handles only watch them. A callback
// may kill or make tweens while the module walks its list: kills take effect at once, tweens made
// or played during the walk start moving on the next frame. A tween dies with its target (through
// the module's bit in the target's scheduledMask), callbacks included.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"

namespace engine {

namespace detail {
struct TweenCore;
class TweenDriver;
}  // namespace detail

class TweenModule final : public EngineModule {
 public:
  explicit TweenModule(Engine& engine) : _engine(engine) {}
  ~TweenModule() override;

  /// The engine's tween module, added on first use.
  static TweenModule& Of(Engine& engine);

  void AfterUpdate() override;
  void ObjectDestroyed(Object& object) override;

  /// Live tweens and sequences (those inside sequences not counted), paused ones included.
  size_t Count() const;
  /// Kills the tweens with this id (an empty id matches none), completing each first when asked.
  /// Tweens made meanwhile, by a completion say, are spared. Returns how many were killed.
  int Kill(std::string_view id, bool complete);
  int KillTarget(const Object& target, bool complete);

  // For the tween handles and builders.
  std::shared_ptr<detail::TweenCore> Create(std::unique_ptr<detail::TweenDriver> driver, float duration);
  std::shared_ptr<detail::TweenCore> CreateSequence();
  void SetTarget(detail::TweenCore& core, Object* target);
  /// Runs `f` on `core` as the engine's callbacks run: a failure is logged with the tween's target,
  /// and the failing tween is dropped. Kills inside take effect once nothing runs any more.
  void Run(detail::TweenCore& core, const std::function<void()>& f);
  /// True while the module walks its tweens.
  bool Walking() const { return _walking; }
  int64_t Frame() const;
  /// A tween moved into a sequence: it leaves the top-level list.
  void NoteNested() { _sweepNeeded = true; }

 private:
  void Fail(detail::TweenCore& core, const char* what);
  void Sweep();

  Engine& _engine;
  std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
  int _busy = 0;
  bool _walking = false;
  bool _sweepNeeded = false;
};

}  // namespace engine
