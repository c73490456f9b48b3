#pragma once
// The virtualised list of the generated leaderboard: of its many entries only those in view (plus a
// margin) have row widgets, taken from a pool that only grows and handed back as they scroll out.
// A finger drags the list one UI unit per screen pixel and can fling it, after which it coasts,
// slowing by a tenth each frame, and eases back within its bounds; the player's own highlighted row
// can glide from its old rank to its new one while the list scrolls under it. Higher indices lie
// higher up; index i shows rank count - i.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SceneObject;
class Widget;
}  // namespace engine

namespace Korvane {

class LeadboardRow;
class UIButtonTrigger;

class LeadboardList : public UIElement {
 public:
  /// One entry: a name, a flag sprite's name and the entry's index (its place).
  struct Row {
    std::string name;
    std::string flag;
    int place = 0;
  };
  using LeadboardQuantityDelegate = std::function<int()>;
  using LeadboardRequestDelegate = std::function<Row(int aIndex)>;
  using LeadboardReleaseDelegate = std::function<void(int aIndex)>;

  static void Describe(engine::Fields<LeadboardList>& f);

  /// Divides the release speed of a fling.
  static constexpr float ACCEL_FACTOR = 1.0f;
  /// The coasting speed is multiplied by it each frame.
  static constexpr float DECAY_FACTOR = 0.9f;

  /// The number of entries (none: 0).
  LeadboardQuantityDelegate OnQuantity;
  /// The data of an entry.
  LeadboardRequestDelegate OnRequestData;
  /// Told the pool position of each row widget that is released.
  LeadboardReleaseDelegate OnReleaseData;

  /// The visible area; rows are made under it.
  engine::Ref<engine::Widget> container;
  /// The touch area whose presses drive dragging.
  engine::Ref<UIButtonTrigger> trigger;
  engine::Ref<engine::SceneObject> itemTemplate;
  float rowHeight = 140;
  /// Rows are kept this far beyond the visible area.
  float padding = 130;
  /// The player's row, apart from the pool.
  engine::Ref<LeadboardRow> currentRow;
  /// The easing of the glide to the new place.
  engine::AnimationCurve curve;
  /// Seconds of that glide.
  float scrollDuration = 3;

  /// Bounds and offset for the current number of entries; a list shorter than its container is centred.
  LeadboardList& UpdateContent();
  /// The player's row at `aFromIndex` grows, shows its arrow and glides with the list to `aToIndex`.
  LeadboardList& ToPlace(int aFromIndex, int aToIndex);
  /// The offset at which row `aIndex` sits at y 0.
  LeadboardList& SetPlace(int aIndex);
  /// Stores the one-shot callback run when the glide has ended.
  void OnCompleteAnimation(std::function<void()> aCallback);

  float ScrollY() const { return _scrollY; }
  float Velocity() const { return _velocity; }
  bool IsDragging() const { return _isDrag; }
  bool IsScrollTo() const { return _isScrollTo; }
  float ScrollTopBound() const { return _scrollTopBound; }
  float ScrollBottomBound() const { return _scrollBottomBound; }
  const std::vector<engine::Ref<LeadboardRow>>& Rows() const { return _rows; }
  /// The pooled row in use that shows `aIndex`, or none.
  engine::Ref<LeadboardRow> RowShowing(int aIndex) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void DownHandler();
  void UpHandler();
  void UpdateScroll();
  void EndMove();
  int Quantity() const { return OnQuantity ? OnQuantity() : 0; }
  engine::Ref<LeadboardRow> TakeRow();

  std::vector<engine::Ref<LeadboardRow>> _rows;
  engine::Vector2 _touchPosition{0, 0};
  bool _isPressed = false;
  bool _isReleased = true;
  bool _isDrag = false;
  bool _isDown = false;
  float _scrollY = 0;
  float _dragOffset = 0;
  float _y1 = 0, _y2 = 0, _t1 = 0, _t2 = 0;
  float _velocity = 0;
  float _scrollTopBound = 0, _scrollBottomBound = 0;
  float _visibleHeight = 0, _listHeight = 0;
  bool _isScrollTo = false;
  float _startScrollY = 0, _endScrollY = 0, _scrollTime = 0;
  int _moveFromIndex = -1, _moveToIndex = -1;
  engine::Tween _tweenCurrentScale;
  std::function<void()> _completeCallback;
};

}  // namespace Korvane
