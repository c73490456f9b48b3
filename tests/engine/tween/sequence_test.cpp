// Sequences: callbacks and tweens at their times, appends after one another with delays taking
// time, nested sequences, loops (restart snaps back, yoyo swings, incremental goes on), the
// intro-then-loop pattern of the view animations and its kill with completion, building rules, and
// death with the target.

#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "support/test_world.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

constexpr float kTolerance = 1e-3f;

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Step(); }  // a run's first frame lasts no time
  void Seconds(double s) { world.StepSeconds(s); }
  engine::Tween ValueTo(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
  /// Frames since `from`, each 1/60 s.
  static int FramesSince(int64_t from) { return static_cast<int>(engine::Time::FrameCount() - from); }

  vantor::test::TestWorld world;
};

TEST_F(SequenceTest, InsertedCallbacksAndTweensRunAtTheirTimes) {
  auto& o = world.Make("medal");
  float alpha = 0;
  std::vector<std::pair<std::string, int>> log;
  const int64_t made = engine::Time::FrameCount();
  auto note = [&](const char* what) { return [&log, what, made] { log.emplace_back(what, FramesSince(made)); }; };
  engine::Sequence s = Tweens::Sequence();
  s.Append(ValueTo(alpha, 1, 1))
      .InsertCallback(0.5f, note("half"))
      .Insert(0.7f, Tweens::LocalMove(o.GetTransform(), {0, 1, 0}, 0.3f).SetRelative().SetEase(Ease::Linear))
      .InsertCallback(0, note("zero"))
      .AppendCallback(note("end"))
      .OnComplete(note("complete"));
  EXPECT_NEAR(s.Duration(), 1, 1e-6f);
  Seconds(0.85);
  EXPECT_NEAR(alpha, 0.85f, kTolerance);
  EXPECT_NEAR(o.GetTransform().LocalPosition().y, 0.5f, kTolerance);
  Seconds(0.15);
  EXPECT_EQ(o.GetTransform().LocalPosition().y, 1);
  using Entry = std::pair<std::string, int>;
  EXPECT_EQ(log, (std::vector<Entry>{{"zero", 1}, {"half", 30}, {"end", 60}, {"complete", 60}}));
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(SequenceTest, AppendsFollowOneAnotherAndDelaysTakeTimeOnTheTimeline) {
  float v = 0, w = 0;
  std::vector<std::string> log;
  engine::Sequence inner = Tweens::Sequence();
  inner.AppendCallback([&] { log.push_back("inner starts at " + std::to_string(v)); }).Append(ValueTo(w, 1, 0.5f));
  engine::Sequence s = Tweens::Sequence();
  s.Append(ValueTo(v, 1, 1)).AppendInterval(0.5f).Append(ValueTo(v, 3, 1).SetDelay(0.25f)).Append(inner);
  EXPECT_NEAR(s.Duration(), 3.25f, 1e-6f);
  Seconds(1.6);
  EXPECT_EQ(v, 1);
  v = 0.5f;  // the third tween has not started: it reads its start value when its delay ends, at 1.75
  Seconds(0.65);
  EXPECT_NEAR(v, 0.5f + 2.5f * 0.5f, kTolerance);
  Seconds(0.75);
  EXPECT_EQ(v, 3);
  EXPECT_NEAR(w, 0.5f, kTolerance);
  EXPECT_EQ(log, (std::vector<std::string>{"inner starts at 3.000000"}));
  Seconds(0.25);
  EXPECT_EQ(w, 1);
}

TEST_F(SequenceTest, RestartLoopsSnapBackAndIncrementalLoopsGoOn) {
  float v = 0;
  engine::Sequence restart = Tweens::Sequence();
  restart.Append(ValueTo(v, 1, 1)).Append(ValueTo(v, 2, 1)).SetLoops(2, LoopType::Restart);
  float u = 0;
  int steps = 0;
  engine::Sequence incremental = Tweens::Sequence();
  incremental.Append(ValueTo(u, 1, 1)).SetLoops(3, LoopType::Incremental).OnStepComplete([&] { ++steps; });
  Seconds(1.5);
  EXPECT_NEAR(v, 1.5f, kTolerance);
  Seconds(0.75);
  EXPECT_NEAR(v, 0.25f, kTolerance);  // the second loop starts over, the first tween on top
  EXPECT_NEAR(u, 2.25f, kTolerance);
  Seconds(1.75);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(u, 3);
  EXPECT_EQ(steps, 3);
}

// The loop animation of a view: an intro tween to one end, whose completion plays a paused yoyo
// sequence that swings between the ends; both under one id, so that a kill finds both.
struct SwingFixture {
  engine::Sequence loop, intro;
  void Build(engine::Transform& t, const std::string& id) {
    loop = Tweens::Sequence();
    loop.SetId(id).SetLoops(-1, LoopType::Yoyo);
    loop.Append(Tweens::LocalMove(t, {20, 100, 0}, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear));
    loop.Pause();
    intro = Tweens::Sequence();
    intro.SetId(id).Append(Tweens::LocalMove(t, {-20, 100, 0}, 0.5f).SetEase(Ease::Linear));
    intro.OnComplete([this] { loop.Play(); });
  }
};

TEST_F(SequenceTest, AnIntroThenAnEndlessYoyoLoopSwingsBetweenTheEnds) {
  auto& o = world.Make("view");
  engine::Transform& t = o.GetTransform();
  t.SetLocalPosition({0, 100, 0});
  SwingFixture swing;
  swing.Build(t, "7-Loop-Move");
  Seconds(0.5);
  EXPECT_NEAR(t.LocalPosition().x, -20, kTolerance);
  // Played from the intro's completion, inside the walk, the loop moves from the next frame on: a
  // leg of one second from -20 to 20, and back.
  const float expected[] = {0, 20, 0, -20, 0};
  for (float x : expected) {
    Seconds(0.5);
    EXPECT_NEAR(t.LocalPosition().x, x, kTolerance);
    EXPECT_EQ(t.LocalPosition().y, 100);
  }
  EXPECT_TRUE(swing.loop.IsPlaying());
  EXPECT_EQ(Tweens::Kill("7-Loop-Move"), 1);  // the intro is gone already
  EXPECT_EQ(Tweens::Count(), 0u);

  // Killed with completion while the intro runs: the intro's completion plays a loop that is being
  // killed in the same call, and nothing survives.
  SwingFixture again;
  again.Build(t, "7-Loop-Move");
  Seconds(0.25);
  EXPECT_EQ(Tweens::Kill("7-Loop-Move", true), 2);
  EXPECT_FALSE(again.loop.IsActive());
  EXPECT_FALSE(again.intro.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
  Seconds(0.5);
  EXPECT_NEAR(t.LocalPosition().x, -20, kTolerance);
}

TEST_F(SequenceTest, RefusesWhatItCannotPlay) {
  float v = 0, w = 0;
  engine::Tween played = ValueTo(v, 1, 1);
  world.Step();
  engine::Sequence s = Tweens::Sequence();
  engine::LogCapture capture;
  s.Append(played);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "already played"));
  s.Append(s);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "not inside itself"));
  engine::Tween nested = ValueTo(w, 1, 1);
  s.Append(nested);
  nested.Kill();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "call it on the sequence"));
  world.Step();
  s.AppendCallback([] {});
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "has started"));
  Seconds(1);
  EXPECT_EQ(v, 1);  // the refused tween played on by itself
  EXPECT_EQ(w, 1);  // and the nested one was not killed
}

TEST_F(SequenceTest, DiesWithTheTargetOfItsFirstTweenAndOutlivesTheOthers) {
  auto& a = world.Make("a");
  auto& b = world.Make("b");
  int calls = 0;
  engine::Sequence s = Tweens::Sequence();
  s.Append(Tweens::LocalMove(a.GetTransform(), {1, 0, 0}, 0.5f))
      .Append(Tweens::LocalMove(b.GetTransform(), {1, 0, 0}, 0.5f))
      .AppendCallback([&] { ++calls; });

  auto& holder = world.Make("holder");
  auto& c = world.Make("c");
  float v = 0;
  int done = 0;
  engine::Sequence t = Tweens::Sequence();
  t.SetTarget(&holder)
      .Append(Tweens::LocalMove(c.GetTransform(), {1, 0, 0}, 0.5f))
      .Append(ValueTo(v, 1, 0.5f))
      .AppendCallback([&] { ++done; });

  Seconds(0.25);
  engine::Destroy(&a);
  engine::Destroy(&c);
  Seconds(1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(b.GetTransform().LocalPosition().x, 0);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tweens::Count(), 0u);
}

}  // namespace
