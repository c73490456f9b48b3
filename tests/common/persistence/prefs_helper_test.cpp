// Check-guarded values: the check text, resets when a check fails, the reads that must not write,
// and the persistent timers.

#include "common/persistence/prefs_helper.h"

#include <gtest/gtest.h>

#include "common/persistence/persistence_fixture.h"
#include "common/persistence/saveable_timer.h"
#include "common/util/static_functions.h"
#include "engine/base/json_record.h"
#include "engine/scene/time.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/prefs.h"

namespace {

using engine::Prefs;

class PrefsHelperTest : public ::testing::Test, public vantor::test::PersistenceFixture {
 protected:
  void SetUp() override { Restart(); }
  /// Stores, as an earlier run left it, a timer "chest" started `secondsAgo` before now; gives now.
  static int64_t StoreTimer(float duration, bool looped, double secondsAgo) {
    SaveableTimer::Timer t;
    t.name = "chest";
    t.duration = duration;
    t.isLooped = looped;
    const int64_t now = engine::Time::LocalNowTicks();
    t.startTime = now - static_cast<int64_t>(secondsAgo * engine::kTicksPerSecond);
    SaveableTimer::ActiveTimers list;
    list.timers.push_back(t);
    PrefsHelper::Save("timers", engine::JsonRecord::Write(list));
    return now;
  }
};

TEST_F(PrefsHelperTest, TheCheckValueOfAKnownValue) {
  PrefsHelper::Set("lives", 7);
  EXPECT_EQ(Prefs::GetInt("lives"), 7);
  EXPECT_EQ(Prefs::GetString("lives_hs"), "DD-27-01-8C-E9-FC-31-77-D3-4C-5B-B9-A9-BE-DE-5F");
  EXPECT_EQ(PrefsHelper::GetInt("lives"), 7);

  engine::DateTime day;
  ASSERT_TRUE(engine::DateTime::FromCalendar(2026, 3, 7, 14, 5, 9, 0, engine::DateTimeKind::Utc, day));
  PrefsHelper::Set("days_in_game", day);
  EXPECT_EQ(Prefs::GetString("days_in_game_hs"), "18-F8-8D-B3-57-5F-CF-06-F8-21-8E-4D-38-5C-39-61");
  EXPECT_EQ(Prefs::GetString("days_in_game"), std::to_string(day.ToBinary()));
  EXPECT_EQ(PrefsHelper::GetDateTime("days_in_game", engine::DateTime{}), day);
  EXPECT_GT(Prefs::Store().PendingChanges(), 0u);  // Set does not flush
}

TEST_F(PrefsHelperTest, AWrongCheckValueResetsTheStoredValue) {
  PrefsHelper::Set("lives", 7);
  Prefs::SetInt("lives", 9999);  // edited outside the game
  EXPECT_EQ(PrefsHelper::GetInt("lives"), 0);
  EXPECT_EQ(Prefs::GetInt("lives", -1), 0);
  EXPECT_EQ(PrefsHelper::GetInt("lives"), 0);  // the reset value has a matching check now

  PrefsHelper::Set("name", std::string_view("ace"));
  Prefs::SetString("name_hs", "forged");
  EXPECT_EQ(PrefsHelper::GetString("name", "x"), "");

  PrefsHelper::Set("speed", 1.5f);
  Prefs::SetFloat("speed", 9.5f);
  EXPECT_EQ(PrefsHelper::GetFloat("speed", 3.0f), 3.0f);

  PrefsHelper::Set("sound", true);
  EXPECT_TRUE(PrefsHelper::GetBool("sound"));
  Prefs::DeleteKey("sound_hs");
  EXPECT_FALSE(PrefsHelper::GetBool("sound", true));
}

TEST_F(PrefsHelperTest, ReadingAMissingKeyWritesNothing) {
  EXPECT_EQ(PrefsHelper::GetString("timers", "fallback"), "fallback");
  EXPECT_FALSE(Prefs::HasKey("timers"));
  EXPECT_FALSE(Prefs::HasKey("timers_hs"));
}

TEST_F(PrefsHelperTest, ANullTextIsNoValue) {
  engine::LogCapture log;
  PrefsHelper::Set("note", static_cast<const char*>(nullptr));
  EXPECT_FALSE(Prefs::HasKey("note"));
  EXPECT_FALSE(Prefs::HasKey("note_hs"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown type of prefName note"));
  // A save writes no value either, but always its check value (of the empty text), and flushes.
  PrefsHelper::Save("note", static_cast<const char*>(nullptr));
  EXPECT_FALSE(Prefs::HasKey("note"));
  EXPECT_EQ(Prefs::GetString("note_hs"), StaticFunctions::md5(PrefsHelper::HASH_CODE()));
  EXPECT_EQ(Prefs::Store().PendingChanges(), 0u);
}

TEST_F(PrefsHelperTest, AnUnreadableDateGivesTheDefault) {
  engine::DateTime fallback = engine::DateTime::Utc(42);
  Prefs::SetString("days_in_game", "not a number");
  engine::LogCapture capture;
  EXPECT_EQ(PrefsHelper::GetDateTime("days_in_game", fallback), fallback);
  Prefs::SetString("days_in_game", "9223372036854775807");
  EXPECT_EQ(PrefsHelper::GetDateTime("days_in_game", fallback), fallback);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(PrefsHelperTest, ALoopedTimerCatchesUpOnePeriodAtATime) {
  // A looped 10 s timer started 35 s before the first frame fires three times, then has 5 s left.
  StoreTimer(10, true, 35);

  auto timer = world->Make("timers").AddComponent<SaveableTimer>();
  int fired = 0;
  SaveableTimer::OnComplete().Add([&](const std::string& name) { fired += name == "chest"; });
  world->Step();
  EXPECT_EQ(fired, 3);
  EXPECT_NEAR(SaveableTimer::GetTimeRemaining("chest"), 5.0, 0.1);
}

TEST_F(PrefsHelperTest, AFastTimerAfterADayAwayCatchesUpAtMostACapAndKeepsItsPlace) {
  struct Case {
    const char* name;
    float duration;
    bool looped;
    double awaySeconds;
    int64_t fires;
    double into;  ///< seconds already run of the current period afterwards; negative: stopped
    int64_t firesNextFrame;
  };
  constexpr int64_t cap = SaveableTimer::kMaxCompletionsPerFrame;
  constexpr float ms = 1.0f / 1024;  // about a millisecond, exact in binary
  const Case cases[] = {
      // 88 million periods passed, and half of the current one.
      {"a 1 ms loop", ms, true, 86400.0 + ms / 2.0, cap, ms / 2.0, 17},
      // Far more periods than 64 bits hold; each frame has that many again.
      {"a 1e-30 s loop", 1e-30f, true, 86400, cap, 0, cap},
      {"a 1 ms one-shot", ms, false, 86400, cap, -1, 0},
      {"a 10 s loop, 35 s late", 10, true, 35, 3, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    const int64_t now = StoreTimer(c.duration, c.looped, c.awaySeconds);

    auto timer = world->Make("timers").AddComponent<SaveableTimer>();
    int64_t fired = 0;
    SaveableTimer::OnComplete().Add([&](const std::string&) { ++fired; });
    world->Step();  // its update runs at `now`; the clock moves on one frame after it
    EXPECT_EQ(fired, c.fires);
    if (c.into < 0) {
      EXPECT_FALSE(SaveableTimer::IsActiveTimer("chest"));
      continue;
    }
    ASSERT_EQ(timer->Timers().size(), 1u);
    EXPECT_NEAR(static_cast<double>(now - timer->Timers().front().startTime) / engine::kTicksPerSecond, c.into, 1e-6);
    fired = 0;
    world->Step();
    EXPECT_EQ(fired, c.firesNextFrame);
  }
}

TEST_F(PrefsHelperTest, AOneShotTimerStopsAndIsCleanedUpInOnePass) {
  auto timer = world->Make("timers").AddComponent<SaveableTimer>();
  SaveableTimer::StartTimer("once", 0.5f, false);
  int fired = 0;
  SaveableTimer::OnComplete().Add([&](const std::string&) { ++fired; });
  world->StepSeconds(1.0);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(SaveableTimer::IsActiveTimer("once"));
  SaveableTimer::StartTimer("later", 100, true);
  SaveableTimer::StopTimer("later");
  EXPECT_TRUE(SaveableTimer::IsActiveTimer("later"));  // until the next pass has ended
  world->Step();
  EXPECT_FALSE(SaveableTimer::IsActiveTimer("later"));
}

TEST_F(PrefsHelperTest, ARestartedTimerReportsItsNewRunAndTheStoppedOneNeverFires) {
  // An overdue timer, restarted under its name before the frame that would have fired it.
  StoreTimer(10, false, 15);
  auto timer = world->Make("timers").AddComponent<SaveableTimer>();
  int fired = 0;
  SaveableTimer::OnComplete().Add([&](const std::string&) { ++fired; });

  SaveableTimer::StartTimer("chest", 60, false);
  EXPECT_NEAR(SaveableTimer::GetTimeRemaining("chest"), 60, 0.1);
  world->Step();
  // The stopped run neither fired nor stopped the new one; the clean-up took it away.
  EXPECT_EQ(fired, 0);
  ASSERT_EQ(timer->Timers().size(), 1u);
  EXPECT_TRUE(timer->Timers().front().isActive);
  EXPECT_NEAR(SaveableTimer::GetTimeRemaining("chest"), 60, 0.1);
}

}  // namespace
