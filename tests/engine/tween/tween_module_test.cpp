// The tween module: tweens die with their targets, callbacks included; kills by id and by target,
// also from callbacks during the walk; a failing tween is logged and stopped; the module may join
// the engine in the middle of another module's frame step.

#include "engine/tween/tween_module.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/test_world.h"

namespace {

using engine::Ease;
using engine::Tweens;

class TweenModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Step(); }  // a run's first frame lasts no time
  void Seconds(double s) { world.StepSeconds(s); }

  vantor::test::TestWorld world;
};

// A component whose field a tween moves through a raw `this`: safe only because the tween dies
// with it.
struct Gauge : engine::Component {
  float level = 0;
  std::vector<std::string>* log = nullptr;
  engine::Tween Fill(float to) {
    return Tweens::To([this] { return level; }, [this](float v) { level = v; }, to, 1)
        .SetTarget(this)
        .OnUpdate([this] { log->push_back("update"); })
        .OnComplete([this] { log->push_back("complete"); })
        .OnKill([this] { log->push_back("kill"); });
  }
};

TEST_F(TweenModuleTest, ATweenDiesWithItsTargetCallbacksIncluded) {
  std::vector<std::string> log;
  auto& o = world.Make("dial");
  auto gauge = o.AddComponent<Gauge>();
  gauge->log = &log;
  engine::Tween fill = gauge->Fill(1);
  engine::Tween spin = Tweens::LocalRotate(o.GetTransform(), {0, 0, 90}, 1).OnComplete([&] { log.push_back("spun"); });
  auto& other = world.Make("other");
  engine::Tween bystander = Tweens::LocalMove(other.GetTransform(), {1, 0, 0}, 1);
  Seconds(0.25);
  ASSERT_FALSE(log.empty());
  engine::Destroy(&o);
  world.Step();  // destruction takes effect at the end of this frame: the tweens still ran in it
  log.clear();
  Seconds(1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(fill.IsActive());
  EXPECT_FALSE(spin.IsActive());
  fill.SetEase(Ease::InBack).Complete();  // a handle to the dead tween does nothing, and crashes nothing
  spin.Kill(true);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(other.GetTransform().LocalPosition().x, 1);
  EXPECT_FALSE(bystander.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenModuleTest, KillByIdWithCompletionSparesATweenTheCompletionStartsUnderTheSameId) {
  float a = 0, b = 0;
  engine::Tween second;
  engine::Tween first = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1).SetId("panel").OnComplete([&] {
    second = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 1).SetId("panel");
  });
  engine::Tween other = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 5.0f, 1).SetId("elsewhere");
  other.Pause();
  Seconds(0.25);
  EXPECT_EQ(Tweens::Kill("panel", true), 1);
  EXPECT_EQ(a, 1);  // jumped to its end
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tweens::Count(), 2u);
  other.Kill();
  Seconds(1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(Tweens::Kill("panel"), 0);
  EXPECT_EQ(Tweens::Kill(""), 0);  // no id matches no tween
}

TEST_F(TweenModuleTest, KillTargetWithAndWithoutCompleting) {
  auto& a = world.Make("a");
  auto& b = world.Make("b");
  std::vector<std::string> log;
  Tweens::LocalMove(a.GetTransform(), {4, 0, 0}, 1)
      .OnComplete([&] { log.push_back("a complete"); })
      .OnKill([&] { log.push_back("a kill"); });
  Tweens::Scale(a.GetTransform(), 2.0f, 1).OnKill([&] { log.push_back("a scale kill"); });
  Tweens::LocalMove(b.GetTransform(), {4, 0, 0}, 1)
      .OnComplete([&] { log.push_back("b complete"); })
      .OnKill([&] { log.push_back("b kill"); });
  Seconds(0.5);
  float aWas = a.GetTransform().LocalPosition().x;
  EXPECT_EQ(Tweens::KillTarget(&a.GetTransform()), 2);
  EXPECT_EQ(a.GetTransform().LocalPosition().x, aWas);  // left where it stood
  EXPECT_EQ(Tweens::KillTarget(&b.GetTransform(), true), 1);
  EXPECT_EQ(b.GetTransform().LocalPosition().x, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"a kill", "a scale kill", "b complete", "b kill"}));
  EXPECT_EQ(Tweens::KillTarget(nullptr), 0);
  EXPECT_EQ(Tweens::KillTarget(&a), 0);  // the object is not the transform that the tweens target
}

TEST_F(TweenModuleTest, CallbacksMayKillAndMakeTweensDuringTheWalk) {
  float a = 0, b = 0, c = 0;
  engine::Tween tb, tc;
  int updatesOfB = 0;
  bool once = false;
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1).OnUpdate([&] {
    if (once) return;
    once = true;
    tb.Kill();  // later in the list: it never moves again
    tc = Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1).SetEase(Ease::Linear);
  });
  tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1).OnUpdate([&] { ++updatesOfB; });
  world.Step();
  EXPECT_EQ(updatesOfB, 0);
  EXPECT_FALSE(tb.IsActive());
  EXPECT_EQ(c, 0);  // made during the walk: it moves from the next frame
  world.Step();
  EXPECT_NEAR(c, 1.0f / 60, 1e-4f);
  Seconds(1);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(TweenModuleTest, ACompletionThatKillsItselfOrRestartsItselfIsSafe) {
  float v = 0;
  int completions = 0;
  engine::Tween t;
  t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).OnComplete([&] {
    if (++completions < 3) t.Restart();  // plays again instead of dying
  });
  engine::Tween k;
  k = Tweens::To([&] { return v; }, [&](float) {}, 1.0f, 0.1f).OnComplete([&] { k.Kill(true); });
  Seconds(2);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(k.IsActive());
}

TEST_F(TweenModuleTest, AFailingTweenIsLoggedWithItsTargetAndStopped) {
  auto& o = world.Make("breaker");
  float v = 0;
  auto breaks = [](float) -> void { throw std::runtime_error("setter broke"); };
  engine::Tween bad = Tweens::To([&] { return v; }, breaks, 1.0f, 1).SetTarget(&o);
  float good = 0;
  Tweens::To([&] { return good; }, [&](float x) { good = x; }, 1.0f, 1);
  engine::LogCapture capture;
  Seconds(1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "setter broke"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "breaker"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(good, 1);
}

// A module that makes the run's first tween from inside its own frame step.
struct EarlyModule : engine::EngineModule {
  std::function<void()> atFrameStart;
  void BeginFrame() override {
    if (auto f = std::move(atFrameStart)) {
      atFrameStart = nullptr;
      f();
    }
  }
};

struct LateModule : engine::EngineModule {
  int frameStarts = 0;
  void BeginFrame() override { ++frameStarts; }
};

TEST(TweenModule, JoinsTheEngineEvenFromInsideAnotherModulesFrameStep) {
  vantor::test::TestWorld world;
  world.Step();
  // Two modules, so that the one added during the walk has to move the list.
  auto& early = world.Engine().AddModule<EarlyModule>();
  auto& late = world.Engine().AddModule<LateModule>();
  ASSERT_EQ(world.Engine().Module<engine::TweenModule>(), nullptr);
  float v = 0;
  early.atFrameStart = [&] {
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetEase(Ease::Linear);
  };
  world.Step();
  EXPECT_EQ(late.frameStarts, 1);
  ASSERT_NE(world.Engine().Module<engine::TweenModule>(), nullptr);
  EXPECT_NEAR(v, 1.0f / 60, 1e-4f);
  world.StepSeconds(1);
  EXPECT_EQ(v, 1);
}

TEST(TweenModule, HandlesOutliveTheEngine) {
  engine::Tween kept;
  {
    vantor::test::TestWorld world;
    world.Step();
    float v = 0;
    kept = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetLoops(-1);
    world.Step();
    EXPECT_TRUE(kept.IsActive());
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Kill(true);
  EXPECT_EQ(Tweens::Count(), 0u);
}

}  // namespace
