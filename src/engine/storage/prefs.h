#pragma once
// The preference store of the running game, reached from anywhere through static calls, as the
// game's saving code expects. The store lives in the current Engine's run slot: it is opened on
// first use from EngineOptions::saveDir (in memory when that is empty) and flushed and closed when
// the engine is torn down, so the next Engine over the same folder reads what this one wrote.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class Prefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Flush();
  /// Flushes the current engine's store when one is open (the application going to the background,
  /// a run's end); false when that flush failed.
  static bool FlushIfOpen();

  /// The current engine's store, opened on first use.
  static PreferenceStore& Store();
};

}  // namespace engine
