// Named pools: last in, first out; growth and its cap; a copy destroyed while it waits or returned
// twice; the placed, component and enumeration forms of Get; the pools whose copies carry a
// component; the growth report; and both loaders' steps and progress.

#include "core/framework/pools/zarn_pool.h"

#include <gtest/gtest.h>

#include "core/framework/zarn_engine.h"
#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Pools;

/// Notes where its object stood when it was activated.
struct Sparkle : engine::Component {
  // The position is noted during activation, so a later move does not change it. The starting
  // value of -1 tells an object that was never enabled from one enabled at the origin.
  void OnEnable() override { enabledAt = GetTransform().Position(); }
  engine::Vector3 enabledAt{-1};
};

// The enumerators are spelled like the names of the templates, because the enumeration forms of
// Get find a pool through the registered name.
enum class PoolName { Coin, Gem };

// Runs the framework's systems once per update of its object. The loader system is no component of
// the scene, so in these tests it advances through this call.
struct Ticker : engine::Component {
  void Update() override { Zarnhold::Core::ZarnEngine::Execute(); }
};

// Gives each test a world built from a temporary content folder: three small templates and two
// presets of twelve items. Tests add pools through Item or load a whole preset, and the pools are
// then reached by name through ZarnPool's static functions.
class ZarnPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types and enumerations are registered and the files written before the world is created,
    // because the world takes its content from that folder and the templates name these types.
    engine::Types::Register<Sparkle>();
    engine::Enums::Register<PoolName>({{"Coin", PoolName::Coin}, {"Gem", PoolName::Gem}});
    dir.Write("templates/spark.yaml",
              "template:\n  name: Spark\n  components: [{type: Zarnhold::Pools::ZarnPoolable}, {type: Sparkle}]\n");
    dir.Write("templates/coin.yaml", "template:\n  name: Coin\n  components: [{type: Zarnhold::Pools::ZarnPoolable}]\n");
    dir.Write("templates/gem.yaml", "template:\n  name: Gem\n  components: [{type: Zarnhold::Pools::ZarnPoolable}]\n");
    std::string items = "assets:\n  - type: Zarnhold::Pools::ZarnPoolPreset\n    name: Twelve\n    items:\n";
    // Twelve items do not divide by five, so a loader has to finish with a short step of two.
    for (int i = 0; i < 12; ++i) items += "      - {template: templates/coin, initialSize: 1}\n";
    dir.Write("data/presets.yaml", items);
    std::string resource = "assets:\n  - type: Zarnhold::Pools::ZarnPoolPreset\n    name: FromResources\n    items:\n";
    for (int i = 0; i < 12; ++i) resource += "      - {template: templates/coin, initialSize: 1}\n";
    // This preset is later asked for by its path below resources, Pools/Coins, not by the asset
    // name written inside it.
    dir.Write("resources/Pools/Coins.yaml", resource);
    world = std::make_unique<vantor::test::TestWorld>(dir.Path());
    ASSERT_TRUE(world->Engine().GetContent().Ok());
  }
  // Builds a pool entry from a template address. A cap of 0 means no limit; any positive cap turns
  // the limit on. The address only finds the template: templates/coin is served under the
  // template's own name, Coin.
  ZarnPoolPreset::Item Item(const char* address, int size, bool grow = false, int cap = 0) {
    ZarnPoolPreset::Item item;
    item.templateObject = engine::Ref<engine::SceneObject>(world->Engine().GetContent().FindTemplate(address));
    item.initialSize = size;
    item.isGrow = grow;
    item.isLimitCapacity = cap > 0;
    item.maxCapacity = cap;
    return item;
  }
  // Declared before the world and so destroyed after it, which keeps the folder there for as long
  // as the world exists.
  vantor::test::TempDir dir;
  std::unique_ptr<vantor::test::TestWorld> world;
};

TEST_F(ZarnPoolTest, LastInFirstOutAndNothingWhenEmptyWithoutGrowth) {
  ZarnPool::Add(Item("templates/coin", 3));
  engine::SceneObject* a = ZarnPool::Get("Coin");
  ZarnPool::Get("Coin");
  ZarnPool::Get("Coin");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->IsActiveSelf());
  // All three copies are out and growth is off, so the answer is null instead of a new copy.
  EXPECT_EQ(ZarnPool::Get("Coin"), nullptr);
  a->GetComponent<ZarnPoolable>()->ReturnToPool();
  EXPECT_FALSE(a->IsActiveSelf());
  EXPECT_EQ(ZarnPool::Get("Coin"), a);
}

TEST_F(ZarnPoolTest, GrowthStopsAtItsCap) {
  ZarnPool::Add(Item("templates/coin", 3, true, 5));
  int got = 0;
  while (ZarnPool::Get("Coin") && got < 10) ++got;
  EXPECT_EQ(got, 5);
  // The initial copies count too: 3 at the start and 2 by growth make 5.
  EXPECT_EQ(ZarnPool::GetContainer("Coin")->GrowCount(), 5);
}

TEST_F(ZarnPoolTest, ACopyDestroyedWhileWaitingOrReturnedTwiceIsNotHandedOutAgain) {
  ZarnPool::Add(Item("templates/coin", 2));
  auto* c = ZarnPool::GetContainer("Coin");
  engine::SceneObject* a = ZarnPool::Get("Coin");
  a->GetComponent<ZarnPoolable>()->ReturnToPool();
  // The second return must change nothing. One copy was still waiting and this one joins it, so
  // the free count is 2; listing it twice would give 3 and hand one object to two callers.
  a->GetComponent<ZarnPoolable>()->ReturnToPool();
  EXPECT_EQ(c->FreeCount(), 2);
  engine::Destroy(a);
  // The step lets the destruction take effect while the pool still lists the copy.
  world->Step();
  // The destroyed copy was returned last and would be next in line. Get has to pass over it and
  // give the other one, after which the pool is empty.
  engine::SceneObject* b = ZarnPool::Get("Coin");
  ASSERT_TRUE(b);
  EXPECT_EQ(ZarnPool::Get("Coin"), nullptr);
}

TEST_F(ZarnPoolTest, TwoPoolsOfOneNameServeFromTheFirst) {
  ZarnPool::Add(Item("templates/coin", 1));
  ZarnPool::Add(Item("templates/coin", 1));
  EXPECT_EQ(ZarnPool::GetPoolNames(), (std::vector<std::string>{"Coin", "Coin"}));
  EXPECT_TRUE(ZarnPool::Get("Coin"));
  // The second pool still holds a copy, but the name leads to the first pool only, and that one is
  // used up.
  EXPECT_EQ(ZarnPool::Get("Coin"), nullptr);
}

TEST_F(ZarnPoolTest, TheLoaderStepsFiveAFrameFromTheFrameAfterItStarts) {
  auto& o = world->Make("loader");
  auto loader = o.AddComponent<ZarnPoolLoader>();
  loader->pools.push_back(world->Engine().GetContent().Asset<ZarnPoolPreset>("Twelve"));
  std::vector<std::pair<int64_t, float>> progress;
  bool completed = false;
  // The frame number is stored with the progress, so the test can tell one step per frame from
  // several steps in one.
  loader->EventProcess.Add([&](ZarnPoolLoader&, float p) { progress.emplace_back(engine::Time::FrameCount(), p); });
  // The completion handler is attached after StartLoading has returned. That is early enough
  // because the first loading step comes in a later frame.
  loader->StartLoading().OnComplete([&] { completed = true; });
  // Five frames are more than the three needed, so the count of three also shows that no progress
  // is reported after the end.
  world->Step(5);
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0].second, 5.0f / 12);
  EXPECT_FLOAT_EQ(progress[1].second, 10.0f / 12);
  EXPECT_FLOAT_EQ(progress[2].second, 1.0f);
  EXPECT_EQ(progress[1].first, progress[0].first + 1);
  EXPECT_EQ(progress[2].first, progress[0].first + 2);
  EXPECT_TRUE(completed);
  // All twelve items use the same template, yet each one makes its own pool; equal names are not
  // merged.
  EXPECT_EQ(ZarnPool::GetPoolNames().size(), 12u);
}

TEST_F(ZarnPoolTest, PlacedComponentAndEnumerationFormsOfGet) {
  ZarnPool::Add(Item("templates/spark", 2));
  ZarnPool::Add(Item("templates/coin", 1));
  ZarnPool::Add(Item("templates/gem", 1));
  const engine::Vector3 place(1, 2, 3);
  engine::Ref<Sparkle> placed = ZarnPool::Get<Sparkle>("Spark", place);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->enabledAt, engine::Vector3(0)) << "the copy is activated where the pool keeps it, then moved";
  EXPECT_EQ(placed->GetTransform().Position(), place);
  const engine::Quaternion turn = engine::Euler(engine::Vector3(0, 90, 0));
  engine::Ref<Sparkle> turned = ZarnPool::Get<Sparkle>("Spark", place, turn);
  ASSERT_TRUE(turned);
  // Rotations are compared by the angle between them, since rounding can make the components
  // differ slightly.
  EXPECT_LT(engine::Angle(turned->GetTransform().Rotation(), turn), 0.01f);
  EXPECT_FALSE(ZarnPool::Get<Sparkle>("Spark")) << "nothing left to give";

  engine::SceneObject* coin = ZarnPool::Get(PoolName::Coin);
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->Name(), "Coin");
  // The only coin was taken just above, so the placed form also answers null when the pool is
  // empty.
  EXPECT_EQ(ZarnPool::Get(PoolName::Coin, place), nullptr);
  engine::Ref<ZarnPoolable> gem = ZarnPool::Get<ZarnPoolable>(PoolName::Gem, place);
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->Owner().Name(), "Gem");
  EXPECT_EQ(gem->GetTransform().Position(), place);
}

TEST_F(ZarnPoolTest, PoolNamesOfAComponentLookIntoEmptyPoolsToo) {
  ZarnPool::Add(Item("templates/coin", 1));
  ZarnPool::Add(Item("templates/spark", 0));
  EXPECT_EQ(ZarnPool::GetPoolNames<Sparkle>(), (std::vector<std::string>{"Spark"}));
  // The names follow the order in which the pools were added.
  EXPECT_EQ(ZarnPool::GetPoolNames<ZarnPoolable>(), (std::vector<std::string>{"Coin", "Spark"}));
  // The empty pool made a copy to look at, whatever its growth settings say.
  EXPECT_EQ(ZarnPool::GetContainer("Spark")->GrowCount(), 1);
  // The copy made for the lookup stays in the pool and can be handed out, although the pool has no
  // initial size and may not grow.
  EXPECT_TRUE(ZarnPool::Get("Spark"));
}

TEST_F(ZarnPoolTest, DebugInfoReportsEveryPoolThatMadeCopies) {
  ZarnPool::Add(Item("templates/coin", 3));
  // This pool starts empty and may grow, so the Get below makes its single copy. Spark starts
  // empty and is never asked, so it has nothing to report.
  ZarnPool::Add(Item("templates/gem", 0, true));
  ZarnPool::Add(Item("templates/spark", 0));
  ZarnPool::Get("Gem");
  engine::LogCapture capture;
  ZarnPool::DebugInfo();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Pool `Coin` grew by 3"));  // never beyond its initial size
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Pool `Gem` grew by 1"));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "Spark"));
}

// Repeats the loading checks for the loader that runs as a framework system. It adds a ticker to
// drive the system and records the progress of every step with its frame.
class ZarnPoolLoaderSystemTest : public ZarnPoolTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates the world in which the ticker is made.
    ZarnPoolTest::SetUp();
    world->Make("ticker").AddComponent<Ticker>();
    system = Zarnhold::Core::ZarnEngine::Add<ZarnPoolLoaderSystem>();
    system->EventProcess.Add([this](ZarnPoolLoaderSystem& s, float p) {
      progress.emplace_back(engine::Time::FrameCount(), p);
      startedAtProcess = s.IsStarted();
    });
  }
  std::shared_ptr<ZarnPoolLoaderSystem> system;
  std::vector<std::pair<int64_t, float>> progress;
  bool startedAtProcess = false;
};

TEST_F(ZarnPoolLoaderSystemTest, StartsAtOnceAndStepsFiveAFrameFromItsNextRun) {
  system->AddPreset("Pools/Coins");
  ASSERT_EQ(system->pools.size(), 1u);
  // startedAtComplete begins as true, so finding it false later proves that the completion handler
  // ran and saw the system idle.
  bool started = false, completed = false, startedAtComplete = true;
  system->OnStart([&] { started = true; }).OnComplete([&] {
    completed = true;
    startedAtComplete = system->IsStarted();
  });
  system->StartLoading();
  EXPECT_TRUE(started) << "the system raises its start inside StartLoading";
  EXPECT_TRUE(progress.empty());
  engine::LogCapture capture;
  // The second start is refused with a warning and must not restart or double the load: the test
  // still ends with three steps and twelve pools.
  system->StartLoading();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Already started!"));
  world->Step(5);
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0].second, 5.0f / 12);
  EXPECT_FLOAT_EQ(progress[1].second, 10.0f / 12);
  EXPECT_FLOAT_EQ(progress[2].second, 1.0f);
  // StartLoading itself makes no pools. The first five come with the ticker's first update, in
  // frame 1, and the last two in frame 3.
  EXPECT_EQ(progress[0].first, 1);
  EXPECT_EQ(progress[2].first, 3);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(startedAtComplete) << "the system is idle again before it reports completion";
  EXPECT_EQ(ZarnPool::GetPoolNames().size(), 12u);
}

TEST_F(ZarnPoolLoaderSystemTest, APresetThatGrowsWhileItLoadsIsReadSafely) {
  engine::Ref<ZarnPoolPreset> preset = world->Engine().GetContent().Asset<ZarnPoolPreset>("Twelve");
  system->pools.push_back(preset);
  // Four per step splits the twelve items into three steps, so eight are still waiting when the
  // list is changed after the first.
  system->countPerStep = 4;
  system->StartLoading();
  world->Step(1);
  // Far more items than the list had room for: its storage moves.
  for (int i = 0; i < 200; ++i) preset->items.push_back(Item("templates/gem", 0));
  // Two steps finish the remaining eight items. The other two would show up as Gem pools if the
  // loader went on into the items added later.
  world->Step(4);
  const std::vector<std::string> names = ZarnPool::GetPoolNames();
  EXPECT_EQ(names, std::vector<std::string>(12, "Coin")) << "the items counted at the start, read where they are now";
  EXPECT_FALSE(system->IsStarted());
}

}  // namespace
