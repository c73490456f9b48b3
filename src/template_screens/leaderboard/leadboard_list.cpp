/*
 * Moves one scroll offset and places row widgets by it. The trigger's handlers only set flags;
 * Update reads them, changes _scrollY by dragging, coasting, the glide or the pull back to the
 * bounds, and then lets UpdateScroll hand out and release rows. UpdateContent has to set the
 * bounds before ToPlace is called. A move is a chain: ToPlace grows the player's row, the end of
 * that tween starts the glide, Update drives it, and EndMove shrinks the row and runs the
 * completion callback.
 */
#include "template_screens/leaderboard/leadboard_list.h"

#include <cmath>

#include "core/framework/utils/zarn_math.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/leaderboard/leadboard_row.h"

namespace Korvane {

using engine::Ease;
using Zarnhold::Utils::ZarnMath;

namespace {
constexpr float kSampleInterval = 0.01f;
constexpr float kStopSpeed = 0.1f;
constexpr float kBoundEasing = 4;
constexpr float kGrowScale = 1.25f;
constexpr float kScaleDuration = 0.25f;
constexpr float kStampTolerance = 0.00001f;
/// A fling measured over no time has no speed.
constexpr float kMinSampleTime = 1e-6f;

std::string Rank(int aQuantity, int aPlace) { return "#" + std::to_string(aQuantity - aPlace); }
}  // namespace

void LeadboardList::Describe(engine::Fields<LeadboardList>& f) {
  f.Edit("container", &LeadboardList::container)
      .Edit("trigger", &LeadboardList::trigger)
      .Edit("itemTemplate", &LeadboardList::itemTemplate)
      .Edit("rowHeight", &LeadboardList::rowHeight)
      .Edit("padding", &LeadboardList::padding)
      .Edit("currentRow", &LeadboardList::currentRow)
      .Edit("curve", &LeadboardList::curve)
      .Edit("scrollDuration", &LeadboardList::scrollDuration);
}

void LeadboardList::OnCreate() {
  UIElement::OnCreate();
  if (trigger) {
    trigger->EventDown.Add(this, &LeadboardList::DownHandler);
    trigger->EventUp.Add(this, &LeadboardList::UpHandler);
  }
}

void LeadboardList::OnDestroy() {
  if (trigger) {
    trigger->EventDown.Remove(this, &LeadboardList::DownHandler);
    trigger->EventUp.Remove(this, &LeadboardList::UpHandler);
  }
}

void LeadboardList::DownHandler() {
  _isPressed = true;
  _isReleased = false;
  _isDown = true;
}

void LeadboardList::UpHandler() {
  _isPressed = false;
  _isReleased = true;
}

LeadboardList& LeadboardList::UpdateContent() {
  _moveFromIndex = _moveToIndex = -1;
  int n = Quantity();
  float c = container ? static_cast<float>(container->Height()) : 0.0f;
  _scrollTopBound = -rowHeight / 2;
  // With 1000 rows of 140 in a container of 1000, the offset runs from -139140 at the bottom bound
  // to -70 at the top bound. It starts at the bottom bound, where the highest indices are in view.
  _scrollY = _scrollBottomBound = c - rowHeight * static_cast<float>(n + 1);
  _visibleHeight = c;
  _listHeight = rowHeight * static_cast<float>(n);
  if (c >= _listHeight) _scrollY = -rowHeight / 2 + c / 2 - _listHeight / 2;
  return *this;
}

LeadboardList& LeadboardList::SetPlace(int aIndex) {
  // This is the negative of the Position that UpdateScroll gives the row: index 845 lies at
  // 118160, so the offset is -118160. It is not held to the bounds here.
  _scrollY = -rowHeight * static_cast<float>(aIndex - 1);
  return *this;
}

void LeadboardList::OnCompleteAnimation(std::function<void()> aCallback) { _completeCallback = std::move(aCallback); }

LeadboardList& LeadboardList::ToPlace(int aFromIndex, int aToIndex) {
  _moveFromIndex = aFromIndex;
  _moveToIndex = aToIndex;
  SetPlace(aFromIndex);
  if (!currentRow) return *this;
  currentRow->SetIsUsed(true);
  currentRow->HideIndicators();
  _tweenCurrentScale.Kill();
  // The list can be destroyed while the tween runs, so the completion tests this reference. The
  // glide starts 0.5 s after the call: 0.25 s of delay and 0.25 s of growth.
  engine::Ref<LeadboardList> self(this);
  _tweenCurrentScale = engine::Tweens::Scale(currentRow->GetTransform(), engine::Vector3(kGrowScale), kScaleDuration)
                           .SetDelay(kScaleDuration)
                           .SetEase(Ease::OutBack)
                           .OnComplete([self] {
                             if (!self || !self->currentRow) return;
                             bool up = self->_moveFromIndex < self->_moveToIndex;
                             self->currentRow->ShowUpIndicator(up);
                             self->currentRow->ShowDownIndicator(!up);
                             self->_isScrollTo = true;
                             self->_scrollTime = 0;
                             // The start is read now, not worked out from the old index, because
                             // Update may have eased the offset towards a bound during the delay
                             // and the growth.
                             self->_startScrollY = self->_scrollY;
                             self->_endScrollY = -self->rowHeight * static_cast<float>(self->_moveToIndex - 1);
                           });
  return *this;
}

void LeadboardList::Update() {
  float now = engine::Time::GameTime();
  float dt = engine::Time::DeltaTime();
  engine::Vector2 pointer = engine::Engine::Current().GetInput().PointerPosition();

  if (_isPressed && !_isDrag) {
    _y1 = _y2 = _scrollY;
    _t1 = _t2 = now;
    _isDrag = true;
    // Keeping the distance between finger and offset stops a jump at the first touch: pointer 500
    // and offset -2000 give 2500, so pointer 530 leads to -1970.
    _dragOffset = pointer.y - _scrollY;
    _touchPosition = pointer;
  }
  if (_isReleased && _isDrag) {
    _isDrag = false;
    // The older of the two samples is the base: 60 units covered since then in 0.03 s give 2000
    // units per second.
    float span = (now - _t2) * ACCEL_FACTOR;
    // Pressed and lifted within one sample (or with the game paused): no fling rather than 0 / 0.
    _velocity = span > kMinSampleTime ? (_scrollY - _y2) / span : 0.0f;
  }

  float y = _scrollY;
  if (_isDrag && _visibleHeight < _listHeight) {
    y = pointer.y - _dragOffset;
    if (now - _t2 > kSampleInterval) {
      // The samples shift along so that the older one stays recent; a finger that rests before
      // lifting therefore gives a speed near 0.
      _t2 = _t1;
      _y2 = _y1;
      _t1 = now;
      _y1 = _scrollY;
    }
  } else if (!ZarnMath::Equal(_velocity, 0, 0.00001f)) {
    y = _scrollY + _velocity * dt;
    _velocity *= DECAY_FACTOR;
    if (ZarnMath::Equal(_velocity, 0, kStopSpeed)) _velocity = 0;
  }
  _scrollY = y;

  if (_isScrollTo) {
    _scrollTime += dt;
    float k = curve.Evaluate(scrollDuration > 0 ? _scrollTime / scrollDuration : 1.0f);
    // While the glide runs it replaces the offset worked out above, so a drag or a fling does not
    // disturb it.
    _scrollY = ZarnMath::Lerp(_startScrollY, _endScrollY, k);
    if (currentRow && currentRow->lblPlace) {
      // The label counts in step with the scroll: halfway by the curve from 845 to 885 it shows
      // place 865, rank 135 of 1000.
      int place = engine::RoundToInt(
          ZarnMath::Lerp(static_cast<float>(_moveFromIndex), static_cast<float>(_moveToIndex), k));
      currentRow->lblPlace->SetText(Rank(Quantity(), place));
    }
    if (_scrollTime >= scrollDuration) EndMove();
  } else if (_isReleased && !_isDrag && _listHeight > _visibleHeight) {
    // A 0.02 s frame covers 0.08 of the distance left: from 30 towards -70 it moves 8, to 22.
    // Lists that fit their container skip this and so stay centred.
    if (_scrollY > _scrollTopBound) _scrollY = ZarnMath::Lerp(_scrollY, _scrollTopBound, dt * kBoundEasing);
    if (_scrollY < _scrollBottomBound) _scrollY = ZarnMath::Lerp(_scrollY, _scrollBottomBound, dt * kBoundEasing);
  }
  if (_isReleased) _isDown = false;
  UpdateScroll();
}

void LeadboardList::EndMove() {
  // Cleared at once, so that Update does not call EndMove again while the row shrinks back.
  _isScrollTo = false;
  if (!currentRow) return;
  currentRow->ShowUpIndicator(false);
  currentRow->ShowDownIndicator(false);
  _tweenCurrentScale.Kill();
  engine::Ref<LeadboardList> self(this);
  _tweenCurrentScale = engine::Tweens::Scale(currentRow->GetTransform(), engine::Vector3(1), kScaleDuration)
                           .SetEase(Ease::OutBack)
                           .OnComplete([self] {
                             if (!self) return;
                             engine::Ref<LeadboardRow> current = self->currentRow;
                             if (current) current->SetIsUsed(false);
                             // The pooled row at the new place takes over what the player's row showed.
                             if (engine::Ref<LeadboardRow> row = self->RowShowing(self->_moveToIndex); row && current) {
                               if (row->sprFlag && current->sprFlag) row->sprFlag->SetSpriteName(current->sprFlag->SpriteName());
                               if (row->lblName && current->lblName) row->lblName->SetText(current->lblName->Text());
                               if (row->lblPlace && current->lblPlace) row->lblPlace->SetText(current->lblPlace->Text());
                               row->SetAlpha(1);
                             }
                             // The callback is moved out and the member cleared before the call,
                             // so a callback that stores a new one does not lose it.
                             auto callback = std::move(self->_completeCallback);
                             self->_completeCallback = nullptr;
                             if (callback) callback();
                             self->_moveFromIndex = self->_moveToIndex = -1;
                           });
}

engine::Ref<LeadboardRow> LeadboardList::RowShowing(int aIndex) const {
  for (const auto& row : _rows)
    if (row && row->IsUsed() && row->Index == aIndex) return row;
  return {};
}

engine::Ref<LeadboardRow> LeadboardList::TakeRow() {
  // The row is returned without being marked; the caller must set it as used, or the next call
  // finds the same one again.
  for (const auto& row : _rows)
    if (row && !row->IsUsed()) return row;
  if (!itemTemplate) return {};
  engine::Transform* parent = container ? &container->GetTransform() : &GetTransform();
  engine::SceneObject& made = engine::Instantiate(*itemTemplate, parent, false);
  engine::Ref<LeadboardRow> row = made.GetComponent<LeadboardRow>();
  if (!row) {
    engine::Destroy(&made);
    return {};
  }
  _rows.push_back(row);
  return row;
}

void LeadboardList::UpdateScroll() {
  float now = engine::Time::GameTime();
  int n = Quantity();
  // At offset -70 with rows of 140, a container of 1000 and padding of 130, a is 0 and s must lie
  // between -130 and 1130: indices 0 to 7 get rows.
  float a = std::abs(_scrollY) + _scrollTopBound;
  for (int i = 0; i < n; ++i) {
    float s = static_cast<float>(i + 1) * rowHeight;
    if (!(a - padding < s && s < a + _visibleHeight + padding)) continue;
    if (engine::Ref<LeadboardRow> shown = RowShowing(i)) {
      // The new stamp is enough to keep the row. Data is requested only when a row is taken, so
      // changed data does not reach rows already in view.
      shown->Time = now;
      continue;
    }
    engine::Ref<LeadboardRow> row = TakeRow();
    if (!row) break;
    row->SetIsUsed(true);
    row->Index = i;
    row->Time = now;
    row->Position = rowHeight * static_cast<float>(i - 1);
    Row data = OnRequestData ? OnRequestData(i) : Row{};
    if (row->lblName) row->lblName->SetText(data.name);
    if (row->lblPlace) row->lblPlace->SetText(Rank(n, data.place));
    if (row->sprFlag) row->sprFlag->SetSpriteName(data.flag);
    row->SetAlpha(i == _moveFromIndex || i == _moveToIndex ? 0.0f : 1.0f);
  }
  for (size_t p = 0; p < _rows.size(); ++p) {
    const engine::Ref<LeadboardRow>& row = _rows[p];
    // Rows not stamped in this pass have left the window. They are released after the loop above,
    // so they can be taken again from the next update on.
    if (!row || !row->IsUsed() || std::abs(row->Time - now) <= kStampTolerance) continue;
    row->SetIsUsed(false);
    if (OnReleaseData) OnReleaseData(static_cast<int>(p));
  }
  for (const auto& row : _rows)
    if (row && row->IsUsed()) row->SetScroll(_scrollY);
}

}  // namespace Korvane
