// The analytics fan-out: straight through once ready, queued in order before, and what it logs.

#include "services/stats/stats_wrapper.h"

#include <gtest/gtest.h>

#include "common/log/a_debug.h"
#include "support/test_world.h"

namespace {

using Korvane::StatsWrapper;
using Korvane::TrackId;

/// Stands in for an outside analytics back-end: ready after a number of frames, records what it gets.
class RecordingAdapter : public Korvane::IAdapter, public Korvane::ITracker {
 public:
  // Register takes only the type, so a test has no object to set up and passes its wishes through
  // these statics. Both must be set before the adapter is first polled or sent an event, and
  // `received` must point to a live list for as long as events can arrive.
  static inline int framesUntilReady = 0;
  static inline std::vector<std::string>* received = nullptr;

  Korvane::AdapterId Id() const override { return Korvane::AdapterId::Metrics; }
  // Counts its own calls, which is why the counter is mutable. With framesUntilReady at 3 the
  // first three polls see 0, 1 and 2 and answer false; the fourth sees 3 and answers true, as do
  // later ones.
  bool IsReady() const override { return _polls++ >= framesUntilReady; }
  int64_t SessionId() const override { return 1; }
  std::string DeviceId() const override { return "test"; }
  void Initialize() override {}
  void Track(const Korvane::StatsEventId& id) override { received->push_back(id.name); }
  void Track(const Korvane::StatsEventId& id, const std::string& n, const std::string& v) override {
    received->push_back(id.name + " " + n + "=" + v);
  }
  // A list with one property makes the same line as the single-property form, such as
  // `LevelStarted level=4`.
  void Track(const Korvane::StatsEventId& id, const Korvane::StatsProperties& p) override {
    std::string line = id.name;
    for (auto& [n, v] : p) line += " " + n + "=" + v;
    received->push_back(line);
  }

 private:
  mutable int _polls = 0;
};

struct StatsFixture : ::testing::Test {
  vantor::test::TestWorld world;
  Verbosity saved = ADebug::Config().verbosity;
  void SetUp() override { ADebug::Config().verbosity = Verbosity::Verbose; }
  void TearDown() override { ADebug::Config().verbosity = saved; }
};

TEST_F(StatsFixture, ReadyWithoutAdaptersLogsAndDrops) {
  // With no adapter to wait for, the wrapper is ready as soon as it is added, before any frame is
  // stepped.
  world.Make("Stats").AddComponent<StatsWrapper>();
  ASSERT_TRUE(StatsWrapper::IsReady());
  engine::LogCapture capture(false);
  StatsWrapper::Track(TrackId::LevelStarted, "level", 7);
  StatsWrapper::Track(TrackId::GameStarted);
  StatsWrapper::Track(TrackId::LevelFailed, Korvane::StatsProperties{{"level", "2"}, {"days_in_game", "0"}});
  StatsWrapper::SetUserProperty("k", "v");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Sent <b>LevelStarted</b> (level=7)"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Sent <b>GameStarted</b>."));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Sent <b>LevelFailed</b> (level=2,days_in_game=0)"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "SetUserProperty: `k`=`v`"));
  EXPECT_EQ(StatsWrapper::PendingCount(), 0u);

  capture.Clear();
  ADebug::Config().verbosity = Verbosity::Normal;
  StatsWrapper::Track(TrackId::LevelCompleted, Korvane::StatsProperties{{"level", "3"}});
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "LevelCompleted"));
}

// Events can be queued through the static calls before any component exists, but frames alone do
// not drain the queue. The count of 2 shows that the LevelCompleted helper queues as Track does.
TEST_F(StatsFixture, WithoutTheComponentEventsStayQueued) {
  StatsWrapper::Track(TrackId::GameStarted);
  StatsWrapper::LevelCompleted(2, 1.5f);
  EXPECT_FALSE(StatsWrapper::IsReady());
  world.Step(10);
  EXPECT_EQ(StatsWrapper::PendingCount(), 2u);
}

TEST_F(StatsFixture, QueuedEventsReplayInOrderWhenTheAdaptersAreReady) {
  std::vector<std::string> received;
  RecordingAdapter::received = &received;
  RecordingAdapter::framesUntilReady = 3;
  // Registering comes before the component is made and gives an adapter at once, as GetAdapter
  // shows, though not yet a ready one.
  StatsWrapper::Register<RecordingAdapter>();
  EXPECT_NE(StatsWrapper::GetAdapter(Korvane::AdapterId::Metrics), nullptr);
  EXPECT_EQ(StatsWrapper::GetAdapter(Korvane::AdapterId::Revenue), nullptr);

  StatsWrapper::Track(TrackId::GameStarted);
  StatsWrapper::Track(TrackId::LevelStarted, "level", 4);
  StatsWrapper::Track(TrackId::LevelCompleted, Korvane::StatsProperties{{"level", "4"}, {"missiles_shot", "9"}});

  auto stats = world.Make("Stats").AddComponent<StatsWrapper>();
  int readyRaised = 0;
  // The three failed polls leave time to subscribe here, before the event is raised.
  stats->EventReady.Add([&] { ++readyRaised; });
  EXPECT_FALSE(StatsWrapper::IsReady());
  world.Step(5);
  ASSERT_TRUE(StatsWrapper::IsReady());
  EXPECT_EQ(readyRaised, 1);
  // The single property went through the property form when replayed.
  EXPECT_EQ(received, (std::vector<std::string>{"GameStarted", "LevelStarted level=4", "LevelCompleted level=4 missiles_shot=9"}));

  // Once ready, an event reaches the adapter within the call, with no frame stepped.
  StatsWrapper::LevelFailed(5);
  EXPECT_EQ(received.back(), "LevelFailed level=5");
  // The list is a local, so the static pointer must not outlive it.
  RecordingAdapter::received = nullptr;
}

TEST(StatsWrapperInTheGame, TheFirstLevelLoadReportsGameStarted) {
  // Made before the world, so that lines logged while the game boots are caught too.
  engine::LogCapture capture(false);
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  world.StepSeconds(1.0);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Sent GameStarted."));
  EXPECT_EQ(StatsWrapper::PendingCount(), 0u);
}

}  // namespace
