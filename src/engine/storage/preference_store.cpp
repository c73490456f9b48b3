#include "engine/storage/preference_store.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Result codes that mean the file is not a usable database of ours, as opposed to one that is
/// busy, read-only or on a failing disk, which must not be moved aside.
bool IsDamage(int code) {
  int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

/// Whether `prefs` has a unique index on its key column alone, which INSERT OR REPLACE needs to
/// replace a key's row. Sets `rc` when the file could not be asked.
bool HasKeyIndex(sqlite3* db, int& rc) {
  sqlite3_stmt* list = nullptr;
  sqlite3_stmt* columns = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_list('prefs') WHERE \"unique\" AND NOT partial", -1,
                          &list, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_info(?1)", -1, &columns, nullptr);
  bool found = false;
  while (rc == SQLITE_OK && !found) {
    int step = sqlite3_step(list);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) {
      rc = step;
      break;
    }
    sqlite3_bind_value(columns, 1, sqlite3_column_value(list, 0));
    int n = 0;
    bool onKey = false;
    while ((step = sqlite3_step(columns)) == SQLITE_ROW) {
      ++n;
      const unsigned char* name = sqlite3_column_text(columns, 0);
      onKey = name && std::string_view(reinterpret_cast<const char*>(name)) == "key";
    }
    if (step != SQLITE_DONE) rc = step;
    sqlite3_reset(columns);
    found = n == 1 && onKey;
  }
  sqlite3_finalize(list);
  sqlite3_finalize(columns);
  return found;
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& dir) {
  if (dir.empty()) return;
  std::error_code ec;
  fs::create_directories(dir, ec);
  _file = dir / "prefs.db";
  Open();
}

PreferenceStore::~PreferenceStore() {
  if (!Flush())
    Log::Error("The preference store " + _file.string() + " could not be written at close: the run's last " +
               std::to_string(PendingChanges()) + " unsaved changes are lost");
  Close();
}

void PreferenceStore::Open() {
  std::string problem;
  OpenResult r = TryOpen(problem);
  if (r == OpenResult::Damaged) {
    r = MoveAside(problem) ? TryOpen(problem) : OpenResult::Unusable;
  }
  if (r != OpenResult::Ok) {
    Log::Error("The preference store " + _file.string() + " cannot be used (" + problem +
               "): progress is kept in memory only for this run");
    Close();
    _values.clear();
    _file.clear();
  }
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& problem) {
  _values.clear();
  // `ourSql`: the statement is our own and valid, so a plain SQL error can only come from what the
  // file holds (a schema it cannot read, an unsupported format number in its header): damage too.
  auto fail = [&](int code, const std::string& what, bool ourSql = false) {
    problem = what + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
    const int extended = _db ? sqlite3_extended_errcode(_db) : code;
    bool damage = IsDamage(code) || IsDamage(extended) || (ourSql && (extended & 0xFF) == SQLITE_ERROR);
    Close();
    _values.clear();
    return damage ? OpenResult::Damaged : OpenResult::Unusable;
  };
  int rc = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(_db, 1);
  sqlite3_busy_timeout(_db, 2000);

  // The integrity check reads every page, so a truncated or scribbled file is found now rather
  // than at the first write, when the changes of a whole session would be at stake. The full check
  // (not the quick one) also compares the key index with the rows: with a damaged index every
  // save of a key would add one more row for it. It stops at the first fault.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(_db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "check", true);
  std::string verdict;
  while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
    const unsigned char* line = sqlite3_column_text(check, 0);
    if (verdict.empty() && line) verdict = reinterpret_cast<const char*>(line);
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_DONE) return fail(rc, "check", true);
  if (verdict != "ok") {
    Close();
    problem = "integrity check: " + verdict;
    return OpenResult::Damaged;
  }

  const char* setup =
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
  rc = sqlite3_exec(_db, setup, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "setup");

  // A table without the key index (an old or a foreign file) would take one more row per key at
  // every save. Its rows move into a keyed table; of a key's rows the last one stays, which is
  // the one a read of the old table gave.
  const bool keyed = HasKeyIndex(_db, rc);
  if (rc != SQLITE_OK) return fail(rc, "check", true);
  if (!keyed) {
    const char* rekey =
        "BEGIN IMMEDIATE;"
        "ALTER TABLE prefs RENAME TO prefs_unkeyed;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        "INSERT OR REPLACE INTO prefs(key, value) SELECT key, value FROM prefs_unkeyed;"
        "DROP TABLE prefs_unkeyed;"
        "COMMIT;";
    rc = sqlite3_exec(_db, rekey, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      const int code = sqlite3_extended_errcode(_db);
      if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(code, "adding the key index", true);
    }
    Log::Warning("The preference store " + _file.string() +
                 " had no index on its keys (an old or a foreign file), so every save added rows: it was "
                 "rebuilt with one row per key, the last one of each");
  }

  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(_db, "SELECT key, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    // A table of that name with other columns is not our store: treat it as damage.
    int code = sqlite3_extended_errcode(_db);
    OpenResult r = fail(rc, "read");
    return (code & 0xFF) == SQLITE_ERROR ? OpenResult::Damaged : r;
  }
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
      Log::Warning("The preference store " + _file.string() + " has a row whose key is not text: skipped");
      continue;
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(select, 1);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
          Log::Warning("The preference `" + key + "` holds " + std::to_string(v) +
                       ", which does not fit 32 bits: skipped");
          continue;
        }
        _values[key] = static_cast<int32_t>(v);
        break;
      }
      case SQLITE_FLOAT: {
        double d = sqlite3_column_double(select, 1);
        constexpr double kMax = std::numeric_limits<float>::max();
        _values[key] = d > kMax ? INFINITY : d < -kMax ? -INFINITY : static_cast<float>(d);
        break;
      }
      case SQLITE_TEXT:
        _values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                   static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        break;
      default:
        Log::Warning("The preference `" + key + "` holds a value that is not an integer, a float or text: skipped");
        break;
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return fail(rc, "read");

  rc = sqlite3_prepare_v3(_db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                          SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(_db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &_delete, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "prepare");
  return OpenResult::Ok;
}

void PreferenceStore::Close() {
  sqlite3_finalize(_upsert);
  sqlite3_finalize(_delete);
  _upsert = _delete = nullptr;
  if (_db) sqlite3_close_v2(_db);
  _db = nullptr;
}

bool PreferenceStore::MoveAside(const std::string& problem) {
  Close();
  std::error_code ec;
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = _file;
    aside += ".damaged-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(_file, aside, ec);
  if (ec) {
    Log::Error("The preference store " + _file.string() + " is damaged (" + problem + ") and could not be moved to " +
               aside.string() + ": " + ec.message());
    return false;
  }
  for (const char* suffix : kJournalSuffixes) {
    fs::path from = _file, to = aside;
    from += suffix;
    to += suffix;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  Log::Warning("The preference store " + _file.string() + " was damaged (" + problem + "): it was moved to " +
               aside.string() + " and a fresh one was started");
  return true;
}

void PreferenceStore::WarnWrongType(std::string_view key, const Value& held, const char* wanted) const {
  if (!_warnedKeys.insert(std::string(key)).second) return;
  const char* has = std::holds_alternative<int32_t>(held) ? "an integer" : std::holds_alternative<float>(held) ? "a number" : "a text";
  Log::Warning("The saved `" + std::string(key) + "` holds " + has + " where " + wanted +
               " belongs; it reads as its default");
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : &it->second;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const Value* v = Find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  if (v && !i) WarnWrongType(key, *v, "an integer");
  return i ? *i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  if (v && !f) WarnWrongType(key, *v, "a number");
  return f ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  if (v && !s) WarnWrongType(key, *v, "a text");
  return s ? *s : std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, Value value) {
  auto it = _values.find(key);
  if (it == _values.end()) it = _values.emplace(std::string(key), Value()).first;
  it->second = std::move(value);
  if (_dirty.find(key) == _dirty.end()) _dirty.emplace(key);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  if (_dirty.find(key) == _dirty.end()) _dirty.emplace(key);
}

void PreferenceStore::DeleteAll() {
  _values.clear();
  _dirty.clear();
  _clearAll = true;
}

bool PreferenceStore::WriteChanges(std::string& problem, int& code) {
  auto step = [&](sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
  };
  code = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK && _clearAll) code = sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
  for (auto it = _dirty.begin(); code == SQLITE_OK && it != _dirty.end(); ++it) {
    const std::string& key = *it;
    const Value* v = Find(key);
    sqlite3_stmt* s = v ? _upsert : _delete;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (v) {
      if (auto* i = std::get_if<int32_t>(v)) sqlite3_bind_int(s, 2, *i);
      else if (auto* f = std::get_if<float>(v)) sqlite3_bind_double(s, 2, static_cast<double>(*f));
      else {
        const std::string& t = std::get<std::string>(*v);
        sqlite3_bind_text(s, 2, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      }
    }
    code = step(s);
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  if (code == SQLITE_OK) code = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  code = sqlite3_extended_errcode(_db);
  problem = sqlite3_errmsg(_db);
  if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool PreferenceStore::Flush() {
  if (!_db) {
    _dirty.clear();
    _clearAll = false;
    return true;
  }
  if (_dirty.empty() && !_clearAll) return true;
  std::string problem;
  int code = SQLITE_OK;
  bool ok = WriteChanges(problem, code);
  if (!ok && IsDamage(code)) {
    // The file went bad under us: start a fresh one and write everything that memory holds.
    Map keep = std::move(_values);
    bool reopened = MoveAside(problem) && TryOpen(problem) == OpenResult::Ok;
    _values = std::move(keep);
    if (!reopened) {
      Log::Error("The preference store " + _file.string() + " cannot be used (" + problem +
                 "): progress is kept in memory only for this run");
      Close();
      _file.clear();
      _dirty.clear();
      _clearAll = false;
      return false;
    }
    _dirty.clear();
    for (auto& [k, _] : _values) _dirty.insert(k);
    _clearAll = true;
    ok = WriteChanges(problem, code);
  }
  if (!ok) {
    // A lost save is an error; once per run of failures, since the game saves often.
    if (!_failing)
      Log::Error("The preference store " + _file.string() + " could not be written (" + problem +
                 "): the changes stay in memory and are tried again at each flush");
    _failing = true;
    return false;
  }
  if (_failing) Log::Info("The preference store " + _file.string() + " could be written again");
  _failing = false;
  _dirty.clear();
  _clearAll = false;
  return true;
}

}  // namespace engine
