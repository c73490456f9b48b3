/*
 * Collects touch and key events in one queue and turns them into per-frame state. The feeding
 * methods for touches and keys only append; what the game reads of them changes when BeginFrame
 * applies the queue, and events it has to hold back stay queued for the next call. The mouse
 * button queries are read off touch 0.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/base/types.h"
#include "engine/input/swipe_detector.h"

namespace engine {

void Input::PressTouch(int fingerId, Vector2 position) { _queue.push_back({Pending::Press, fingerId, position, Key::None}); }
void Input::MoveTouch(int fingerId, Vector2 position) { _queue.push_back({Pending::Move, fingerId, position, Key::None}); }
void Input::ReleaseTouch(int fingerId, Vector2 position) {
  _queue.push_back({Pending::Release, fingerId, position, Key::None});
}
void Input::CancelTouch(int fingerId) { _queue.push_back({Pending::Cancel, fingerId, {}, Key::None}); }
void Input::CancelAllTouches() {
  // The cancels join the queue behind events already waiting, so the touches can still be read as
  // they are until BeginFrame gets to them.
  for (auto& t : _touches) CancelTouch(t.fingerId);
}
void Input::PressKey(Key key) { _queue.push_back({Pending::KeyDown, 0, {}, key}); }
void Input::ReleaseKey(Key key) { _queue.push_back({Pending::KeyUp, 0, {}, key}); }

// The pointer leads into _touches, so it holds only until the next BeginFrame.
const Touch* Input::FindTouch(int fingerId) const {
  for (auto& t : _touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Take a press and a release of finger 1 queued together: the first call adds the touch as Began
// and holds the release back, the second makes it Stationary and then Ended, and the third removes
// it.
void Input::BeginFrame() {
  // Last frame's ended touches go; the rest stand still until an event moves them.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  _down.clear();
  _up.clear();

  std::set<int> changed;
  std::deque<Pending> later;
  while (!_queue.empty()) {
    Pending e = _queue.front();
    _queue.pop_front();
    if (e.kind == Pending::KeyDown) {
      // A key already held makes no second down edge. Keys are not held back like touches: down
      // and up in one frame leave both GetKeyDown and GetKeyUp true and GetKey false.
      if (!_held.count(e.key)) _down.insert(e.key);
      _held.insert(e.key);
      continue;
    }
    if (e.kind == Pending::KeyUp) {
      if (_held.erase(e.key)) _up.insert(e.key);
      continue;
    }
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    bool phaseChange = e.kind != Pending::Move;
    // After a press, release or cancel the touch is Began, Ended or Canceled, so later moves are
    // held back as well; otherwise they would overtake the events waiting in `later`.
    if (changed.count(e.fingerId) && (phaseChange || (it != _touches.end() && it->phase != TouchPhase::Moved &&
                                                      it->phase != TouchPhase::Stationary))) {
      // One phase change per finger and frame: the rest waits for the next frame, in order.
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case Pending::Press:
        if (it != _touches.end()) break;  // already down
        _touches.push_back(Touch{e.fingerId, e.position, {0, 0}, TouchPhase::Began, 1});
        changed.insert(e.fingerId);
        if (e.fingerId == 0) _pointer = e.position;
        break;
      case Pending::Move:
        if (it == _touches.end()) break;
        // Moves in one frame add up: from (10, 10) to (13, 10) and then (18, 12) gives a delta of
        // (8, 2).
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        if (e.fingerId == 0) _pointer = e.position;
        break;
      case Pending::Release:
        if (it == _touches.end()) break;
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        it->phase = TouchPhase::Ended;
        changed.insert(e.fingerId);
        if (e.fingerId == 0) _pointer = e.position;
        break;
      case Pending::Cancel:
        if (it == _touches.end()) break;
        // A queued cancel carries no position, so the touch and the pointer keep their last one.
        it->phase = TouchPhase::Canceled;
        changed.insert(e.fingerId);
        break;
      default: break;
    }
  }
  _queue.swap(later);
}

bool Input::GetMouseButton(int button) const {
  // Buttons other than 0 have no touch behind them and read as not pressed.
  const Touch* t = button == 0 ? FindTouch(0) : nullptr;
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) const {
  const Touch* t = button == 0 ? FindTouch(0) : nullptr;
  return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) const {
  const Touch* t = button == 0 ? FindTouch(0) : nullptr;
  // A cancelled touch counts as released too, so code waiting for the button to come up is not
  // left waiting.
  return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

}  // namespace engine

namespace engine {

void RegisterInputTypes() {
  std::vector<std::pair<std::string, Key>> keys = {
      {"None", Key::None},       {"Escape", Key::Escape}, {"Space", Key::Space}, {"Return", Key::Return},
      {"Backspace", Key::Backspace}, {"Tab", Key::Tab},   {"LeftArrow", Key::Left}, {"RightArrow", Key::Right},
      {"UpArrow", Key::Up},      {"DownArrow", Key::Down}, {"BackQuote", Key::BackQuote}, {"Plus", Key::Plus},
      {"Minus", Key::Minus}};
  // These loops rely on Key declaring the letters, the digits and the function keys as unbroken
  // runs.
  for (int i = 0; i < 26; ++i)
    keys.emplace_back(std::string(1, static_cast<char>('A' + i)), static_cast<Key>(static_cast<int>(Key::A) + i));
  for (int i = 0; i < 10; ++i)
    keys.emplace_back("Alpha" + std::to_string(i), static_cast<Key>(static_cast<int>(Key::Alpha0) + i));
  for (int i = 0; i < 12; ++i)
    keys.emplace_back("F" + std::to_string(i + 1), static_cast<Key>(static_cast<int>(Key::F1) + i));
  Enums::Register<Key>(keys);
  Enums::Register<SwipeDirection8>({{"Left", SwipeDirection8::Left},
                                    {"UpLeft", SwipeDirection8::UpLeft},
                                    {"Up", SwipeDirection8::Up},
                                    {"UpRight", SwipeDirection8::UpRight},
                                    {"Right", SwipeDirection8::Right},
                                    {"DownRight", SwipeDirection8::DownRight},
                                    {"Down", SwipeDirection8::Down},
                                    {"DownLeft", SwipeDirection8::DownLeft}});
  Types::Register<SwipeDetector>();
}

}  // namespace engine
