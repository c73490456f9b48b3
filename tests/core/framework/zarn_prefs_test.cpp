// The record serializer: stored forms per field type, defaults kept for missing keys, and the
// damaged or foreign texts that a store can hold.

#include "core/framework/prefs/zarn_prefs.h"

#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "support/test_world.h"

namespace {

using Zarnhold::Prefs::ZarnPrefs;
using engine::Prefs;

enum class Mode { Easy, Hard, Insane };

struct Record {
  static void Describe(engine::Fields<Record>& f) {
    f.PrefsKey("flag", &Record::flag)
        .PrefsKey("count", &Record::count)
        .PrefsKey("big", &Record::big)
        .PrefsKey("where", &Record::where)
        .PrefsKey("mode", &Record::mode)
        .PrefsKey("tint", &Record::tint)
        .PrefsKey("names", &Record::names)
        .PrefsKey("ids", &Record::ids)
        .PrefsKey("weights", &Record::weights)
        .PrefsKey("after", &Record::after);
  }
  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  engine::Vector3 where{0};
  Mode mode = Mode::Easy;
  engine::Color tint{0, 0, 0, 1};
  std::vector<std::string> names;
  std::vector<int32_t> ids;
  std::vector<float> weights;
  int32_t after = 0;
};

class ZarnPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Enums::Register<Mode>({{"Easy", Mode::Easy}, {"Hard", Mode::Hard}, {"Insane", Mode::Insane}});
  }
  vantor::test::TestWorld world;
};

TEST_F(ZarnPrefsTest, WritesEachTypeInItsStoredFormAndReadsItBack) {
  Record r;
  r.flag = true;
  r.count = 7;
  r.big = -5;
  r.where = {1.5f, 0, -2};
  r.mode = Mode::Hard;
  r.tint = {1, 0.5f, 0, 1};
  r.names = {"a", "b"};
  r.ids = {3, 4};
  r.weights = {0.25f, 1e-7f};
  ZarnPrefs::Serialize(r);
  EXPECT_EQ(Prefs::GetInt("flag"), 1);
  EXPECT_EQ(Prefs::GetInt("count"), 7);
  EXPECT_EQ(Prefs::GetString("big"), "-5");
  EXPECT_EQ(Prefs::GetString("where"), "1.5 0 -2");
  EXPECT_EQ(Prefs::GetString("mode"), "Hard");
  EXPECT_EQ(Prefs::GetString("tint"), "FF8000");
  EXPECT_EQ(Prefs::GetString("names"), "a|b");
  EXPECT_EQ(Prefs::GetString("ids"), "3 4");
  Record back;
  ZarnPrefs::Deserialize(back);
  EXPECT_TRUE(back.flag);
  EXPECT_EQ(back.count, 7);
  EXPECT_EQ(back.big, -5);
  EXPECT_EQ(back.where, r.where);
  EXPECT_EQ(back.mode, Mode::Hard);
  EXPECT_EQ(back.tint, (engine::Color{1, 128.0f / 255, 0, 1}));  // a saved colour reads back
  EXPECT_EQ(back.names, r.names);
  EXPECT_EQ(back.ids, r.ids);
  EXPECT_EQ(back.weights, r.weights);  // a tiny float is written out in full and survives
}

TEST_F(ZarnPrefsTest, AnEmptyStoreLeavesEveryFieldAsItWas) {
  Record r;
  r.names = {"keep"};
  r.weights = {};
  r.where = {1, 2, 3};
  ZarnPrefs::Deserialize(r);
  EXPECT_EQ(r.names, (std::vector<std::string>{"keep"}));
  EXPECT_TRUE(r.weights.empty());  // an empty list stays empty rather than becoming {0}
  EXPECT_EQ(r.where, engine::Vector3(1, 2, 3));
}

TEST_F(ZarnPrefsTest, DamagedAndForeignTexts) {
  struct Case {
    const char* key;
    const char* stored;
  };
  for (Case c : {Case{"big", "x1"}, Case{"ids", "1 q 3"}, Case{"weights", "2,5"}, Case{"where", "1 2"},
                 Case{"mode", "Unknown"}, Case{"names", ""}}) {
    Prefs::SetString(c.key, c.stored);
  }
  Prefs::SetInt("after", 9);
  Record r;
  r.big = 77;
  r.where = {4, 5, 6};
  r.mode = Mode::Insane;
  r.names = {"old"};
  ZarnPrefs::Deserialize(r);
  EXPECT_EQ(r.big, 0);                                   // a long that is not a number
  EXPECT_EQ(r.ids, (std::vector<int32_t>{1, 0, 3}));     // the letter becomes 0
  EXPECT_EQ(r.weights, (std::vector<float>{2.5f}));      // a decimal comma from another device
  EXPECT_EQ(r.where, engine::Vector3(4, 5, 6));          // too few parts: kept
  EXPECT_EQ(r.mode, Mode::Insane);                       // unknown name: unchanged
  EXPECT_TRUE(r.names.empty());                          // stored empty text: no items
  EXPECT_EQ(r.after, 9);                                 // and the fields after them are still read
}

struct Marked {
  static void Describe(engine::Fields<Marked>& f) {
    Zarnhold::Prefs::PrefsKeyAttribute("Marked.coins").Mark(f, &Marked::coins);
  }
  int32_t coins = 0;
  int32_t unmarked = 0;
};

TEST_F(ZarnPrefsTest, AnAttributeMarksAFieldUnderItsKey) {
  Marked m;
  m.coins = 12;
  m.unmarked = 5;
  ZarnPrefs::Serialize(m);
  EXPECT_EQ(Prefs::GetInt("Marked.coins"), 12);
  EXPECT_FALSE(Prefs::HasKey("unmarked"));
  Marked back;
  ZarnPrefs::Deserialize(back);
  EXPECT_EQ(back.coins, 12);
  EXPECT_EQ(back.unmarked, 0);
}

TEST_F(ZarnPrefsTest, TextHelpersOfVectorsAndNumbers) {
  EXPECT_EQ(ZarnPrefs::Vec2ToStr({0.5f, -3}), "0.5 -3");
  EXPECT_EQ(ZarnPrefs::Vec3ToStr({1.5f, 0, -2}), "1.5 0 -2");
  EXPECT_EQ(ZarnPrefs::QuatToStr(engine::Quaternion(1, 0, 0, 0)), "0 0 0 1");  // x y z w
  EXPECT_EQ(ZarnPrefs::StrToVec2("2,5 4"), engine::Vector2(2.5f, 4));
  EXPECT_EQ(ZarnPrefs::StrToVec3("1 2 3 extra"), engine::Vector3(1, 2, 3));
  EXPECT_EQ(ZarnPrefs::StrToVec3("1 2"), engine::Vector3(0));  // too few parts
  EXPECT_EQ(ZarnPrefs::StrToQuat("0 0 0 1"), engine::Quaternion(1, 0, 0, 0));
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"2,5", 2.5}, {" -1.25 ", -1.25}, {"1.5-", -1.5}, {"$3", 3},
               {"abc", 0},   {"", 0},          // what does not parse gives 0
               {"1E-07", 1e-7}};                 // an exponent is read, so that no stored value reads as 0
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ZarnPrefs::ParseFloat(c.text), static_cast<float>(c.value)) << c.text;
    EXPECT_DOUBLE_EQ(ZarnPrefs::ParseDouble(c.text), c.value) << c.text;
  }
}

}  // namespace
