#pragma once
// Touches, the pointer and keys as the game reads them each frame. The window host and the
// playtest pilot feed events in; each frame applies them, at most one phase change per finger, so
// that a press and release within one frame still reads as a tap over two frames. The mouse is
// touch 0. Positions are screen pixels from the bottom left.

#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

/// Keys that the game and its debug tools read.
enum class Key : int32_t {
  None = 0,
  Escape, Space, Return, Backspace, Tab,
  Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  BackQuote, Plus, Minus,
};

class Input {
 public:
  // Feeding, from the host or a pilot.
  void PressTouch(int fingerId, Vector2 position);
  void MoveTouch(int fingerId, Vector2 position);
  void ReleaseTouch(int fingerId, Vector2 position);
  void CancelTouch(int fingerId);
  void CancelAllTouches();
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void SetPointerPosition(Vector2 position) { _pointer = position; }

  /// Engine step: turns the events queued since the last frame into this frame's state.
  void BeginFrame();

  // Reading.
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& Touches() const { return _touches; }
  /// The touch of that finger this frame, or nullptr.
  const Touch* FindTouch(int fingerId) const;
  Vector2 PointerPosition() const { return _pointer; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  bool GetKey(Key key) const { return _held.count(key) != 0; }
  bool GetKeyDown(Key key) const { return _down.count(key) != 0; }
  bool GetKeyUp(Key key) const { return _up.count(key) != 0; }
  bool AnyKeyDown() const { return !_down.empty(); }

 private:
  struct Pending {
    enum Kind { Press, Move, Release, Cancel, KeyDown, KeyUp } kind;
    int fingerId;
    Vector2 position;
    Key key;
  };
  std::deque<Pending> _queue;
  std::vector<Touch> _touches;
  std::set<Key> _held, _down, _up;
  Vector2 _pointer{0, 0};
};

}  // namespace engine
