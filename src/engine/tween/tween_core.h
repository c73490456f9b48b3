#pragma once
// The record behind every tween handle, and the rules that move it: delay, start, loops, yoyo and
// incremental cycles, sequences and the tweens nested in them, completion and kill. Internal to the
// tween module: game code holds handles (Tween, Sequence), which only ever see this record through
// a weak pointer, so that a handle outliving its tween reads as inactive instead of as freed memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenModule;

namespace detail {

/// Reads and writes the tweened property of one tween.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  /// Reads the start value; with `relative` the end becomes start + end. A blendable tween reads
  /// nothing: its end is an offset added to whatever else moves the property.
  virtual void Capture(bool relative, bool blendable) = 0;
  /// Writes the value at eased progress `t`, `increments` whole changes further on (incremental
  /// loops).
  virtual void Apply(int increments, float t, bool blendable) = 0;
  /// How far the tween goes, for speed-based durations (after Capture).
  virtual float Distance() const = 0;
  virtual bool CanBlend() const { return true; }
};

using Callback = std::shared_ptr<const std::function<void()>>;

struct TweenCore;

/// One entry of a sequence's timeline, in the order it was added; `at` is set when the sequence lays itself
/// out at its start.
struct SequenceEntry {
  enum class Kind { AppendTween, InsertTween, AppendCallback, InsertCallback, Interval };
  Kind kind;
  double at = 0;
  double seconds = 0;  // intervals
  std::shared_ptr<TweenCore> tween;
  Callback callback;
};

struct TweenCore {
  TweenModule* module = nullptr;
  /// The sequence that drives this tween; null at the top level.
  TweenCore* parent = nullptr;
  bool isSequence = false;

  std::string id;
  /// The target's life token: the tween dies with the target.
  std::shared_ptr<LifeToken> targetLife;

  // Settings.
  double duration = 0;  ///< one loop, seconds
  double speed = 0;     ///< units per second, for speed-based tweens
  double delay = 0;
  int loops = 1;  ///< -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  EaseFunction customEase;
  bool unscaled = false;
  bool speedBased = false;
  bool relative = false;
  bool blendable = false;

  Callback onStart, onUpdate, onStep, onComplete, onKill;

  std::unique_ptr<TweenDriver> driver;

  // State.
  bool playing = true;
  bool started = false;   ///< the start value was read and OnStart ran
  bool finished = false;  ///< reached its end
  bool killed = false;
  int64_t holdFrame = -1;  ///< played during the walk of this frame: waits for the next one
  double delayElapsed = 0;
  double elapsed = 0;  ///< position, loops included, delay excluded
  int loopsDone = 0;
  uint32_t version = 0;  ///< bumped by every jump, so that a step that ran a callback can tell

  // Sequences.
  std::vector<SequenceEntry> entries;
  std::vector<size_t> order;  ///< entries by time, set at the start
  double length = 0;          ///< one loop of the sequence
  bool laidOut = false;
  int cycle = 0;
  double pos = 0;
  bool atCycleStart = true;

  // Tweens inside a sequence.
  double lastLocal = 0;
  int lastIncrements = 0;
  bool rendered = false;
  bool reachedEnd = false;

  bool TargetGone() const { return targetLife && !targetLife->object; }
};

/// Seconds of one loop (for a sequence: of its laid-out timeline).
double LoopDuration(TweenCore& c);
/// Loops as played: a tween inside a sequence, and one of zero length, never loops endlessly.
int EffectiveLoops(TweenCore& c);
/// Seconds of all loops, delay excluded; infinity for endless loops.
double TotalDuration(TweenCore& c);
/// Sets the start times of a sequence's entries and its length (until it starts).
void Layout(TweenCore& c);

/// One frame of a top-level tween, `dt` seconds of its clock.
void Advance(TweenCore& c, double dt);
/// Jumps to the end (of the loop under way, for endless loops), runs the completion and kills.
void Complete(TweenCore& c);
/// Kills, with the kill callback; with `complete`, completes first.
void Kill(TweenCore& c, bool complete);
/// Kills without any callback: the target died or a callback failed.
void Drop(TweenCore& c);
void Restart(TweenCore& c);
void Goto(TweenCore& c, double seconds, bool andPlay);

}  // namespace detail
}  // namespace engine

namespace engine::detail {

/// Lets the module's builders make handles and read the record behind one.
struct TweenAccess {
  static Tween MakeTween(const std::shared_ptr<TweenCore>& core) { return Tween(core); }
  static Sequence MakeSequence(const std::shared_ptr<TweenCore>& core) { return Sequence(core); }
  template <class Handle>
  static std::shared_ptr<TweenCore> Core(const Handle& handle) {
    return handle.Live();
  }
};

}  // namespace engine::detail
