#pragma once
// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween, appended one
// after another or inserted at a time. The sequence drives what it holds: their own clocks, ids
// and controls no longer count, their delays take time on the timeline, and an endless tween
// inside plays once. Its own ease shapes the timeline and is linear unless set. Without a target of
// its own it belongs to that of the first tween added with one, and dies with it.

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
 public:
  /// An empty handle: inactive, and every call on it does nothing.
  Sequence() = default;

  /// At the current end of the timeline.
  Sequence& Append(const Tween& tween);
  /// At `seconds` from the start of the timeline.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);
  /// Lengthens the timeline by `seconds` of nothing.
  Sequence& AppendInterval(float seconds);

  /// The same sequence as a plain tween handle, for fields and for nesting.
  operator Tween() const { return Tween(_core); }

 private:
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
  Sequence& Add(int kind, double seconds, const Tween* tween, std::function<void()> callback);
  friend struct detail::TweenAccess;
};

extern template class TweenControls<Sequence>;

}  // namespace engine
