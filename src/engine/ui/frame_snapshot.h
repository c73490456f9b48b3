#pragma once
// The hit-test targets of a UI layer as they stood when a frame's pointer messages began: while the
// messages go out, every hit test reads that one list, so that a handler that opens or closes a
// screen changes what the next frame's touches reach, not the rest of this frame's.

#include <utility>
#include <vector>

namespace engine {

template <class Item>
class FrameSnapshot {
 public:
  /// Runs `deliver` with the snapshot held; hit tests inside it read one list.
  template <class F>
  void During(F&& deliver) {
    _processing = true;
    _taken = false;
    deliver();
    _processing = false;
    _items.clear();
  }

  /// The targets: fetched fresh outside a delivery, the frame's snapshot inside one.
  template <class Fetch>
  const std::vector<Item>& Items(Fetch&& fetch) {
    if (!_processing) {
      _fresh = fetch();
      return _fresh;
    }
    if (!_taken) {
      _items = fetch();
      _taken = true;
    }
    return _items;
  }

 private:
  bool _processing = false;
  bool _taken = false;
  std::vector<Item> _items;
  std::vector<Item> _fresh;
};

}  // namespace engine
