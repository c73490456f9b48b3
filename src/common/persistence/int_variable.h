#pragma once
// A saved 64-bit value asset with a change event: the player's money is one. Until its first load
// the value is the asset's initial value; a stored value replaces it. Every change raises the event
// and saves (and flushes) at once.

#include <cstdint>

#include "common/persistence/saveable_scriptable.h"

class IntVariable : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<IntVariable>& f) {
    f.Edit("initialValue", &IntVariable::initialValue).Saved("value", &IntVariable::_value, "_value");
  }

  int64_t initialValue = 0;

  int64_t Value() const { return _value; }
  /// Stores the value, raises EventDataChanged, then saves the asset.
  void SetValue(int64_t aValue) {
    _value = aValue;
    EventDataChanged.Raise();
    Save();
  }

 protected:
  void OnCreated() override {
    if (!Loaded()) _value = initialValue;
    SaveableScriptable::OnCreated();
  }

 private:
  int64_t _value = 0;
};

/// The same as IntVariable, with its own change event.
class LongVariable : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<LongVariable>& f) {
    f.Edit("initialValue", &LongVariable::initialValue).Saved("value", &LongVariable::_value, "_value");
  }

  int64_t initialValue = 0;
  engine::Event<> OnValueChanged;

  int64_t Value() const { return _value; }
  void SetValue(int64_t aValue) {
    _value = aValue;
    OnValueChanged.Raise();
    Save();
  }

 protected:
  void OnCreated() override {
    if (!Loaded()) _value = initialValue;
    SaveableScriptable::OnCreated();
  }

 private:
  int64_t _value = 0;
};
