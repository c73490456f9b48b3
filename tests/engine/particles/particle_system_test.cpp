// Particle systems play, stop and clear with their children, emit by rate and bursts over their
// duration, loop or end, and run on scaled game time.

#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

// Each test builds its systems through Make, sets the public fields, then steps the shared
// TestWorld and reads particle counts and play states. Make hands out a system that emits nothing
// and whose particles live one second, so the counts come only from what a test adds. Emitting,
// playing and being alive are checked as separate states, since a system can have ended its
// emission while its particles still fly. The last test needs no stepping: it asks for colour and
// size at a given share of a particle's life.
class ParticleTest : public ::testing::Test {
 protected:
  engine::ParticleSystem& Make(const std::string& name, engine::Transform* parent = nullptr, bool play = false) {
    engine::SceneObject& o = world.Make(name, parent);
    // The fields are written while the object is inactive, so playOnAwake already has its value
    // when SetActive(true) wakes the system.
    o.SetActive(false);
    auto ps = o.AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = play;
    ps->rateOverTime = 0;
    ps->startLifetime = {1, 1};
    o.SetActive(true);
    return *ps;
  }
  vantor::test::TestWorld world;
};

TEST_F(ParticleTest, ANonLoopingSystemEmitsOverItsDurationAndStopsWhenItsLastParticleDies) {
  engine::ParticleSystem& ps = Make("Sparks");
  ps.looping = false;
  ps.duration = 0.5f;
  ps.rateOverTime = 60;
  ps.bursts = {{0, 10}, {0.25f, 5}, {0.9f, 100}};  // the last lies past the duration: never
  EXPECT_FALSE(ps.IsPlaying());
  ps.Play();
  EXPECT_TRUE(ps.IsPlaying());
  // Just past the duration of 0.5: emission has ended, but the particles live one second, so the
  // system still counts as playing.
  world.StepSeconds(0.55);
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_TRUE(ps.IsPlaying());
  // The rate gives 60 * 0.5 = 30 on top of the bursts of 10 and 5; the tolerance allows for frames
  // that straddle the end.
  EXPECT_NEAR(ps.ParticleCount(), 10 + 5 + 30, 2);
  world.StepSeconds(1.1);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, ALoopingSystemRepeatsItsBurstsEachCycle) {
  engine::ParticleSystem& ps = Make("Smoke");
  ps.duration = 1;
  // A lifetime longer than the test means no particle dies, so the count is the total emitted.
  ps.startLifetime = {10, 10};
  ps.bursts = {{0, 4}};
  ps.Play();
  // Cycles start at 0, 1 and 2 seconds: three bursts of 4 make 12.
  world.StepSeconds(2.55);
  EXPECT_EQ(ps.ParticleCount(), 12);
  EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(ParticleTest, StopAndClearReachTheChildrenUnlessToldOtherwise) {
  engine::ParticleSystem& parent = Make("Explosion");
  engine::ParticleSystem& fire = Make("Fire", &parent.GetTransform());
  engine::ParticleSystem& smoke = Make("Smoke", &parent.GetTransform());
  for (engine::ParticleSystem* p : {&parent, &fire, &smoke}) {
    p->rateOverTime = 30;
    p->startLifetime = {5, 5};
  }
  parent.Play();
  EXPECT_TRUE(fire.IsPlaying() && smoke.IsPlaying());
  world.StepSeconds(0.5);
  parent.Stop();  // stops emitting; what flies on lives out its life
  EXPECT_FALSE(parent.IsPlaying() || fire.IsPlaying() || smoke.IsPlaying());
  int left = smoke.ParticleCount();
  EXPECT_GT(left, 0);
  EXPECT_TRUE(parent.IsAlive());
  world.StepSeconds(0.5);
  // Nothing new is emitted and the five second lifetime is far from over, so the count must not
  // move.
  EXPECT_EQ(smoke.ParticleCount(), left);

  // Only the child is restarted, to show that Stop with false as its first argument leaves it
  // playing.
  fire.Play();
  parent.Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(parent.ParticleCount(), 0);
  EXPECT_TRUE(fire.IsPlaying());
  parent.Clear();
  EXPECT_EQ(smoke.ParticleCount(), 0);
  EXPECT_EQ(fire.ParticleCount(), 0);
}

TEST_F(ParticleTest, EmissionSwitchPlayOnAwakeAndPauseOfTime) {
  engine::ParticleSystem& quiet = Make("Quiet");
  quiet.rateOverTime = 100;
  quiet.emissionEnabled = false;
  quiet.Play();
  world.StepSeconds(0.5);
  EXPECT_EQ(quiet.ParticleCount(), 0);
  EXPECT_TRUE(quiet.IsPlaying());

  engine::ParticleSystem& awake = Make("Awake", nullptr, true);
  EXPECT_TRUE(awake.IsPlaying());
  awake.rateOverTime = 20;
  engine::Time::SetTimeScale(0);
  world.StepSeconds(1);
  EXPECT_EQ(awake.ParticleCount(), 0) << "particles stand still with the game's time";
  engine::Time::SetTimeScale(1);
  world.StepSeconds(1);
  EXPECT_NEAR(awake.ParticleCount(), 20, 1);

  awake.Owner().SetActive(false);  // switched off, its particles vanish with it
  EXPECT_EQ(awake.ParticleCount(), 0);
  awake.Owner().SetActive(true);
  EXPECT_TRUE(awake.IsPlaying());
}

TEST_F(ParticleTest, ParticlesFadeInAndFollowTheirColourOverLifetime) {
  engine::ParticleSystem& ps = Make("Puff");
  ps.fadeIn = 0.2f;
  ps.colorOverLifetime.SetKeys({{0, engine::Color(1, 0.5f, 0)}, {1, engine::Color(0.2f, 0.2f, 0.2f)}},
                               {{0, 1}, {1, 0}});
  // At 0.1 the alpha keys give 0.9, and the fade in is half done (0.1 of 0.2), so the two multiply
  // to 0.45.
  EXPECT_NEAR(ps.ColorAt(0.1f).a, 0.9f * 0.5f, 1e-4f);
  EXPECT_NEAR(ps.ColorAt(0.5f).g, 0.35f, 1e-4f);
  EXPECT_NEAR(ps.ColorAt(1).a, 0, 1e-6f);
  ps.sizeStart = 0.5f;
  ps.sizeEnd = 2;
  EXPECT_FLOAT_EQ(ps.SizeAt(0.5f), 1.25f);
}

}  // namespace
