#pragma once
// One saved value of the sound settings with a change event. It is stored as the Base64 text of a
// binary object stream of the boxed value and read from the store once, on first use; every
// assignment saves (without flushing) and raises OnChanged, even when the value did not change.
// Only booleans and floats are kept this way.

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/nrbf.h"
#include "engine/storage/prefs.h"

namespace Lumo::Audio {

template <class T>
class SavableValue {
  static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float>, "saved sound settings are bool or float");

 public:
  SavableValue(std::string key, T defaultValue) : prefsPath(std::move(key)), value(defaultValue), _default(defaultValue) {
    if (prefsPath.empty()) throw std::invalid_argument("SavableValue: the preference key is empty");
    _prevValue = defaultValue;
    OnChanged.Add(NoChangeHandler);
  }

  const std::string prefsPath;
  T value;
  bool loaded = false;
  engine::Event<> OnChanged;

  T PrevValue() const { return _prevValue; }

  T Value() {
    if (!loaded) {
      Load();
      loaded = true;
    }
    return value;
  }

  void SetValue(T v) {
    _prevValue = value;
    value = v;
    Save();
    OnChanged.Raise();
  }

 private:
  void Save() { engine::Prefs::SetString(prefsPath, engine::Nrbf::WriteBase64(value)); }

  void Load() {
    if (!engine::Prefs::HasKey(prefsPath)) {
      Save();
      return;
    }
    std::string text = engine::Prefs::GetString(prefsPath, "");
    if (text.empty()) {
      value = T{};  // an empty stream holds no value: the type's zero
      return;
    }
    T read{};
    if (engine::Nrbf::ReadBase64(text, read)) {
      value = read;
      return;
    }
    engine::Log::Warning("The saved `" + prefsPath + "` is not a stored " + (std::is_same_v<T, bool> ? "boolean" : "number") +
                         "; the default is kept and written back");
    value = _default;
    Save();
  }

  /// The one shared handler that every OnChanged starts with.
  static void NoChangeHandler() {}

  T _default;
  T _prevValue;
};

}  // namespace Lumo::Audio
