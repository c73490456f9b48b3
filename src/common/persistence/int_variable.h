#pragma once
// Saved 64-bit value assets with a change event: the player's money is an IntVariable. Until its
// first load the value is the asset's initial value; a stored value replaces it. Every change
// raises the asset's event and saves (and flushes) at once. Additions to it saturate.

#include <cstdint>
#include <limits>

#include "common/persistence/saveable_scriptable.h"

/// `value` + `delta`, held at the ends of the 64-bit range instead of wrapping round: money at the
/// top of its range stays there after a gain.
inline int64_t SaturatingAdd(int64_t value, int64_t delta) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(value, delta, &sum)) return sum;
  return delta > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

/// What IntVariable and LongVariable share; they differ only in the event a change raises.
class SavedInt64 : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<SavedInt64>& f) {
    f.Edit("initialValue", &SavedInt64::initialValue)
        .Saved(SaveableFieldAttribute("value"), &SavedInt64::_value, "_value");
  }

  int64_t initialValue = 0;

  int64_t Value() const { return _value; }
  /// Stores the value, raises the change event, then saves the asset.
  void SetValue(int64_t aValue) {
    _value = aValue;
    RaiseChanged();
    Save();
  }

 protected:
  virtual void RaiseChanged() = 0;
  void OnCreated() override {
    SetInitialValues();
    SaveableScriptable::OnCreated();
  }

 private:
  /// Until the first load the value is the initial one.
  void SetInitialValues() {
    if (!Loaded()) _value = initialValue;
  }

  int64_t _value = 0;
};

class IntVariable : public SavedInt64 {
 protected:
  void RaiseChanged() override { EventDataChanged.Raise(); }
};

class LongVariable : public SavedInt64 {
 public:
  engine::Event<> OnValueChanged;

 protected:
  void RaiseChanged() override { OnValueChanged.Raise(); }
};
