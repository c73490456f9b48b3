// The pooled objects: the prewarm's hidden first frame, effects that return after their longest
// particle system (in game time) unless they loop, lifetimes counted from creation only, and the
// level's pool group that comes and goes with its scene.

#include <gtest/gtest.h>

#include "common/pool/effect_pool_object.h"
#include "common/pool/pool_data.h"
#include "common/pool/pool_object.h"
#include "common/pool/update_pool.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "pool_world.h"

namespace {

using engine::Vector3;
using vantor::test::PoolWorld;

// The constructor writes the templates into dir before a test body runs, so each test can build
// its PoolWorld on a folder that is already filled.
class PoolObjectsTest : public ::testing::Test {
 protected:
  PoolObjectsTest() { vantor::test::WritePoolContent(dir); }
  vantor::test::TempDir dir;
};

/// Notes, at the end of each frame (before the prewarm's own end-of-frame step), the scale and
/// the particle count of the active children of the pool container.
class ContainerWatch : public engine::Component {
 public:
  engine::Ref<engine::Transform> container;
  // Gets one entry per active child per frame, so its size counts the frames in which pooled
  // objects stood active in the container.
  std::vector<Vector3> scales;
  int particles = 0;

 protected:
  void OnEnable() override { StartRoutine(Watch()); }

 private:
  // Runs until the watcher stops. An unset container skips the frame and goes back to waiting, so
  // the loop never spins. Inactive children are the waiting objects and are left out, which leaves
  // just the objects in the middle of their prewarm.
  engine::Task<> Watch() {
    for (;;) {
      co_await engine::EndOfFrame();
      if (!container) continue;
      for (int i = 0; i < container->ChildCount(); ++i) {
        engine::Transform* child = container->GetChild(i);
        if (!child->Owner().IsActiveSelf()) continue;
        scales.push_back(child->LocalScale());
        for (auto& p : child->GetComponentsInChildren<engine::ParticleSystem>()) particles += p->ParticleCount();
      }
    }
  }
};

TEST_F(PoolObjectsTest, APrewarmedObjectIsHiddenForItsFirstFrameAndThenWaitsWithItsScale) {
  PoolWorld w(dir);
  engine::SceneObject& watcher = w.world.Make("Watch");
  // The watcher stays off until its container is set, so the routine that OnEnable starts has
  // something to look at from its first frame.
  watcher.SetActive(false);
  auto watch = watcher.AddComponent<ContainerWatch>();
  watch->container = w.pooler->PoolContainer();
  watcher.SetActive(true);
  w.world.Step();  // frames of game time from here on
  w.pooler->AddToPool("ScenePool", {{"sparks", PoolWorld::Reference("templates/pool/sparks"), 1}});
  w.world.Step(3);
  // Three frames were run, so a prewarm that kept the object active for longer would leave more
  // than one entry here.
  ASSERT_EQ(watch->scales.size(), 1u);  // one frame, and only that one
  EXPECT_EQ(watch->scales[0], Vector3(0));
  // The sparks template bursts five particles at time 0, so emission in the hidden frame would be
  // counted at once.
  EXPECT_EQ(watch->particles, 0);  // particles do not shrink: the hidden frame emits none
  EXPECT_EQ(w.Queued("templates/pool/sparks"), 1u);
  engine::SceneObject& waiting = w.pooler->PoolContainer()->GetChild(0)->Owner();
  EXPECT_FALSE(waiting.IsActiveSelf());
  // The zero scale must not outlive the prewarm, or the next user would get an invisible object.
  EXPECT_EQ(waiting.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(PoolObjectsTest, AnEffectReturnsAfterItsLongestParticleSystemInGameTime) {
  PoolWorld w(dir);
  engine::Ref<IPoolObject> fx =
      w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/sparks"), Vector3(0)));
  ASSERT_TRUE(fx);
  auto effect = fx->SceneObject()->GetComponent<EffectPoolObject>();
  // The root system lasts 0.5 and its Trail child 1.2, so the search has to include children and
  // keep the largest duration.
  EXPECT_FLOAT_EQ(effect->Duration(), 1.2f);
  EXPECT_TRUE(effect->AutoDestroy());
  // 1.1 seconds is short of 1.2; the next 0.15 brings the total to 1.25, just past it.
  w.world.StepSeconds(1.1);
  EXPECT_TRUE(fx->SceneObject()->IsActiveSelf());
  w.world.StepSeconds(0.15);
  EXPECT_FALSE(fx->SceneObject()->IsActiveSelf());
  EXPECT_EQ(w.Queued("templates/pool/sparks"), 1u);

  // Each activation counts again, and a paused game stops the count.
  fx = w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/sparks"), Vector3(0)));
  engine::Time::SetTimeScale(0);
  // Two seconds of frames would outlast the 1.2 if the count ran in real time.
  w.world.StepSeconds(2);
  EXPECT_TRUE(fx->SceneObject()->IsActiveSelf());
  engine::Time::SetTimeScale(1);
  w.world.StepSeconds(1.25);
  EXPECT_FALSE(fx->SceneObject()->IsActiveSelf());
}

TEST_F(PoolObjectsTest, EffectsThatLoopOrHaveNoParticlesStayOutUntilReset) {
  PoolWorld w(dir);
  engine::Ref<IPoolObject> smoke =
      w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/smoke"), Vector3(0)));
  // Opened after the smoke is spawned, so the warning found in it comes from the empty effect.
  engine::LogCapture log;
  engine::Ref<IPoolObject> empty =
      w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/empty_effect"), Vector3(0)));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no active particle system"));
  // Ten times the 0.3 duration of the smoke, which must not count because its system loops.
  w.world.StepSeconds(3);
  EXPECT_TRUE(smoke->SceneObject()->IsActiveSelf());
  EXPECT_TRUE(empty->SceneObject()->IsActiveSelf());
  smoke->OnObjectReset();
  EXPECT_EQ(w.Queued("templates/pool/smoke"), 1u);
}

TEST_F(PoolObjectsTest, ALifetimeCountsFromCreationOnly) {
  PoolWorld w(dir);
  engine::Ref<IPoolObject> timed =
      w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/timed"), Vector3(0)));
  // The template sets a lifeTime of 2: at 1.9 the object is still out, at 2.1 it has gone back to
  // the queue.
  w.world.StepSeconds(1.9);
  EXPECT_TRUE(timed->SceneObject()->IsActiveSelf());
  w.world.StepSeconds(0.2);
  EXPECT_FALSE(timed->SceneObject()->IsActiveSelf());
  EXPECT_EQ(w.Queued("templates/pool/timed"), 1u);
  // Reused, it waits for its user.
  engine::Ref<IPoolObject> again =
      w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/timed"), Vector3(0)));
  // The queue held one object, so the second spawn hands out that same one instead of creating
  // another.
  EXPECT_EQ(again.Get(), timed.Get());
  // Longer than the lifetime of 2, yet the object stays out, because reuse does not start the
  // count again.
  w.world.StepSeconds(3);
  EXPECT_TRUE(again->SceneObject()->IsActiveSelf());
}

TEST_F(PoolObjectsTest, AResetDuringThePrewarmGivesTheScaleBack) {
  PoolWorld w(dir);
  engine::Ref<IPoolObject> shell =
      w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/shell"), Vector3(0)));
  shell->OnPrewarmAndReset();
  EXPECT_EQ(shell->SceneObject()->GetTransform().LocalScale(), Vector3(0));
  shell->OnObjectReset();
  EXPECT_EQ(shell->SceneObject()->GetTransform().LocalScale(), Vector3(1));
  // Runs the frame end at which the prewarm would have finished, so a leftover step that touched
  // the scale would show.
  w.world.Step();
  EXPECT_EQ(shell->SceneObject()->GetTransform().LocalScale(), Vector3(1));
}

TEST_F(PoolObjectsTest, ALevelsPoolGroupAddsEveryListAndGoesWithItsScene) {
  PoolWorld w(dir);
  auto& content = w.world.Engine().GetContent();
  engine::SceneObject& level = w.world.Make("Level");
  // Kept inactive until poolData is filled, so the component starts with both lists in place.
  level.SetActive(false);
  auto group = level.AddComponent<UpdatePool>();
  group->poolData = {content.Asset<PoolData>("ShellsData"), content.Asset<PoolData>("EffectsData")};
  level.SetActive(true);
  w.world.Step();
  const PoolGroup* registered = w.Group("ScenePool");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->size(), 2u);
  // ShellsData asks for two shells and EffectsData for one sparks; both lists end up as items of
  // the one group.
  EXPECT_EQ(w.Queued("templates/pool/shell"), 2u);
  EXPECT_EQ(w.Queued("templates/pool/sparks"), 1u);
  // Destruction takes effect at the end of the frame, hence the step. The group is then looked up
  // again by name, since the earlier pointer led into the pooler's dictionary.
  engine::Destroy(&level);
  w.world.Step();
  EXPECT_EQ(w.Group("ScenePool"), nullptr);
}

// Builds a bare TestWorld, because PoolWorld would register the very AsyncPooler that has to be
// absent here.
TEST(UpdatePoolWithoutPool, MakesNoGroupAndSaysWhy) {
  vantor::test::TempDir dir;
  vantor::test::WritePoolContent(dir);
  vantor::test::TestWorld world(dir.Path());
  // The injector is set globally, so an empty container takes the place of whatever an earlier
  // test in the same process set.
  Zarnhold::Inject::ZarnInject::SetInjector(std::make_shared<Zarnhold::Inject::ZarnInjectContainer>());
  engine::LogCapture log;
  world.Make("Level").AddComponent<UpdatePool>();
  world.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "finds no AsyncPooler"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
