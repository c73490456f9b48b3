/*
 * Keeps a check value beside each preference and compares the two on reading. A Set stores the
 * value, then passes its text to WriteCheck; a Save also flushes. The integer, float and text
 * readers hand what they find to CheckHash, which forms the text again, compares through Matches
 * and saves a zero or empty value on a mismatch. Writer and reader must therefore form the text in
 * the same way, or good values would be reset.
 */
#include "common/persistence/prefs_helper.h"

#include "common/util/static_functions.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"

using engine::Prefs;

namespace {

std::string Key(std::string_view prefName) { return std::string(prefName); }
std::string CheckKey(std::string_view prefName) { return std::string(prefName) + "_hs"; }

struct HashSlot {
  bool read = false;
  std::string code;
};

int64_t LocalOffset() {
  engine::Host& h = engine::Engine::Current().GetHost();
  return h.LocalOffsetTicks();
}

}  // namespace

const std::string& PrefsHelper::HASH_CODE() {
  HashSlot& s = engine::Engine::Current().Slot<HashSlot>();
  if (!s.read) {
    // Marked before the lookup, so that content without the setting logs its error once and later
    // calls return the same empty text. The settings must be in the content before the first call,
    // as a key added later is not picked up.
    s.read = true;
    auto settings = engine::Engine::Current().GetContent().AssetsOf<PrefsHelperSettings>();
    if (settings.empty() || settings.front()->hashCode.empty()) {
      engine::Log::Error("PrefsHelper: the content has no PrefsHelperSettings with a hashCode; check values cannot match");
    } else {
      s.code = settings.front()->hashCode;
    }
  }
  return s.code;
}

void PrefsHelper::WriteCheck(std::string_view prefName, std::string_view hashedText) {
  Prefs::SetString(CheckKey(prefName), StaticFunctions::md5(std::string(hashedText) + HASH_CODE()));
}

bool PrefsHelper::Matches(std::string_view prefName, std::string_view valueText) {
  // A missing check reads as empty text, which equals no MD5, so a value stored without its check
  // is reset too.
  std::string stored = Prefs::GetString(CheckKey(prefName), "");
  if (stored == StaticFunctions::md5(std::string(valueText) + HASH_CODE())) return true;
  engine::Log::Warning("The saved `" + std::string(prefName) + "` fails its check value and is reset");
  return false;
}

std::optional<int32_t> PrefsHelper::CheckHash(std::string_view prefName, int32_t value) {
  // For a stored 5 the hashed text is "5" followed by the fixed key, just as Set built it.
  if (Matches(prefName, engine::NumberText::Format(value))) return value;
  Save(prefName, int32_t{0});
  return std::nullopt;
}

std::optional<float> PrefsHelper::CheckHash(std::string_view prefName, float value) {
  if (Matches(prefName, engine::NumberText::Format(value))) return value;
  // As the saves always did, a failed float key becomes the integer 0.
  Save(prefName, int32_t{0});
  return std::nullopt;
}

std::optional<std::string> PrefsHelper::CheckHash(std::string_view prefName, std::string value) {
  if (Matches(prefName, value)) return value;
  Save(prefName, std::string_view());
  return std::nullopt;
}

void PrefsHelper::Flush() { Prefs::Flush(); }

void PrefsHelper::Set(std::string_view n, int32_t v) {
  Prefs::SetInt(Key(n), v);
  WriteCheck(n, engine::NumberText::Format(v));
}
void PrefsHelper::Set(std::string_view n, bool v) {
  Prefs::SetInt(Key(n), v ? 1 : 0);
  WriteCheck(n, v ? "1" : "0");
}
void PrefsHelper::Set(std::string_view n, std::string_view v) {
  Prefs::SetString(Key(n), v);
  WriteCheck(n, v);
}
// Without this overload a string literal would pick the bool one: pointer to bool is a standard
// conversion and ranks above the user-defined one to string_view.
void PrefsHelper::Set(std::string_view n, const char* v) {
  if (!v) {
    engine::Log::Error("Unknown type of prefName " + std::string(n));
    return;
  }
  Set(n, std::string_view(v));
}
void PrefsHelper::Set(std::string_view n, float v) {
  Prefs::SetFloat(Key(n), v);
  WriteCheck(n, engine::NumberText::Format(v));
}
void PrefsHelper::Set(std::string_view n, const engine::DateTime& v) {
  Prefs::SetString(Key(n), engine::NumberText::Format(v.ToBinary(LocalOffset())));
  WriteCheck(n, v.ToInvariantText());
}

void PrefsHelper::Save(std::string_view n, int32_t v) {
  Set(n, v);
  Flush();
}
void PrefsHelper::Save(std::string_view n, bool v) {
  Set(n, v);
  Flush();
}
void PrefsHelper::Save(std::string_view n, std::string_view v) {
  Set(n, v);
  Flush();
}
void PrefsHelper::Save(std::string_view n, const char* v) {
  if (v) Set(n, std::string_view(v));
  else WriteCheck(n, "");
  Flush();
}
void PrefsHelper::Save(std::string_view n, float v) {
  Set(n, v);
  Flush();
}
void PrefsHelper::Save(std::string_view n, const engine::DateTime& v) {
  // The same invariant text as Set, so that a check written by either passes for both.
  Set(n, v);
  Flush();
}

int32_t PrefsHelper::GetInt(std::string_view n, int32_t defaultValue) {
  if (!Prefs::HasKey(Key(n))) return defaultValue;
  // A failed check gives 0 here, not the caller's default, in line with the 0 just stored.
  return CheckHash(n, Prefs::GetInt(Key(n), defaultValue)).value_or(0);
}

bool PrefsHelper::GetBool(std::string_view n, bool defaultValue) {
  if (!Prefs::HasKey(Key(n))) return defaultValue;
  // Set stored 1 or 0 with the check of that digit, and GetInt forms the digit again from the
  // number. A failed check reads as false even when the default is true.
  return GetInt(n, defaultValue ? 1 : 0) != 0;
}

std::string PrefsHelper::GetString(std::string_view n, std::string_view defaultValue) {
  // A missing key is the caller's default, and reading it stores nothing.
  if (!Prefs::HasKey(Key(n))) return std::string(defaultValue);
  return CheckHash(n, Prefs::GetString(Key(n), defaultValue)).value_or(std::string());
}

float PrefsHelper::GetFloat(std::string_view n, float defaultValue) {
  if (!Prefs::HasKey(Key(n))) return defaultValue;
  // Unlike GetInt, the read that fails its check returns the default, although the key now holds
  // 0.
  return CheckHash(n, Prefs::GetFloat(Key(n), defaultValue)).value_or(defaultValue);
}

engine::DateTime PrefsHelper::GetDateTime(std::string_view n, const engine::DateTime& defaultValue) {
  std::string text = Prefs::GetString(Key(n), "");
  if (text.empty()) return defaultValue;
  int64_t binary = 0;
  engine::DateTime out;
  // The text must parse as a number and that number must also be a valid binary date; `out` is
  // returned only when both succeed.
  if (!engine::NumberText::TryParseInt(text, binary) || !engine::DateTime::FromBinary(binary, out, LocalOffset())) {
    engine::Log::Warning("PrefsHelper: `" + text + "` under `" + std::string(n) + "` is not a date; read as the default");
    return defaultValue;
  }
  return out;
}

void PrefsHelper::Delete(std::string_view n) {
  if (Prefs::HasKey(Key(n))) Prefs::DeleteKey(Key(n));
}
