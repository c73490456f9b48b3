// Saved data assets and the player record survive a restart: a new engine over the same store.

#include <gtest/gtest.h>

#include "common/persistence/int_variable.h"
#include "common/persistence/persistence_fixture.h"
#include "common/persistence/savable_value.h"
#include "common/persistence/save_box.h"
#include "engine/base/nrbf.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/prefs.h"

namespace {

using engine::Prefs;
using Korvane::SaveBox;
using Korvane::SaveBoxLoader;

// Restart() is left to each test, so `world` is null until the test calls it. That lets a test put
// texts in the store in one run and read them in the next.
class SavedAssetsTest : public ::testing::Test, public vantor::test::PersistenceFixture {};

TEST_F(SavedAssetsTest, TheMoneyValueStartsAtItsInitialValueAndSavesEveryChange) {
  auto& w = Restart();
  auto money = w.Engine().GetContent().Asset<IntVariable>("Money");
  EXPECT_EQ(money->Value(), 100);
  EXPECT_FALSE(Prefs::HasKey("Money_value"));  // reading stores nothing
  int changes = 0;
  money->EventDataChanged.Add([&] { ++changes; });
  // One SetValue raises the event once, writes the number as plain text and flushes. The pending
  // count of 0 below therefore holds without a call to Flush.
  money->SetValue(150);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Prefs::GetString("Money_value"), "150");
  EXPECT_EQ(Prefs::Store().PendingChanges(), 0u);  // flushed

  // Restart destroys the previous world before it builds the next, so `w` and `money` must not be
  // used from here on. The asset has to be looked up again through the new engine.
  auto& again = Restart();
  EXPECT_EQ(again.Engine().GetContent().Asset<IntVariable>("Money")->Value(), 150);
}

TEST_F(SavedAssetsTest, TheRecordReadsDefaultsFromAnEmptyStoreAndStoresNothing) {
  Restart();
  SaveBox b = SaveBoxLoader::Load();
  EXPECT_TRUE(b.enableSounds && b.enableMusic && b.enableVibro);
  EXPECT_EQ(b.levelIndex, 0);
  // The two level numbers have different defaults, 0 for levelIndex and 1 for displayLevelIndex,
  // so a blanket zero would be wrong for a new player.
  EXPECT_EQ(b.displayLevelIndex, 1);
  EXPECT_EQ(b.stage, 1);
  EXPECT_EQ(b.coins, 0);
  EXPECT_FALSE(b.tutorialOverheat);
  EXPECT_FALSE(Prefs::HasKey("displayLevelIndex"));
}

TEST_F(SavedAssetsTest, LoadingIntoARecordChangesOnlyTheKeysThatExist) {
  Restart();
  // Of the two values checked, only this one has a key. It replaces the record's value with 7,
  // while coins has no key and keeps the 33 set by hand.
  Prefs::SetInt("displayLevelIndex", 7);
  SaveBox held;
  held.coins = 33;
  SaveBox b = SaveBoxLoader::Load(&held);
  EXPECT_EQ(b.displayLevelIndex, 7);
  EXPECT_EQ(b.coins, 33);
  // The record handed in is the one read into.
  EXPECT_EQ(held.displayLevelIndex, 7);
  EXPECT_EQ(held.coins, 33);
}

TEST_F(SavedAssetsTest, AWrittenRecordSurvivesARestart) {
  Restart();
  SaveBox b;
  b.enableVibro = false;
  b.levelIndex = 4;
  b.displayLevelIndex = 5;
  SaveBoxLoader::Write(b);
  // Flags are stored as the integers 0 and 1. The default of -1 tells a stored false from a key
  // that was not written at all.
  EXPECT_EQ(Prefs::GetInt("enableVibro", -1), 0);
  EXPECT_EQ(Prefs::GetInt("enableSounds", -1), 1);
  Restart();
  SaveBox back = SaveBoxLoader::Load();
  EXPECT_FALSE(back.enableVibro);
  EXPECT_EQ(back.levelIndex, 4);
  EXPECT_EQ(back.displayLevelIndex, 5);
}

TEST_F(SavedAssetsTest, ASavedSoundSettingWritesItsDefaultOnItsFirstRead) {
  Restart();
  Lumo::Audio::SavableValue<bool> sound("SoundManager.soundEnabled", true);
  EXPECT_TRUE(sound.Value());
  EXPECT_EQ(Prefs::GetString("SoundManager.soundEnabled"),
            "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=");
  int changed = 0;
  sound.OnChanged.Add([&] { ++changed; });
  sound.SetValue(false);
  sound.SetValue(false);
  // Setting an equal value still raises the event, hence 2 and not 1. It also moves the previous
  // value on: true after the first call, false after the second.
  EXPECT_EQ(changed, 2);
  EXPECT_FALSE(sound.PrevValue());

  Restart();
  Lumo::Audio::SavableValue<bool> again("SoundManager.soundEnabled", true);
  // The constructor's default of true loses to the stored false, which shows that the second
  // SetValue reached the store.
  EXPECT_FALSE(again.Value());
  EXPECT_THROW(Lumo::Audio::SavableValue<float>("", 1.0f), std::invalid_argument);
}

TEST_F(SavedAssetsTest, BadSavedSoundTextsFallBack) {
  Restart();
  // The key exists but holds no text, which is not the same as a missing key: the result is 0 and
  // not the default of 0.85.
  Prefs::SetString("SoundManager.musicVolume", "");
  Lumo::Audio::SavableValue<float> empty("SoundManager.musicVolume", 0.85f);
  EXPECT_EQ(empty.Value(), 0.0f);  // an empty stream holds the type's zero

  // Broken Base64, and a well-formed stream of another type.
  for (const std::string& stored : {std::string("***not base64***"), engine::Nrbf::WriteBase64(true)}) {
    Prefs::SetString("SoundManager.soundVolume", stored);
    engine::LogCapture capture;
    Lumo::Audio::SavableValue<float> volume("SoundManager.soundVolume", 1.0f);
    EXPECT_EQ(volume.Value(), 1.0f) << stored;
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u) << stored;
    float back = 0;
    // Reading the stored text as a float succeeds only if the bad text was replaced, so the next
    // run would not warn again.
    EXPECT_TRUE(engine::Nrbf::ReadBase64(Prefs::GetString("SoundManager.soundVolume"), back));  // rewritten
  }
}

}  // namespace

namespace {

TEST_F(SavedAssetsTest, TextInANumberKeyReadsAsTheDefaultWithAWarning) {
  Restart();
  engine::Prefs::SetString("levelIndex", "seven");
  engine::Prefs::SetString("Money_value", "lots");
  engine::Prefs::Flush();
  // The capture has to exist before Restart, because the new run may read the stored texts while
  // it activates its assets.
  engine::LogCapture capture;
  auto& w = Restart();
  SaveBox b = SaveBoxLoader::Load();
  EXPECT_EQ(b.levelIndex, 0);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "levelIndex"));
  EXPECT_EQ(w.Engine().GetContent().Asset<IntVariable>("Money")->Value(), 100);  // keeps its initial value
  EXPECT_EQ(engine::Prefs::GetString("Money_value"), "lots");                    // nothing is overwritten
}

}  // namespace
