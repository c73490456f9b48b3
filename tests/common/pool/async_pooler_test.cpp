// The gameplay pool: items made on first use in the group "default", reuse through the queues,
// prewarmed groups that register once their instances exist, placement at a position (a zero
// rotation keeps the last one) and on a target, returns and double returns, group removal, and
// the content errors it reports.

#include "common/pool/async_pooler.h"

#include <gtest/gtest.h>

#include "common/pool/pool_object.h"
#include "engine/base/log.h"
#include "engine/content/addressables.h"
#include "pool_world.h"

namespace {

using engine::Vector3;
using vantor::test::PoolWorld;

// Each test builds its own PoolWorld over this folder. The folder is a member and the world a
// local of the test body, so the folder outlives the world that reads from it.
class AsyncPoolerTest : public ::testing::Test {
 protected:
  AsyncPoolerTest() { vantor::test::WritePoolContent(dir); }
  vantor::test::TempDir dir;
};

// Compares by distance with a tolerance of 0.001, since positions that pass through parent
// transforms may carry rounding errors.
bool Near(const Vector3& a, const Vector3& b) { return engine::Distance(a, b) < 1e-3f; }

TEST_F(AsyncPoolerTest, AnAssetNoGroupHoldsGetsADefaultItemAndItsReturnedInstanceIsReused) {
  PoolWorld w(dir);
  auto shell = PoolWorld::Reference("templates/pool/shell");
  engine::Ref<IPoolObject> first = w.Await(w.pooler->SpawnAsync(shell, Vector3(1, 2, 3)));
  ASSERT_TRUE(first);
  const PoolGroup* fallback = w.Group(AsyncPooler::DEFAULT_POOL_GROUP_NAME);
  ASSERT_NE(fallback, nullptr);
  ASSERT_EQ(fallback->size(), 1u);
  // The asset's path is the key throughout: it names the item in the group, comes back as the
  // instance's ElementID and selects the queue that Queued counts.
  EXPECT_EQ(fallback->front().first, "templates/pool/shell");
  // An item made by a spawn has no entry from AddToPool behind it, so its name is empty and its
  // initial size is 0.
  EXPECT_EQ(fallback->front().second->name, "");
  EXPECT_EQ(fallback->front().second->initSize, 0);
  EXPECT_EQ(first->ElementID(), "templates/pool/shell");
  EXPECT_TRUE(Near(first->SceneObject()->GetTransform().Position(), {1, 2, 3}));
  EXPECT_EQ(first->SceneObject()->GetTransform().Parent(), w.pooler->PoolContainer().Get());

  // OnObjectReset is how an object goes back to the pool: it is switched off and put in its
  // asset's queue, but not destroyed.
  first->OnObjectReset();
  EXPECT_FALSE(first->SceneObject()->IsActiveSelf());
  EXPECT_EQ(w.Queued("templates/pool/shell"), 1u);

  engine::Ref<IPoolObject> again = w.Await(w.pooler->SpawnAsync(shell, Vector3(4, 5, 6)));
  EXPECT_EQ(again.Get(), first.Get());
  EXPECT_TRUE(again->SceneObject()->IsActiveSelf());
  EXPECT_TRUE(Near(again->SceneObject()->GetTransform().Position(), {4, 5, 6}));
  EXPECT_EQ(w.Queued("templates/pool/shell"), 0u);
  // Two spawns but one load: reuse takes the instance from the queue and does not load the asset a
  // second time.
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/pool/shell"), 1);
}

TEST_F(AsyncPoolerTest, APrewarmedGroupRegistersOnceItsInstancesExistAndTheyWaitInItsQueue) {
  PoolWorld w(dir);
  engine::LogCapture log;
  // AddToPool returns before the instances exist. The group appears in the dictionary only when
  // they are ready, here after one Step, so a caller cannot spawn by name straight away.
  w.pooler->AddToPool("ScenePool", {{"shell", PoolWorld::Reference("templates/pool/shell"), 2}});
  // Still prewarming: the name is unknown.
  w.pooler->Spawn("shell", Vector3(0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Reference shell not found in pool"));
  EXPECT_EQ(w.Group("ScenePool"), nullptr);

  w.world.Step();
  const PoolGroup* group = w.Group("ScenePool");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->size(), 1u);
  EXPECT_EQ(group->front().second->name, "shell");
  EXPECT_EQ(group->front().second->initSize, 2);
  EXPECT_EQ(w.Queued("templates/pool/shell"), 2u);
  for (const auto& object : group->front().second->objectsQueue) {
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_TRUE(Near(object->GetTransform().LocalScale(), {1, 1, 1}));
    // Without a main camera the prewarm places them 100 behind the origin.
    EXPECT_TRUE(Near(object->GetTransform().Position(), {0, 0, -100}));
  }
  // A string selects the spawn by entry name, where the other tests pass an asset reference. One
  // of the two prewarmed instances is taken, which leaves 1 in the queue.
  engine::Ref<IPoolObject> spawned = w.Await(w.pooler->SpawnAsync(std::string("shell"), Vector3(7, 0, 0)));
  ASSERT_TRUE(spawned);
  EXPECT_EQ(w.Queued("templates/pool/shell"), 1u);  // taken from the queue, no new instance
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AsyncPoolerTest, TwoEntriesForOneAssetGiveOneItemWithTheFirstNameAndSize) {
  PoolWorld w(dir);
  auto shell = PoolWorld::Reference("templates/pool/shell");
  // Doubles within one call are merged without an error. The second entry's name and size are
  // dropped, not added, so 1 instance waits and not 3 or 4.
  w.pooler->AddToPool("ScenePool", {{"first", shell, 1}, {"second", shell, 3}});
  w.world.Step();
  const PoolGroup* group = w.Group("ScenePool");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->size(), 1u);
  EXPECT_EQ(group->front().second->name, "first");
  EXPECT_EQ(w.Queued("templates/pool/shell"), 1u);
}

TEST_F(AsyncPoolerTest, AddingAnAssetTheGroupHoldsFailsAndStopsThatCall) {
  PoolWorld w(dir);
  engine::LogCapture log;
  // A size of 0 registers the item without making any instances, which is enough for the next call
  // to collide with it.
  w.pooler->AddToPool("ScenePool", {{"shell", PoolWorld::Reference("templates/pool/shell"), 0}});
  w.world.Step();
  // The collision is with an item from an earlier call, so it is an error, unlike a double within
  // one call. It comes first in the list and ends the call, so "sparks" is not added either and
  // the group still has 1 item.
  w.pooler->AddToPool("ScenePool", {{"again", PoolWorld::Reference("templates/pool/shell"), 0},
                                    {"sparks", PoolWorld::Reference("templates/pool/sparks"), 0}});
  w.world.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "already holds the asset `templates/pool/shell`"));
  EXPECT_EQ(w.Group("ScenePool")->size(), 1u);
}

TEST_F(AsyncPoolerTest, AZeroRotationKeepsAReusedObjectsLastRotation) {
  PoolWorld w(dir);
  auto shell = PoolWorld::Reference("templates/pool/shell");
  engine::Ref<IPoolObject> o = w.Await(w.pooler->SpawnAsync(shell, Vector3(0), Vector3(0, 90, 0)));
  EXPECT_NEAR(o->SceneObject()->GetTransform().EulerAnglesWorld().y, 90, 1e-3);
  o->OnObjectReset();
  // All zeros here means "no rotation given", not "turn to zero". The reused object therefore
  // still has the 90 degrees of its last use. A caller that wants an unturned object cannot get it
  // this way from a used one.
  o = w.Await(w.pooler->SpawnAsync(shell, Vector3(0), Vector3(0)));
  EXPECT_NEAR(o->SceneObject()->GetTransform().EulerAnglesWorld().y, 90, 1e-3);
  o->OnObjectReset();
  o = w.Await(w.pooler->SpawnAsync(shell, Vector3(0), engine::Euler(0, 0, 30)));
  EXPECT_NEAR(o->SceneObject()->GetTransform().EulerAnglesWorld().z, 30, 1e-3);
}

TEST_F(AsyncPoolerTest, ASpawnOnATargetHangsTheObjectThereAtTheOffsetWithNoLocalRotation) {
  PoolWorld w(dir);
  engine::SceneObject& target = w.world.Make("Target");
  target.GetTransform().SetPosition({10, 0, 0});
  // The target is turned so that the check of the local rotation means something: an object that
  // kept an unturned world rotation would show an angle of 45 degrees, not 0.
  target.GetTransform().SetRotation(engine::Euler(0, 45, 0));
  engine::Ref<IPoolObject> o = w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/shell"),
                                                            engine::Ref(target.GetTransform()), Vector3(0, 1, 0)));
  ASSERT_TRUE(o);
  engine::Transform& t = o->SceneObject()->GetTransform();
  EXPECT_EQ(t.Parent(), &target.GetTransform());
  // The offset is measured in the target's own space, so the object sits at (0, 1, 0) locally
  // while the target stands at x = 10.
  EXPECT_TRUE(Near(t.LocalPosition(), {0, 1, 0}));
  EXPECT_NEAR(engine::Angle(t.LocalRotation(), engine::IdentityRotation()), 0, 1e-3);
  // Back in the pool it hangs under the container again.
  o->OnObjectReset();
  EXPECT_EQ(t.Parent(), w.pooler->PoolContainer().Get());
}

TEST_F(AsyncPoolerTest, SpawnAllMakesEachInstanceAndGivesThemInStartOrder) {
  PoolWorld w(dir);
  // The coroutine takes this pointer as a parameter, and its frame holds a copy, so the vector
  // lives until the result has been written, whatever happens to the local variable.
  auto all = std::make_shared<std::vector<engine::Ref<IPoolObject>>>();
  auto run = [](AsyncPooler& p, std::shared_ptr<std::vector<engine::Ref<IPoolObject>>> out) -> engine::Task<> {
    *out = co_await p.SpawnAsyncAll(PoolWorld::Reference("templates/pool/shell"), Vector3(0), 3);
  };
  engine::StartTask(*w.pooler, run(*w.pooler, all));
  w.world.Step(2);
  ASSERT_EQ(all->size(), 3u);
  EXPECT_NE((*all)[0].Get(), (*all)[1].Get());
  EXPECT_NE((*all)[1].Get(), (*all)[2].Get());
  // Start order is instantiation order: the container's children in the same order.
  engine::Transform& container = *w.pooler->PoolContainer();
  // Child i of the container must belong to element i of the result. This also proves that all
  // three objects differ, which the two comparisons above do not do for the first and the last.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(&container.GetChild(i)->Owner(), (*all)[static_cast<size_t>(i)]->SceneObject().Get());
}

TEST_F(AsyncPoolerTest, ASecondReturnReleasesTheObjectAndItsDeadEntryCostsASpawnOnATarget) {
  PoolWorld w(dir);
  engine::LogCapture log;
  auto shell = PoolWorld::Reference("templates/pool/shell");
  engine::Ref<IPoolObject> o = w.Await(w.pooler->SpawnAsync(shell, Vector3(0)));
  // Taken before the returns, because the second one releases the object and it could not be
  // reached through `o` afterwards.
  engine::Ref<engine::SceneObject> object = o->SceneObject();
  o->OnObjectReset();
  o->OnObjectReset();  // already queued: released
  EXPECT_TRUE(object.IsDestroyedOrPending());
  // The load is given back at once, yet the queue still holds the entry for the destroyed object.
  // The next spawn has to deal with it.
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/pool/shell"), 0);
  // At a position the dead entry is passed over and a new instance made.
  engine::Ref<IPoolObject> atPosition = w.Await(w.pooler->SpawnAsync(shell, Vector3(0)));
  ASSERT_TRUE(atPosition);
  EXPECT_NE(atPosition->SceneObject().Get(), object.Get());
  // Two returns again leave one dead entry at the head of the queue. The earlier one was used up
  // by the spawn at a position, as the count of 0 further down confirms.
  atPosition->OnObjectReset();
  atPosition->OnObjectReset();
  w.world.Step();
  // On a target the dead entry at the head is reported and the spawn gives nothing; it is gone
  // from the queue, so the next spawn goes on.
  engine::SceneObject& target = w.world.Make("Target");
  // A spawn on a target does not try the next entry or make a new instance when the head is dead.
  // It removes the entry, warns and gives an empty result, so callers must check what they get.
  EXPECT_FALSE(w.Await(w.pooler->SpawnAsync(shell, engine::Ref(target.GetTransform()))));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Object from pull is null objectGuid = " + shell.AssetGUID()));
  EXPECT_EQ(w.Queued("templates/pool/shell"), 0u);
  EXPECT_TRUE(w.Await(w.pooler->SpawnAsync(shell, engine::Ref(target.GetTransform()))));
}

TEST_F(AsyncPoolerTest, RemovingAGroupResetsEverythingUnderTheContainerAndReleasesTheGroup) {
  PoolWorld w(dir);
  engine::LogCapture log;
  w.pooler->AddToPool("ScenePool", {{"shell", PoolWorld::Reference("templates/pool/shell"), 2}});
  w.world.Step();
  // This asset is in no named group, so it lands in the default group and is active under the
  // container, next to the two waiting shells.
  engine::Ref<IPoolObject> loose =
      w.Await(w.pooler->SpawnAsync(PoolWorld::Reference("templates/pool/timed"), Vector3(0)));
  // A plain object under the container, with no pool component. The sweep logs it and leaves it
  // active.
  engine::SceneObject& rock = w.world.Make("Rock", w.pooler->PoolContainer().Get());

  // A group that does not exist: every pooled object under the container is still reset.
  w.pooler->RemoveFromPool("Nothing");
  EXPECT_FALSE(loose->SceneObject()->IsActiveSelf());
  EXPECT_EQ(w.Queued("templates/pool/timed"), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cant find IPoolObject on Rock"));
  EXPECT_TRUE(rock.IsActiveSelf());
  w.world.Step();

  w.pooler->RemoveFromPool("ScenePool");
  EXPECT_EQ(w.Group("ScenePool"), nullptr);
  // The loads are counted after a Step, which gives the destruction of the group's instances a
  // frame to finish.
  w.world.Step();
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/pool/shell"), 0);
  EXPECT_NE(w.Group(AsyncPooler::DEFAULT_POOL_GROUP_NAME), nullptr);  // never removed
}

TEST_F(AsyncPoolerTest, AGroupRemovedWhilePrewarmingRegistersNothing) {
  PoolWorld w(dir);
  w.pooler->AddToPool("ScenePool", {{"shell", PoolWorld::Reference("templates/pool/shell"), 2}});
  // No Step has run since AddToPool, so the group is still prewarming and is not in the dictionary
  // yet. The removal must reach the pending work too, or the group would register later with
  // nobody left to remove it.
  w.pooler->RemoveFromPool("ScenePool");
  // Two frames, one more than a prewarm needs in the other tests, so a late registration would
  // show up here.
  w.world.Step(2);
  EXPECT_EQ(w.Group("ScenePool"), nullptr);
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/pool/shell"), 0);
  // The next scene's group of the same name starts afresh.
  w.pooler->AddToPool("ScenePool", {{"shell", PoolWorld::Reference("templates/pool/shell"), 1}});
  w.world.Step();
  EXPECT_EQ(w.Queued("templates/pool/shell"), 1u);
}

TEST_F(AsyncPoolerTest, TemplatesWithoutAPoolObjectAreReportedAndReleased) {
  PoolWorld w(dir);
  engine::LogCapture log;
  auto rock = PoolWorld::Reference("templates/pool/rock");
  // The asset loads, but its template has no pool component, so the result is empty. The instance
  // made for it must not stay behind, which the load count of 0 checks after a frame.
  EXPECT_FALSE(w.Await(w.pooler->SpawnAsync(rock, Vector3(0))));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find IPoolObject on spawned object"));
  w.world.Step();
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/pool/rock"), 0);

  // Prewarming one skips it and still registers the group with the others.
  log.Clear();
  // A bad template costs only its own entry. This differs from an asset the group already holds,
  // which ends the whole call.
  w.pooler->AddToPool("ScenePool", {{"rock", rock, 1}, {"shell", PoolWorld::Reference("templates/pool/shell"), 1}});
  w.world.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find IPoolObject on spawned object Rock"));
  ASSERT_NE(w.Group("ScenePool"), nullptr);
  EXPECT_EQ(w.Queued("templates/pool/shell"), 1u);

  // On a target the failure reaches the caller.
  log.Clear();
  engine::SceneObject& target = w.world.Make("Target");
  // Spawn hands back no result to test, so the log is where the failure shows. It is an Error
  // here, while the same template at a position gives a Warning.
  w.pooler->Spawn(rock, engine::Ref(target.GetTransform()));
  w.world.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find IPoolObject on spawned object"));
}

TEST_F(AsyncPoolerTest, AQueuedObjectThatLostItsPoolObjectIsLeftOutWhereItIs) {
  PoolWorld w(dir);
  auto shell = PoolWorld::Reference("templates/pool/shell");
  engine::SceneObject& target = w.world.Make("Target");
  // Both rounds share one pooler. The second starts clean only because the first leaves the queue
  // empty, so its spawn makes a new instance instead of meeting the spoilt one.
  for (bool onTarget : {false, true}) {
    SCOPED_TRACE(onTarget ? "on a target" : "at a position");
    engine::LogCapture log;
    engine::Ref<IPoolObject> o = w.Await(w.pooler->SpawnAsync(shell, Vector3(0)));
    engine::Ref<engine::SceneObject> object = o->SceneObject();
    o->OnObjectReset();
    ASSERT_EQ(w.Queued("templates/pool/shell"), 1u);
    // Only the component is destroyed. The scene object stays alive in the queue, so this is not
    // the dead-entry case: the entry is valid but can no longer be given out.
    engine::Destroy(object->GetComponent<PoolObject>().Get());
    w.world.Step();
    if (onTarget) {
      w.pooler->Spawn(shell, engine::Ref(target.GetTransform()));
      w.world.Step(2);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find IPoolObject on spawned object Shell"));
    } else {
      EXPECT_FALSE(w.Await(w.pooler->SpawnAsync(shell, Vector3(0))));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find IPoolObject on spawned object Shell"));
    }
    // The spawn took the entry out before it found the component missing. The object then belongs
    // to no queue, and the pool will not hand it out again.
    EXPECT_EQ(w.Queued("templates/pool/shell"), 0u) << "not put back";
    EXPECT_TRUE(object) << "not destroyed either";
    // Holds for the target round as well: the object is still under the container, not under the
    // target, so the failed spawn did not leave it hanging there.
    EXPECT_EQ(&object->GetTransform().Parent()->Owner(), &w.pooler->PoolContainer()->Owner());
  }
}

TEST_F(AsyncPoolerTest, AnEmptyReferenceSpawnsNothingAndSaysNothing) {
  PoolWorld w(dir);
  engine::LogCapture log;
  // An empty reference is turned away before anything is made. Unlike a template without a pool
  // component, it logs nothing, and not even the default group is created, so the caller learns of
  // it only from the empty result.
  EXPECT_FALSE(w.Await(w.pooler->SpawnAsync(engine::AssetReference{}, Vector3(0))));
  EXPECT_TRUE(log.Messages().empty());
  EXPECT_TRUE(w.pooler->PoolsDictionary().empty());
}

}  // namespace
