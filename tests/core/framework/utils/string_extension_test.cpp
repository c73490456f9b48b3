// Reading members by a dotted path: through described fields, nested records and referenced
// objects, never through injected dependencies; failures give the default and log only when asked.

#include "core/framework/utils/string_extension.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

namespace {

using Zarnhold::Extensions::StringExtension;

// Checks that a dotted path is walked one member at a time from an object, a plain record or,
// without an object, a type name. Plane and Stats form the graph: Plane holds a Stats record and a
// reference to another Plane, so one path can cross a field, a reference and a record. The fixture
// registers Plane and links two of them before each test. Failures are checked twice over, by the
// default that comes back and by the text captured from the log.
struct Stats {
  static void Describe(engine::Fields<Stats>& f) { f.Edit("speed", &Stats::speed).Edit("name", &Stats::name); }
  float speed = 0;
  std::string name;
};

class Plane : public engine::Component {
 public:
  static void Describe(engine::Fields<Plane>& f) {
    f.Edit("stats", &Plane::stats).Edit("wingman", &Plane::wingman);
    // Inject instead of Edit keeps this reference out of the members a path can reach.
    f.Inject(&Plane::_hub);
  }
  Stats stats;
  engine::Ref<Plane> wingman;
  engine::Ref<Plane> _hub;
  // The value is not zero, so reading it by mistake would differ from the default the failure test
  // expects.
  float undescribed = 9;
};

class EvalAsPropertyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Types::Register<Plane>();
    lead = world.Make("Lead").AddComponent<Plane>().Get();
    wing = world.Make("Wing").AddComponent<Plane>().Get();
    lead->stats = {250, "Falcon"};
    wing->stats = {180, "Sparrow"};
    lead->wingman = engine::Ref<Plane>(wing);
    // The injected reference is filled in, so a path that fails to reach it cannot be failing just
    // because it is empty.
    lead->_hub = engine::Ref<Plane>(wing);
  }
  vantor::test::TestWorld world;
  Plane* lead = nullptr;
  Plane* wing = nullptr;
};

TEST_F(EvalAsPropertyTest, FollowsFieldsRecordsAndReferences) {
  EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>("stats.speed", lead), 250);
  EXPECT_EQ(StringExtension::EvalAsProperty<std::string>("wingman.stats.name", lead), "Sparrow");
  EXPECT_EQ(StringExtension::EvalAsProperty<engine::Ref<Plane>>("wingman", lead).Get(), wing);
  // The field holds a Ref to Plane but is asked for as a Ref to its base class, so the result has
  // to convert upwards.
  EXPECT_EQ(StringExtension::EvalAsProperty<engine::Ref<engine::Component>>("wingman", lead).Get(), wing);
  EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>("speed", lead->stats), 250);  // from a plain record
}

TEST_F(EvalAsPropertyTest, FailuresGiveTheDefaultAndAreLoggedOnlyWhenAsked) {
  struct Case {
    std::string path;
    std::string message;
  };
  // Each message is matched from its opening bracket onwards but may stop early, as the cast
  // message does before it names the value's type.
  const Case cases[] = {
      {"stats.missing", "`missing` is not a member of Stats"},
      {"undescribed", "`undescribed` is not a member of Plane"},    // memory the class does not describe
      {"inject:Plane", "`inject:Plane` is not a member of Plane"},  // injected wiring stays private
      {"stats.speed.x", "`speed` of Stats is a float, which has no members"},
      {"stats.name", "Specified cast is not valid: the value is a "},  // text asked as a float
      {"", "`` is not a member of Plane"},
  };
  for (const Case& c : cases) {
    // The silent call is counted before the loud one runs, so an error found here can only come
    // from the call that did not ask for logging.
    engine::LogCapture quiet;
    EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>(c.path, lead), 0) << c.path;
    EXPECT_EQ(quiet.Count(engine::LogLevel::Error), 0u) << c.path;
    engine::LogCapture loud;
    EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>(c.path, lead, true), 0) << c.path;
    EXPECT_TRUE(loud.Contains(engine::LogLevel::Error, "EvalAsProperty error (" + c.message)) << c.path;
  }
  // The path now breaks in the middle: wingman is a valid member but refers to nothing, so stats
  // is never reached and the message names wingman.
  lead->wingman.Reset();
  engine::LogCapture capture;
  EXPECT_EQ(StringExtension::EvalAsProperty<std::string>("wingman.stats.name", lead, true), "");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "`wingman` of Plane is none"));
}

TEST_F(EvalAsPropertyTest, WithoutAnObjectOnlyTheTypeIsFound) {
  engine::LogCapture capture;
  EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>("Nowhere.Speed", nullptr, true), 0);
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Error,
                       "EvalAsProperty error (Type Nowhere could not be found in any of the domain assemblies)"));
  // Without an object the first part of the path names a type. Plane is registered by the fixture,
  // so the lookup gets past the type and fails on stats, which belongs to an instance.
  EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>("Plane.stats", nullptr, true), 0);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "`stats` is not a static member of Plane"));
}

}  // namespace
