// The data-asset registry's exact-type lookup, the two singleton bases, and the defaults of the
// animation tuning record.

#include "common/util/settings.h"

#include <gtest/gtest.h>

#include "common/util/master_singleton.h"
#include "common/util/singleton.h"
#include "common/util/tween_settings.h"
#include "engine/content/content.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

namespace {

// Small local types are registered with the engine and then looked up through the code under test.
// The fixture writes an asset list and a Boot scene into a temporary directory; only the registry
// test opens its world on that directory and loads the scene, while the singleton tests use plain
// worlds and add or request components themselves. The tuning record needs no world, so its test
// stands outside the fixture.
class Tuning : public engine::DataAsset {};
class SpecialTuning : public Tuning {};
class Other : public engine::DataAsset {};

class Hub : public MasterSingleton<Hub> {};
class Service : public Lumo::Audio::Singleton<Service> {};

class SettingsTest : public ::testing::Test {
 protected:
  // The type names in the YAML are the names registered here, so registration comes before a world
  // reads the files. Tuning is registered ahead of SpecialTuning, which names it as its base.
  void SetUp() override {
    engine::Types::Register<Tuning>();
    engine::Types::Register<SpecialTuning, Tuning>();
    engine::Types::Register<Other>();
    engine::Types::Register<Hub>().CreationOrder(Hub::kCreationOrder);
    engine::Types::Register<Service>();
    // SpecialTuning comes first here and in the scene's references. A lookup that also accepted
    // derived types would therefore return Special when asked for Tuning, and the test would
    // notice.
    dir.Write("data/assets.yaml", R"(assets:
  - {type: SpecialTuning, name: Special}
  - {type: Tuning, name: First}
  - {type: Tuning, name: Second}
)");
    dir.Write("scenes/Boot.yaml", R"(objects:
  - name: Registry
    components:
      - type: Settings
        references: [Special, First, Second]
)");
  }
  vantor::test::TempDir dir;
};

TEST_F(SettingsTest, ReturnsTheFirstAssetOfExactlyThatType) {
  vantor::test::TestWorld world(dir.Path());
  EXPECT_FALSE(Settings::GetReference<Tuning>());  // no Settings yet
  world.Engine().Scenes().LoadScene("Boot");
  auto t = Settings::GetReference<Tuning>();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Name(), "First");
  EXPECT_EQ(Settings::GetReference<SpecialTuning>()->Name(), "Special");
  // Other is a registered type, but no asset of it is listed, so the result is empty.
  EXPECT_FALSE(Settings::GetReference<Other>());
}

struct Marker : engine::Component {};

TEST_F(SettingsTest, ASecondMasterSingletonWarnsAndRemovesItself) {
  vantor::test::TestWorld world;
  auto hub = world.Make("first").AddComponent<Hub>();
  engine::LogCapture capture;
  // Held through a Ref because the object is expected to be destroyed: the Ref then tests false,
  // where a plain C++ reference would dangle.
  engine::Ref<engine::SceneObject> alone(&world.Make("alone"));
  alone->AddComponent<Hub>();
  engine::Ref<engine::SceneObject> crowded(&world.Make("crowded"));
  crowded->AddComponent<Marker>();
  crowded->AddComponent<Hub>();
  world.Step();
  // One warning for each of the two duplicates; the first Hub causes none.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "More than one singleton object of type Hub exists."));
  // The earliest instance stays the registered one, whatever is added later.
  EXPECT_EQ(Hub::Instance(), hub);
  EXPECT_FALSE(alone);                         // nothing else on it: the whole object goes
  ASSERT_TRUE(crowded);                        // only the duplicate component goes
  EXPECT_FALSE(crowded->GetComponent<Hub>());
  EXPECT_TRUE(crowded->GetComponent<Marker>());
}

TEST_F(SettingsTest, AServiceSingletonIsMadeOnceAndNotAgainAfterItsObjectIsGone) {
  vantor::test::TestWorld world;
  engine::LogCapture capture;
  auto a = Service::Instance();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Owner().Name(), "(singleton) Service");
  // Counted after the first call, so whatever creation logged is already included and only the
  // second call could change the number.
  size_t infos = capture.Count(engine::LogLevel::Info);
  EXPECT_EQ(Service::Instance(), a);
  EXPECT_EQ(capture.Count(engine::LogLevel::Info), infos);  // the second call logs nothing
  engine::Destroy(&a->Owner());
  world.Step();
  // Once its object is gone the service stays empty instead of being created anew, so callers have
  // to be ready for an empty result.
  EXPECT_FALSE(Service::Instance());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "already destroyed on application quit"));
}

TEST(TweenSettings, ANewRecordYoyosWithoutEndAndIsOtherwiseZero) {
  TweenSettings s;
  EXPECT_EQ(s.LoopType, engine::LoopType::Yoyo);
  EXPECT_EQ(s.loopsCount, -1);
  EXPECT_EQ(static_cast<int>(s.ease), 0);  // the ease kind numbered 0, "unset"
  EXPECT_EQ(s.ease, engine::Ease::Unset);
  EXPECT_FLOAT_EQ(s.delay, 0);
  EXPECT_FLOAT_EQ(s.duration, 0);
  EXPECT_FLOAT_EQ(s.floatValue, 0);
  EXPECT_EQ(s.value, engine::Vector3(0));
  EXPECT_FALSE(s.useFloatValue);
  EXPECT_FALSE(s.useAnimationCurve);
  EXPECT_TRUE(s.curve.Keys().empty());
}

}  // namespace
