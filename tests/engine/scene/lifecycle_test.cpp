// The component lifecycle, checked by recording it: who is created before whom, what a component
// that disables itself sees, when destruction takes effect, and how Refs follow it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

namespace {

// Recorder's callbacks append "label.event" here, and the tests compare whole lists, so a missing,
// extra or reordered call fails. The list outlives a test, so SetUp empties it, and tests clear it
// again to drop events from their own preparation.
std::vector<std::string> g_log;

class Recorder : public engine::Component {
 public:
  // Makes both fields settable by these keys in a scene file, which is how the creation order test
  // names its components.
  static void Describe(engine::Fields<Recorder>& f) { f.Edit("label", &Recorder::label).Edit("disableInCreate", &Recorder::disableInCreate); }
  std::string label = "r";
  bool disableInCreate = false;

  void OnCreate() override {
    // Logged before the component disables itself, so the creation shows up in either case.
    g_log.push_back(label + ".create");
    if (disableInCreate) SetEnabled(false);
  }
  void OnEnable() override { g_log.push_back(label + ".enable"); }
  void Start() override { g_log.push_back(label + ".start"); }
  void Update() override { g_log.push_back(label + ".update"); }
  void OnDisable() override { g_log.push_back(label + ".disable"); }
  void OnDestroy() override { g_log.push_back(label + ".destroy"); }
};

// Adds no behaviour. It is a class of its own so that a creation order can be given to it and not
// to Recorder.
class EarlyRecorder : public Recorder {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    engine::Types::Register<Recorder>();
    // Naming Recorder as the base lets scene files set `label` on an EarlyRecorder too. The order
    // of -1000 puts its creation ahead of plain Recorders.
    engine::Types::Register<EarlyRecorder, Recorder>().CreationOrder(-1000);
  }
};

TEST_F(LifecycleTest, CreationOrderAcrossClassesThenHierarchyOrder) {
  vantor::test::TempDir dir;
  dir.Write("scenes/Order.yaml", R"(
objects:
  - name: A
    components:
      - {type: Recorder, label: a}
    children:
      - name: B
        components:
          - {type: EarlyRecorder, label: b}
  - name: C
    components:
      - {type: EarlyRecorder, label: c}
      - {type: Recorder, label: d}
)");
  // The test's own types live in the global namespace.
  vantor::test::TestWorld world(dir.Path());
  ASSERT_TRUE(world.Engine().GetContent().Ok());
  world.Engine().Scenes().LoadScene("Order");
  // By hierarchy alone the order would be a, b, c, d. The EarlyRecorders b and c move to the front
  // and keep their hierarchy order, then a and d follow. Each one is enabled right after its own
  // creation, not after all creations.
  EXPECT_EQ(g_log, (std::vector<std::string>{"b.create", "b.enable", "c.create", "c.enable", "a.create", "a.enable",
                                             "d.create", "d.enable"}));
  g_log.clear();
  // One frame runs every pending start before the first update.
  world.Step();
  // Updates follow the order in which the components were enabled.
  EXPECT_EQ(g_log, (std::vector<std::string>{"b.start", "c.start", "a.start", "d.start", "b.update", "c.update",
                                             "a.update", "d.update"}));
}

TEST_F(LifecycleTest, OneThatDisablesItselfInCreateIsNeverEnabled) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  // Deactivated before the component is added, so OnCreate has not yet run when disableInCreate is
  // set below.
  o.SetActive(false);
  auto r = o.AddComponent<Recorder>();
  r->disableInCreate = true;
  EXPECT_TRUE(g_log.empty());  // an inactive object's components wait for activation
  o.SetActive(true);
  world.Step(2);
  // Two frames later there is still no enable, start, update or disable.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.create"}));
}

TEST_F(LifecycleTest, InstantiatingAnActiveTemplateCreatesAndEnablesInsideTheCall) {
  vantor::test::TestWorld world;
  auto& original = world.Make("tmpl");
  original.AddComponent<Recorder>()->label = "t";
  // Drops what the original logged when it was added, leaving only the copy's events.
  g_log.clear();
  engine::SceneObject& copy = world.Engine().Instantiate(original);
  // No frame runs in between, so both events come from the call itself. The label "t" in them
  // shows that fields are copied before OnCreate runs.
  EXPECT_EQ(g_log, (std::vector<std::string>{"t.create", "t.enable"}));
  EXPECT_EQ(copy.Name(), "tmpl(Clone)");
  EXPECT_EQ(copy.GetComponent<Recorder>()->label, "t");
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrame) {
  vantor::test::TestWorld world;
  auto& parent = world.Make("parent");
  auto& child = world.Make("child", &parent.GetTransform());
  auto r = child.AddComponent<Recorder>();
  engine::Ref<engine::SceneObject> ref(&parent);
  world.Step();
  g_log.clear();

  // Only the parent is destroyed; the recorder sits on the child and must go with it.
  engine::Destroy(&parent);
  EXPECT_TRUE(ref);                    // still there within the frame
  EXPECT_TRUE(ref->IsPendingDestroy());
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(r);
  // The doomed component still gets its update in this frame, then is disabled and destroyed at
  // the end of it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.update", "r.disable", "r.destroy"}));
  // Reading through a dead Ref throws instead of touching freed memory.
  EXPECT_THROW((void)r->label, engine::DeadReference);
}

TEST_F(LifecycleTest, ChildListsSkipObjectsPendingDestruction) {
  vantor::test::TestWorld world;
  auto& parent = world.Make("parent");
  auto& a = world.Make("a", &parent.GetTransform());
  world.Make("b", &parent.GetTransform());
  engine::Destroy(&a);
  // No frame has run since Destroy, so the object still exists, yet count and index leave it out
  // at once: b moves from index 1 to 0.
  EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
  EXPECT_EQ(parent.GetTransform().GetChild(0)->Owner().Name(), "b");
}

TEST_F(LifecycleTest, DeactivatingDisablesAndReactivatingEnablesWithoutASecondCreate) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  o.AddComponent<Recorder>();
  world.Step();
  g_log.clear();
  o.SetActive(false);
  // A frame while inactive must log no update.
  world.Step();
  o.SetActive(true);
  // No frame follows the reactivation, so the enable comes from SetActive itself.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.disable", "r.enable"}));
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedWithThePathAndTheFrameGoesOn) {
  struct Thrower : engine::Component {
    engine::Ref<engine::SceneObject> gone;
    // Throws DeadReference once the target is freed, which makes this the failing callback.
    void Update() override { gone->SetActive(false); }
  };
  engine::Types::Register<Thrower>();
  vantor::test::TestWorld world;
  auto& target = world.Make("target");
  auto& root = world.Make("root");
  auto& o = world.Make("thrower", &root.GetTransform());
  o.AddComponent<Thrower>()->gone = engine::Ref<engine::SceneObject>(&target);
  o.AddComponent<Recorder>();
  engine::Destroy(&target);
  // The target is still alive during this frame's update and is freed at its end, so the first
  // throw comes in the next frame. That is why the capture and the cleared log start only after
  // this step.
  world.Step();
  engine::LogCapture capture;
  g_log.clear();
  world.Step();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "root/thrower"));
  // The recorder on the same object still gets its update after its neighbour has thrown.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.update"}));
}

TEST_F(LifecycleTest, AComponentMadeAndDestroyedInOneFrameNeverStarts) {
  // Made during an update, so its start waits for the next frame; destroyed in the same update,
  // so it is freed at the end of this one.
  struct Spawner : engine::Component {
    // Limits the spawning to one object, so the counts below do not grow with the number of
    // frames.
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      engine::SceneObject& brief = engine::Engine::Current().CreateObject("brief");
      brief.AddComponent<Recorder>()->label = "brief";
      engine::Destroy(&brief);
    }
  };
  engine::Types::Register<Spawner>();
  vantor::test::TestWorld world;
  world.Make("spawner").AddComponent<Spawner>();
  // The object comes and goes in the first frame; the other two give a late start the chance to
  // show up.
  world.Step(3);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "brief.start"), 0);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "brief.destroy"), 1);
}

}  // namespace
