// The saved fields of a data asset read back from stored texts, damaged ones included, and a
// reload of every asset loaded so far.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/persistence/attribute_saver.h"
#include "common/persistence/int_variable.h"
#include "common/persistence/persistence_fixture.h"
#include "common/persistence/saveable_scriptable.h"
#include "engine/storage/prefs.h"
#include "gameplay/data/data_enums.h"

namespace {

using engine::Prefs;

/// One saved field of each stored form that the texts below exercise.
class KeptAsset : public SaveableScriptable {
 public:
  // Ties each member to its stored name. The full key is the asset's name, an underscore and that
  // name, so `ints` of the asset Kept is stored under "Kept_ints". `names` goes through SavedArray
  // and `texts` through Saved, and the two differ when the key is missing: the array comes back
  // empty, the list keeps its items.
  static void Describe(engine::Fields<KeptAsset>& f) {
    f.Saved(SaveableFieldAttribute("ints"), &KeptAsset::ints)
        .Saved(SaveableFieldAttribute("floats"), &KeptAsset::floats)
        .Saved(SaveableFieldAttribute("texts"), &KeptAsset::texts)
        .SavedArray(SaveableFieldAttribute("names"), &KeptAsset::names)
        .Saved(SaveableFieldAttribute("at"), &KeptAsset::at)
        .Saved(SaveableFieldAttribute("turn"), &KeptAsset::turn)
        .Saved(SaveableFieldAttribute("kind"), &KeptAsset::kind)
        .Saved(SaveableFieldAttribute("big"), &KeptAsset::big);
  }
  // These starting values are neither empty nor zero, so a check can tell a field left alone from
  // one reset by a bad text. After "many", `big` is still 7, but after "7", `at` has become (0,
  // 0).
  std::vector<int32_t> ints{9, 9};
  std::vector<float> floats{9};
  std::vector<std::string> texts{"x", "y"};
  std::vector<std::string> names{"p", "q"};
  engine::Vector2 at{4, 4};
  engine::Quaternion turn = engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f);
  Vantor::LevelTypeEnum kind = Vantor::LevelTypeEnum::Bombing;
  int64_t big = 7;
};

class SavedFieldsTest : public ::testing::Test, public vantor::test::PersistenceFixture {
 protected:
  // The type must be registered and its content file written before the first Restart, which
  // activates the assets. The base class has already written its own content by the time this body
  // runs.
  SavedFieldsTest() {
    engine::Types::Register<KeptAsset>();
    content.Write("data/kept.yaml", "assets:\n  - {type: KeptAsset, name: Kept}\n");
  }
  // Looks the asset up in the current world on each call, so it stays right after a Restart. It
  // needs a world, so Restart must come first.
  engine::Ref<KeptAsset> Kept() { return world->Engine().GetContent().Asset<KeptAsset>("Kept"); }
};

TEST_F(SavedFieldsTest, StoredTextsReadBackByTheirFieldsRules) {
  struct Case {
    const char* key;  ///< after "Kept_"
    const char* stored;  ///< null: no key at all
    std::function<void(const KeptAsset&)> check;
  };
  // Numbers in a list are split at spaces, and a bad item becomes 0 in its place: "3 x 5" gives 3,
  // 0, 5. A comma is read as the decimal mark, so "0,25" is 0.25. The large number is 2^53 + 1,
  // which a double cannot hold, so a reader that went through double would fail that row.
  const Case cases[] = {
      {"ints", "3 x 5", [](const KeptAsset& k) { EXPECT_EQ(k.ints, (std::vector<int32_t>{3, 0, 5})); }},
      {"ints", "", [](const KeptAsset& k) { EXPECT_TRUE(k.ints.empty()); }},
      {"floats", "0,25 x", [](const KeptAsset& k) { EXPECT_EQ(k.floats, (std::vector<float>{0.25f, 0})); }},
      {"texts", "a|b", [](const KeptAsset& k) { EXPECT_EQ(k.texts, (std::vector<std::string>{"a", "b"})); }},
      // A list keeps its items when nothing is stored; an array of text comes back empty.
      {"texts", nullptr, [](const KeptAsset& k) { EXPECT_EQ(k.texts, (std::vector<std::string>{"x", "y"})); }},
      {"names", nullptr, [](const KeptAsset& k) { EXPECT_TRUE(k.names.empty()); }},
      {"names", "", [](const KeptAsset& k) { EXPECT_TRUE(k.names.empty()); }},
      {"names", "m|n|o", [](const KeptAsset& k) { EXPECT_EQ(k.names, (std::vector<std::string>{"m", "n", "o"})); }},
      {"at", "7", [](const KeptAsset& k) { EXPECT_EQ(k.at, engine::Vector2(0, 0)); }},
      {"at", "1,5 2", [](const KeptAsset& k) { EXPECT_EQ(k.at, engine::Vector2(1.5f, 2)); }},
      // The writer puts tiny values in exponent form; they read back rather than as 0.
      {"at", "1E-05 2", [](const KeptAsset& k) { EXPECT_EQ(k.at, engine::Vector2(1e-5f, 2)); }},
      {"turn", "0 0 0", [](const KeptAsset& k) { EXPECT_EQ(k.turn, engine::IdentityRotation()); }},
      {"kind", "Sideways", [](const KeptAsset& k) { EXPECT_EQ(k.kind, Vantor::LevelTypeEnum::Bombing); }},
      {"kind", "AirBattle", [](const KeptAsset& k) { EXPECT_EQ(k.kind, Vantor::LevelTypeEnum::AirBattle); }},
      {"big", "9007199254740993", [](const KeptAsset& k) { EXPECT_EQ(k.big, 9007199254740993); }},
      {"big", "many", [](const KeptAsset& k) { EXPECT_EQ(k.big, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? c.stored : "(none)"));
    // Two restarts per row: the first gives a run whose store can be emptied of earlier rows and
    // given this row's text, the second is the run that loads the asset from it.
    Restart();
    Prefs::DeleteAll();
    if (c.stored) Prefs::SetString(std::string("Kept_") + c.key, c.stored);
    Prefs::Flush();
    Restart();
    c.check(*Kept());
  }
}

TEST_F(SavedFieldsTest, ASavedAssetWritesEveryFieldAndReadsThemBackNextRun) {
  Restart();
  Kept()->names = {"left", "right"};
  Kept()->at = {1.5f, -2};
  Kept()->big = -5;
  // Changing the members stores nothing by itself here; Save writes the whole asset. That includes
  // `kind`, which was not changed and is stored as the enumerator's name.
  Kept()->Save();
  EXPECT_EQ(Prefs::GetString("Kept_names"), "left|right");
  EXPECT_EQ(Prefs::GetString("Kept_kind"), "Bombing");
  Restart();
  EXPECT_EQ(Kept()->names, (std::vector<std::string>{"left", "right"}));
  EXPECT_EQ(Kept()->at, engine::Vector2(1.5f, -2));
  EXPECT_EQ(Kept()->big, -5);
}

TEST_F(SavedFieldsTest, ClearReloadsEveryLoadedAssetAndSaysWhetherAnyoneListens) {
  auto& w = Restart();
  auto money = w.Engine().GetContent().Asset<IntVariable>("Money");
  ASSERT_EQ(money->Value(), 100);
  int changes = 0;
  // Only Money gets a listener. That is why the log lines below end in False for Money and True
  // for Kept.
  money->EventDataChanged.Add([&] { ++changes; });
  // Writing to the store directly does not touch the loaded asset. Money stays at 100 until the
  // reload below reads the 250.
  Prefs::SetString("Money_value", "250");  // written by another run of the same store
  Prefs::SetString("Kept_texts", "r|s");

  engine::LogCapture log;
  // Despite its name, Clear keeps the stored texts: it reads them into the assets already loaded
  // and raises each one's change event.
  SaveableScriptable::Clear();
  EXPECT_EQ(money->Value(), 250);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Kept()->texts, (std::vector<std::string>{"r", "s"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reload Money EventDataChanged == null False"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reload Kept EventDataChanged == null True"));
}

}  // namespace
