#pragma once
// The bookkeeping of fingers on a UI layer, apart from how the layer finds what is under a point
// and how it delivers a message: one record per finger from press to release, the press target,
// the drag that starts once the finger has moved `dragThreshold` pixels from where it pressed,
// the click when it lifts over what it pressed, and enter and exit as it crosses targets. The canvas
// event system is one user; a widget layer can be another over the same frame's touches.

#include <functional>
#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

enum class PointerMessage { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

class PointerTracker {
 public:
  /// How a layer finds and reaches its targets.
  class Layer {
   public:
    virtual ~Layer() = default;
    /// The topmost target under a screen point, or null.
    virtual SceneObject* TopmostAt(const Vector2& screen) = 0;
    /// The object that takes `message` for a finger over `hit` (usually the nearest upwards that
    /// can), or null.
    virtual SceneObject* HandlerFor(PointerMessage message, SceneObject* hit) = 0;
    /// Delivers `message` to `target`.
    virtual void Send(PointerMessage message, SceneObject& target, PointerEventData& data) = 0;

    /// True when `object` has an enabled component that is an I (for HandlerFor).
    template <class I>
    static bool HasEnabled(const SceneObject& object) {
      for (auto& c : object.RawComponents())
        if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled()) return true;
      return false;
    }
    /// Runs `deliver` on each enabled component of `target` as the list stood when the message came
    /// (a handler may add or remove components); a failing one is logged naming `what` (for Send).
    static void DeliverToComponents(SceneObject& target, const char* what,
                                    const std::function<void(Component&)>& deliver);
  };

  explicit PointerTracker(Layer& layer) : _layer(layer) {}

  /// Pixels a finger moves from its press before a drag begins.
  float dragThreshold = 10;

  /// Turns this frame's touches into messages; `now` is unscaled seconds.
  void Process(const std::vector<Touch>& touches, float now);
  /// Ends every finger as if it were cancelled: up, end of drag, exit, no click.
  void CancelAll();
  /// The record of a finger that is down, or null.
  const PointerEventData* Find(int fingerId) const;
  int FingerCount() const { return static_cast<int>(_fingers.size()); }

 private:
  void Press(PointerEventData& d, const Touch& t, float now);
  void Move(PointerEventData& d);
  void Release(PointerEventData& d, bool cancelled);
  void UpdateEnter(PointerEventData& d, SceneObject* hit);
  void Send(PointerMessage m, const Ref<SceneObject>& target, PointerEventData& d);

  Layer& _layer;
  std::map<int, PointerEventData> _fingers;
  bool _processing = false;
  bool _cancelLater = false;
};

}  // namespace engine
