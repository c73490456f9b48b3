// The preference store: typed values by key, kept in DIR/prefs.db across runs, read from memory,
// written in one transaction per flush, and never lost to a damaged file: that one is moved aside.

#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;

// Binary mode keeps each byte as stored, so sizes and offsets taken from the result match the
// file. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Runs `sql` on the file directly and returns the rows as "a|b" lines, as a person with the
/// sqlite3 tool would see them.
std::string Query(const fs::path& file, const std::string& sql) {
  // Each call opens a connection of its own, apart from any the store holds. SQLite creates a file
  // that does not exist, which lets tests build a database from nothing with CREATE TABLE. An
  // error in the SQL itself is not reported; it shows only as missing rows.
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::string out;
  sqlite3_exec(
      db, sql.c_str(),
      [](void* o, int n, char** values, char**) {
        auto& s = *static_cast<std::string*>(o);
        // An SQL NULL arrives as a null pointer, which std::string may not be built from, so it is
        // spelled out as NULL. The row ('coins', 7) becomes "coins|7".
        for (int i = 0; i < n; ++i) s += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        s += "\n";
        // Any other result would make SQLite stop after this row.
        return 0;
      },
      &out, nullptr);
  sqlite3_close(db);
  return out;
}

TEST(PreferenceStore, ReadsOfAnotherTypeReturnTheDefault) {
  // An empty folder path selects a store with no file, so this test touches no disk.
  PreferenceStore store({});
  ASSERT_TRUE(store.InMemory());
  store.SetInt("int", 7);
  store.SetFloat("float", 1.5f);
  store.SetString("text", "12");
  struct Case {
    const char* key;
    int32_t asInt;
    float asFloat;
    const char* asText;
  };
  // Defaults: -1, -2.5 and "default".
  const Case cases[] = {
      {"int", 7, -2.5f, "default"},
      {"float", -1, 1.5f, "default"},
      {"text", -1, -2.5f, "12"},
      {"missing", -1, -2.5f, "default"},
  };
  // Each key is read through all three getters, and only the one of its own type may return the
  // value. The text "12" looks like a number, yet GetInt gives -1: nothing is converted. HasKey
  // ignores the type.
  for (const Case& c : cases) {
    EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(store.GetFloat(c.key, -2.5f), c.asFloat) << c.key;
    EXPECT_EQ(store.GetString(c.key, "default"), c.asText) << c.key;
    EXPECT_EQ(store.HasKey(c.key), std::string(c.key) != "missing") << c.key;
  }
  // A write of another type replaces the value and its type.
  store.SetString("int", "now text");
  // The default, not the earlier 7: the old integer does not live on beside the new text.
  EXPECT_EQ(store.GetInt("int", 5), 5);
  EXPECT_EQ(store.GetString("int"), "now text");
  store.DeleteKey("float");
  EXPECT_FALSE(store.HasKey("float"));
  EXPECT_TRUE(store.Flush());
}

TEST(PreferenceStore, KeepsValuesAcrossReopeningAndFlushesOnClose) {
  vantor::test::TempDir dir;
  // The length is given because a string built from the literal alone would end at the zero byte,
  // leaving "a".
  const std::string withNul("a\0b", 3);
  {
    PreferenceStore store(dir.Path() / "save");
    ASSERT_FALSE(store.InMemory());
    EXPECT_EQ(store.FilePath(), dir.Path() / "save" / "prefs.db");
    // The smallest 32-bit integer. It is written as a subtraction because 2147483648 does not fit
    // an int, so negating it would not be an int either.
    store.SetInt("levelIndex", -2147483647 - 1);
    store.SetFloat("volume", 0.85f);
    store.SetString("name", "Pilot \xC3\xA9");
    store.SetString("nul", withNul);
    store.SetString("gone", "x");
    store.SetInt("replaced", 1);
    // This flush splits the test: what follows must delete a row already on disk, change the type
    // of another and add a new one.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.PendingChanges(), 0u);
    store.DeleteKey("gone");
    store.SetFloat("replaced", 2);
    store.SetInt("late", 3);  // not flushed: closing flushes it
  }
  // Runs after the store's scope has ended, so it sees what closing wrote: "gone" is missing,
  // "late" is there, and "replaced" went from integer to real although its value is the whole
  // number 2.
  EXPECT_EQ(Query(dir.Path() / "save" / "prefs.db", "SELECT key, typeof(value) FROM prefs ORDER BY key"),
            "late|integer\nlevelIndex|integer\nname|text\nnul|text\nreplaced|real\nvolume|real\n");
  PreferenceStore again(dir.Path() / "save");
  EXPECT_EQ(again.GetInt("levelIndex"), -2147483647 - 1);
  EXPECT_EQ(again.GetFloat("volume"), 0.85f);
  EXPECT_EQ(again.GetString("name"), "Pilot \xC3\xA9");
  EXPECT_EQ(again.GetString("nul"), withNul);
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetFloat("replaced"), 2.0f);
  EXPECT_EQ(again.GetInt("late"), 3);

  again.DeleteAll();
  again.SetInt("only", 1);
  // DeleteAll counts as one change however many keys it drops: six were stored, yet with the
  // SetInt the count is 2. The order matters too, since "only" has to outlive the deletion before
  // it.
  EXPECT_EQ(again.PendingChanges(), 2u);
  ASSERT_TRUE(again.Flush());
  EXPECT_EQ(Query(again.FilePath(), "SELECT key, value FROM prefs"), "only|1\n");
}

TEST(PreferenceStore, UsesWriteAheadLogThatSurvivesACrash) {
  vantor::test::TempDir dir;
  PreferenceStore store(dir.Path());
  store.SetInt("coins", 410);
  ASSERT_TRUE(store.Flush());
  // Write-ahead logging is recorded in the database file, so this separate connection reports the
  // mode the store chose.
  EXPECT_EQ(Query(store.FilePath(), "PRAGMA journal_mode"), "wal\n");
  // The store must still be open here. Closing it would fold the log into prefs.db, and the copies
  // below would no longer show a crash.
  ASSERT_TRUE(fs::exists(dir.Path() / "prefs.db-wal"));

  // The files as a crash would leave them, with the change only in the log.
  fs::path crashed = dir.Path() / "crashed";
  fs::create_directories(crashed);
  // Only the database and its log are copied. The shared-memory file is left behind, as SQLite can
  // rebuild that index from the log.
  fs::copy_file(dir.Path() / "prefs.db", crashed / "prefs.db");
  fs::copy_file(dir.Path() / "prefs.db-wal", crashed / "prefs.db-wal");
  {
    PreferenceStore recovered(crashed);
    EXPECT_EQ(recovered.GetInt("coins"), 410);
  }
  EXPECT_FALSE(fs::exists(crashed / "prefs.db-wal"));  // the last close folds the log in
}

TEST(PreferenceStore, AFileOfGarbageIsMovedAsideAndAFreshStoreStarts) {
  vantor::test::TempDir dir;
  const std::string garbage(5000, 'x');
  dir.Write("prefs.db", garbage);
  dir.Write("prefs.db-wal", "stale log");
  {
    // The capture has to exist before the store, because the warning is logged while the store is
    // being constructed.
    LogCapture capture;
    PreferenceStore store(dir.Path());
    EXPECT_FALSE(store.InMemory());
    auto warnings = capture.Texts(LogLevel::Warning);
    // An ASSERT, since the next line indexes the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((dir.Path() / "prefs.db.damaged-1").string()), std::string::npos) << warnings[0];
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 1);
  }
  EXPECT_EQ(ReadFile(dir.Path() / "prefs.db.damaged-1"), garbage);
  // Opening once more shows that the fresh store was saved under the usual name when it closed.
  EXPECT_EQ(PreferenceStore(dir.Path()).GetInt("fresh"), 1);

  // Damaged again: the first file moved aside stays, the next one gets the next number.
  dir.Write("prefs.db", "SQLite format 3");
  // The text just written is 15 bytes long: the start of SQLite's signature without its closing
  // zero byte, and far short of the 100-byte header.
  LogCapture capture;
  PreferenceStore store(dir.Path());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "prefs.db.damaged-2"));
  EXPECT_TRUE(fs::exists(dir.Path() / "prefs.db.damaged-1"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST(PreferenceStore, ATruncatedDatabaseIsMovedAside) {
  vantor::test::TempDir dir;
  {
    PreferenceStore store(dir.Path());
    // 400 values of 200 letters make 80,000 bytes of text alone, enough to spread over many pages,
    // so that halving the file cuts off real data.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  }
  fs::path file = dir.Path() / "prefs.db";
  // All the data must be in the main file before it is cut; a log left beside it could still hold
  // the missing pages.
  ASSERT_FALSE(fs::exists(dir.Path() / "prefs.db-wal"));
  auto size = fs::file_size(file);
  ASSERT_GT(size, 40000u);
  fs::resize_file(file, size / 2);

  LogCapture capture;
  PreferenceStore store(dir.Path());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "prefs.db.damaged-1")) << ::testing::PrintToString(capture.Texts(LogLevel::Warning));
  // Nothing is salvaged from the half that is left: the new store starts empty.
  EXPECT_FALSE(store.HasKey("key0"));
  EXPECT_EQ(fs::file_size(dir.Path() / "prefs.db.damaged-1"), size / 2);
  store.SetInt("after", 2);
  EXPECT_TRUE(store.Flush());
}

/// Rewrites the first copy of `from` inside page `page` (counted from 1) of the file.
void PatchPage(const fs::path& file, int page, const std::string& from, const std::string& to) {
  // The store must be closed by now, so that its log is folded in and the file alone holds the
  // current pages.
  std::string bytes = ReadFile(file);
  const size_t size = std::stoul(Query(file, "PRAGMA page_size"));
  // Pages count from 1, so with a page size of 4096, page 3 starts at byte 8192 and ends before
  // 12288. The search runs to the end of the file, hence the check below that the match lies
  // inside the page.
  const size_t at = bytes.find(from, size * static_cast<size_t>(page - 1));
  ASSERT_NE(at, std::string::npos);
  ASSERT_LT(at, size * static_cast<size_t>(page));
  // Replaces as many bytes as `to` has, so `from` and `to` must be equally long; otherwise
  // neighbouring bytes would be overwritten or the rest of the file would shift.
  bytes.replace(at, to.size(), to);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// One way to damage a closed database file. `apply` is a plain function pointer, so the lambdas in
// the table cannot capture anything.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
  /// The quick check sees it too.
  bool quickCheckSees;
};

TEST(PreferenceStore, ADamagedIndexOrHeaderIsMovedAsideAndAFreshStoreStarts) {
  const Damage cases[] = {
      {"the key index no longer matches the rows",
       [](const fs::path& file) {
         // With two short keys the whole index fits on its root page. Patching there leaves the
         // table's own "coins" alone, so row and index disagree.
         const int page = std::stoi(Query(file, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
         PatchPage(file, page, "coins", "coinz");
       },
       false},
      {"the header names a schema format that does not exist",
       [](const fs::path& file) {
         std::string bytes = ReadFile(file);
         bytes[47] = 5;  // the low byte of the big-endian schema format number, 1 to 4
         std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
       },
       true},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    vantor::test::TempDir dir;
    const fs::path file = dir.Path() / "prefs.db";
    {
      PreferenceStore store(dir.Path());
      store.SetInt("coins", 410);
      store.SetString("name", "Pilot");
    }
    c.apply(file);
    // Confirms that the damage is of the kind meant: quick_check does not compare index entries
    // with the rows, so the store needs a closer look to find it.
    if (!c.quickCheckSees) EXPECT_EQ(Query(file, "PRAGMA quick_check"), "ok\n");
    {
      LogCapture capture;
      PreferenceStore store(dir.Path());
      EXPECT_FALSE(store.InMemory());
      EXPECT_TRUE(capture.Contains(LogLevel::Warning, "prefs.db.damaged-1"))
          << ::testing::PrintToString(capture.Texts(LogLevel::Warning));
      EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << ::testing::PrintToString(capture.Texts(LogLevel::Error));
      EXPECT_FALSE(store.HasKey("coins"));
      store.SetInt("coins", 5);
    }
    EXPECT_TRUE(fs::exists(dir.Path() / "prefs.db.damaged-1"));
    // The fresh store keeps one row per key, save after save, and opens cleanly.
    for (int32_t coins : {6, 7}) {
      LogCapture capture;
      PreferenceStore store(dir.Path());
      EXPECT_EQ(capture.Messages().size(), 0u) << ::testing::PrintToString(capture.Texts(LogLevel::Warning));
      // The first pass reads the 5 saved right after the damage, the second the 6 saved by the
      // first.
      EXPECT_EQ(store.GetInt("coins"), coins - 1);
      store.SetInt("coins", coins);
    }
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs"), "coins|7\n");
  }
}

TEST(PreferenceStore, ATableWithoutItsKeyIndexGetsOneRowPerKey) {
  vantor::test::TempDir dir;
  fs::path file = dir.Path() / "prefs.db";
  // An older file: each save of a key added a row, and a read took the last one.
  Query(file,
        "CREATE TABLE prefs(key TEXT, value);"
        "INSERT INTO prefs VALUES('coins', 100), ('name', 'Pilot'), ('coins', 150), ('coins', 410);");
  {
    LogCapture capture;
    PreferenceStore store(dir.Path());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no index on its keys"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    // Of the three rows for "coins", 100, 150 and 410, the one inserted last wins.
    EXPECT_EQ(store.GetInt("coins"), 410);
    EXPECT_EQ(store.GetString("name"), "Pilot");
    store.SetInt("coins", 420);
  }
  for (int32_t coins : {430, 440}) {
    LogCapture capture;
    PreferenceStore store(dir.Path());
    // Silence here means that the repair was saved with the file and is not made again at each
    // opening.
    EXPECT_EQ(capture.Messages().size(), 0u);
    store.SetInt("coins", coins);
  }
  EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"), "coins|440\nname|Pilot\n");
  // Looks at the file's structure as well: one row per key could also come from careful writes,
  // but a unique index enforces it.
  EXPECT_EQ(Query(file, "SELECT count(*) FROM pragma_index_list('prefs') WHERE \"unique\""), "1\n");
}

TEST(PreferenceStore, AFailedSaveIsAnErrorAndItsChangesAreKeptForTheNext) {
  vantor::test::TempDir dir;
  // Another program holds the file's write lock: each flush waits for it, then gives up.
  sqlite3* other = nullptr;
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. Each call
  // opens a new connection into `other`, so it must be paired with unlock().
  auto lock = [&] {
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  };
  auto unlock = [&] {
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  };
  LogCapture capture;
  {
    PreferenceStore store(dir.Path());
    store.SetInt("coins", 410);
    ASSERT_TRUE(store.Flush());
    lock();
    store.SetInt("coins", 420);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "could not be written"));
    EXPECT_EQ(store.PendingChanges(), 1u);
    unlock();
    // No value is set again before this flush, so the 420 that reaches the file is the change kept
    // from the failed one.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.PendingChanges(), 0u);
    EXPECT_EQ(Query(store.FilePath(), "SELECT value FROM prefs WHERE key = 'coins'"), "420\n");

    // The last save, at close, fails too: an error says what is lost.
    store.SetInt("coins", 430);
    lock();
    // Drops the error of the earlier flush, so that the count below covers only what closing the
    // store logs.
    capture.Clear();
  }
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);  // the failed flush, and what it loses
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "last 1 unsaved changes are lost"));
  // Released only after the store's scope has ended, so that its closing flush met the lock.
  unlock();
  EXPECT_EQ(PreferenceStore(dir.Path()).GetInt("coins"), 420);
}

TEST(PreferenceStore, RowsOfUnknownTypeAreSkippedAndKept) {
  vantor::test::TempDir dir;
  fs::path file = dir.Path() / "prefs.db";
  // 4294967296 is 2 to the 32nd, too big for a 32-bit integer. The NULL key is possible because
  // SQLite allows NULL in a text primary key.
  Query(file,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs VALUES('blob', x'00ff'), ('null', NULL), ('big', 4294967296), ('ok', 5), (NULL, 1);");
  LogCapture capture;
  {
    PreferenceStore store(dir.Path());
    // One warning each for the blob, the null value, the number out of range and the null key;
    // "ok" loads silently.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "`blob`"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "`big` holds 4294967296"));
    EXPECT_EQ(store.GetInt("ok"), 5);
    EXPECT_FALSE(store.HasKey("blob"));
    // The default shows that the number was refused and not cut down: its low 32 bits are all
    // zero, which would have read as 0.
    EXPECT_EQ(store.GetInt("big", -1), -1);
    store.SetInt("ok", 6);
  }
  // Saving "ok" must not rewrite the table from memory, or the rows that were skipped on loading
  // would vanish.
  EXPECT_EQ(Query(file, "SELECT key, typeof(value) FROM prefs WHERE key IS NOT NULL ORDER BY key"),
            "big|integer\nblob|blob\nnull|null\nok|integer\n");
  EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'ok'"), "6\n");
}

TEST(PreferenceStore, AFolderThatCannotHoldTheFileGivesAStoreInMemory) {
  vantor::test::TempDir dir;
  // An ordinary file where the folder should be fails for every user, whereas a folder without
  // write permission would not stop an administrator.
  fs::path notAFolder = dir.Write("occupied", "a file, not a folder");
  LogCapture capture;
  PreferenceStore store(notAFolder);
  EXPECT_TRUE(store.InMemory());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept in memory"));
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
  // Without a file there is nothing to write, and that counts as success, so callers need no
  // special case.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(ReadFile(notAFolder), "a file, not a folder");
}

}  // namespace
