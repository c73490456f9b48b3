#pragma once
// Typed preference values guarded by a check value: next to each value, under the value's key +
// "_hs", the MD5 of the value's text joined with a fixed key. A read whose check fails resets the
// stored value (numbers to 0, text to empty) so that values edited outside the game fall back. The
// fixed key is a setting in content (PrefsHelperSettings) and never changes once saves exist.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/date_time.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"

/// Holds the fixed key of the check values.
class PrefsHelperSettings : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<PrefsHelperSettings>& f) { f.Edit("hashCode", &PrefsHelperSettings::hashCode); }
  std::string hashCode;
};

class PrefsHelper {
 public:
  /// The fixed 12-character key from the content's PrefsHelperSettings.
  static const std::string& HASH_CODE();

  // Set: the value and its check value; no flush.
  static void Set(std::string_view prefName, int32_t value);
  static void Set(std::string_view prefName, bool value);
  static void Set(std::string_view prefName, std::string_view value);
  /// A null text is no value: nothing is written and the error "Unknown type of prefName ..." is logged.
  static void Set(std::string_view prefName, const char* value);
  static void Set(std::string_view prefName, float value);
  static void Set(std::string_view prefName, const engine::DateTime& value);
  /// An enumeration, stored as its integer value.
  template <class E>
    requires std::is_enum_v<E>
  static void Set(std::string_view prefName, E value) {
    Set(prefName, static_cast<int32_t>(value));
  }

  // Save: the value and its check value, then a flush.
  static void Save(std::string_view prefName, int32_t value);
  static void Save(std::string_view prefName, bool value);
  static void Save(std::string_view prefName, std::string_view value);
  /// A null text writes no value, only the check value of the empty text.
  static void Save(std::string_view prefName, const char* value);
  static void Save(std::string_view prefName, float value);
  static void Save(std::string_view prefName, const engine::DateTime& value);
  /// An enumeration: no value is written, only the check value of its member name.
  template <class E>
    requires std::is_enum_v<E>
  static void Save(std::string_view prefName, E value) {
    WriteCheck(prefName, engine::Enums::NameOf(value));
    Flush();
  }
  static void Save() { Flush(); }

  static int32_t GetInt(std::string_view prefName, int32_t defaultValue = 0);
  static bool GetBool(std::string_view prefName, bool defaultValue = false);
  /// The stored text after its check; a missing key gives `defaultValue` and writes nothing.
  static std::string GetString(std::string_view prefName, std::string_view defaultValue = {});
  static float GetFloat(std::string_view prefName, float defaultValue = 0);
  /// The date-time of the stored binary form; missing, empty or unreadable text gives the default.
  static engine::DateTime GetDateTime(std::string_view prefName, const engine::DateTime& defaultValue);
  static void Delete(std::string_view prefName);

 private:
  static void WriteCheck(std::string_view prefName, std::string_view hashedText);
  /// The value read when the stored check value matches it; otherwise the key is reset (numbers to
  /// the integer 0, text to empty, with a fresh check value, flushed) and nothing comes back.
  static std::optional<int32_t> CheckHash(std::string_view prefName, int32_t value);
  static std::optional<float> CheckHash(std::string_view prefName, float value);
  static std::optional<std::string> CheckHash(std::string_view prefName, std::string value);
  static bool Matches(std::string_view prefName, std::string_view valueText);
  static void Flush();
};
