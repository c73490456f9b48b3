#pragma once
// A handle to one running tween: a value that moves from where it is to an end value over a
// duration, after an optional delay, shaped by an ease, looped or not. Game code keeps handles in
// fields freely: a handle to a tween that finished, was killed or died with its target reads as
// inactive, and its setters and controls do nothing. Settings chain:
//   Tweens::LocalMove(t, to, 0.5f).SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo).SetId("bob");

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/ease.h"

namespace engine {

class Object;
class AnimationCurve;
class Tween;
class Sequence;

namespace detail {
struct TweenCore;
struct TweenAccess;
}  // namespace detail

/// How a tween repeats: from the start again, back and forth, or onwards by its change each loop.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

/// How a local rotation tween turns: the shortest way to the end rotation; through the Euler angles
/// as given, so that 0 to 360 is a full turn; or by the given angles added about the world axes or
/// about the object's own axes.
enum class RotateMode { Shortest = 0, Beyond360 = 1, WorldAxesAdd = 2, LocalAxesAdd = 3 };

/// One axis of a vector, for tweens that move only x, y or z.
enum class Axis { X = 0, Y = 1, Z = 2 };

/// What tweens and sequences share: settings, callbacks, control and queries. Settings that shape
/// the timing (delay, loops) belong before the tween starts; callbacks may be set at any time.
template <class Self>
class TweenControls {
 public:
  /// `Ease::Unset` plays as the default ease.
  Self& SetEase(Ease ease);
  /// A custom ease; an empty function restores the default.
  Self& SetEase(EaseFunction ease);
  /// A content curve as the ease: its value at the linear progress (a copy is kept).
  Self& SetEase(const AnimationCurve& curve);
  /// `loops` plays (-1: endless; 0 counts as 1). Inside a sequence an endless tween plays once.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Seconds, on the tween's own clock, before it reads its start value and begins.
  Self& SetDelay(float seconds);
  /// A text id for Tweens::Kill; several tweens may share one.
  Self& SetId(std::string id);
  /// The object the tween belongs to: it dies with it, callbacks included, and Tweens::KillTarget
  /// finds it. Transform tweens target their transform already.
  Self& SetTarget(Object* target);
  /// Unscaled time runs while the time scale is 0 (it still stops while the application is paused).
  Self& SetUnscaled(bool unscaled = true);

  /// Once, when the delay has ended and the start value has been read.
  Self& OnStart(std::function<void()> callback);
  /// After each change of the value.
  Self& OnUpdate(std::function<void()> callback);
  /// At the end of each loop.
  Self& OnStepComplete(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  /// When the tween dies by a kill or after completing; not when its target dies.
  Self& OnKill(std::function<void()> callback);

  void Play();
  void Pause();
  /// Back to the start value and playing again; the delay runs again, the start value is not reread.
  void Restart();
  /// Jumps to the end (of the loop under way, when endless), runs the completion, and kills it.
  void Complete();
  void Kill(bool complete = false);
  /// Jumps to `seconds` (delay excluded) and pauses unless `andPlay`. It runs no callbacks but the
  /// start (when the tween had not started) and, for a jump to the end, the completion.
  void Goto(float seconds, bool andPlay = false);

  /// Alive: not finished, killed or dead with its target.
  bool IsActive() const;
  /// Alive and not paused.
  bool IsPlaying() const;
  /// Seconds played, delay excluded; within the current loop unless `includeLoops`.
  float Elapsed(bool includeLoops = true) const;
  /// Seconds of one loop, or of all loops (infinity when endless). A speed-based tween knows its
  /// duration once it has started.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
  /// The record while the tween is alive; null for an empty, finished or killed handle.
  std::shared_ptr<detail::TweenCore> Live() const;
  Self& This() { return static_cast<Self&>(*this); }

  std::weak_ptr<detail::TweenCore> _core;

  friend struct detail::TweenAccess;
};

class Tween : public TweenControls<Tween> {
 public:
  /// An empty handle: inactive, and every call on it does nothing.
  Tween() = default;

  /// The end value is added to the start value that the tween reads.
  Tween& SetRelative(bool relative = true);
  /// The duration given was a speed in units per second (degrees for rotations): the duration
  /// becomes distance / speed when the tween starts. Not inside sequences.
  Tween& SetSpeedBased(bool speedBased = true);
  /// The end value is an offset added to whatever else moves the property at the same time, so that
  /// several blendable tweens of one property add up. Implies relative.
  Tween& SetBlendable(bool blendable = true);

 private:
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
  friend class Sequence;
  friend struct detail::TweenAccess;
};

extern template class TweenControls<Tween>;

}  // namespace engine
