#pragma once
// The player's progress between runs: integer, float and text values by key in one SQLite file,
// DIR/prefs.db (table `prefs(key TEXT PRIMARY KEY, value)`, WAL, synchronous=NORMAL). All values
// are read into memory at open, so a read makes no query; a write changes memory and marks the key,
// and Flush writes the marked keys, deletions included, in one transaction. A key holds one type at
// a time, and a damaged file (pages, key index or header) is moved aside, with a warning that says
// where, for a fresh one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  /// Opens (or makes) `dir`/prefs.db; an empty `dir` gives a store in memory that keeps nothing.
  explicit PreferenceStore(const std::filesystem::path& dir);
  /// Flushes what is still marked (an error names what could not be written), then closes the file.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// The stored value when the key holds an integer, a float or a text respectively; otherwise
  /// (missing, or stored with another type) `defaultValue`. No conversion between types is made.
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// Stores the value under the key, replacing whatever type it held before.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  /// Removes every key, also rows of the file that the store skipped as unreadable.
  void DeleteAll();

  /// Writes every change since the last flush in one transaction. False when the file refused it,
  /// with an error (once until a flush succeeds again); the changes then stay marked for the next
  /// flush. Nothing to write: true.
  bool Flush();

  /// The file in use; empty for a store in memory (also after the file could not be used).
  const std::filesystem::path& FilePath() const { return _file; }
  bool InMemory() const { return _db == nullptr; }
  /// Changes not yet flushed.
  size_t PendingChanges() const { return _dirty.size() + (_clearAll ? 1 : 0); }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  enum class OpenResult { Ok, Damaged, Unusable };
  OpenResult TryOpen(std::string& problem);
  void Close();
  /// Renames the damaged file (and its journal files) aside; false when that failed.
  bool MoveAside(const std::string& problem);
  /// Opens the file, moving it aside once when it is damaged; on failure the store stays in memory.
  void Open();
  bool WriteChanges(std::string& problem, int& code);
  void Set(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;
  /// Once per key: a read of another type than the key holds.
  void WarnWrongType(std::string_view key, const Value& held, const char* wanted) const;

  std::filesystem::path _file;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  Map _values;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> _dirty;
  bool _clearAll = false;
  /// The last flush failed (its error was logged).
  bool _failing = false;
  mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> _warnedKeys;
};

}  // namespace engine
