// Content errors name file, line and field; references are resolved before the game starts;
// templates extend one another; paths cannot leave the content folder.

#include "engine/content/content.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

namespace {

// Checks how content files become typed assets, templates and scenes. Each test writes YAML into a
// temporary folder and then builds a test world, which reads the folder during construction, so
// the results and the error list can be inspected straight away. The types here cover plain
// values, an enum, and references to assets, templates, components and transforms. Templates are
// followed one step further, into an instantiated copy, and scenes are loaded and unloaded over
// several steps.
enum class Mood { Calm, Angry };

class Tuning : public engine::DataAsset {
 public:
  // The order of the `Edit` calls is the order in which an unknown key's error lists the known
  // fields, which a test below matches as text.
  static void Describe(engine::Fields<Tuning>& f) {
    f.Edit("speed", &Tuning::speed).Edit("mood", &Tuning::mood).Edit("next", &Tuning::next).Edit("prefab", &Tuning::prefab);
  }
  float speed = 1;
  Mood mood = Mood::Calm;
  engine::Ref<Tuning> next;
  engine::Ref<engine::SceneObject> prefab;
};

class Wing : public engine::Component {
 public:
  static void Describe(engine::Fields<Wing>& f) {
    f.Edit("span", &Wing::span).Edit("tuning", &Wing::tuning).Edit("partner", &Wing::partner).Edit("tips", &Wing::tips);
  }
  float span = 1;
  engine::Ref<Tuning> tuning;
  engine::Ref<Wing> partner;
  std::vector<engine::Ref<engine::Transform>> tips;
};

class ContentTest : public ::testing::Test {
 protected:
  // Types and the enum are registered before a test builds its world, because content naming them
  // is read at that point.
  void SetUp() override {
    engine::Enums::Register<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    engine::Types::Register<Tuning>();
    engine::Types::Register<Wing>();
  }
  vantor::test::TempDir dir;
};

TEST_F(ContentTest, UnknownKeyWrongTypeAndDanglingReferenceNameFileLineAndField) {
  dir.Write("data/tuning.yaml", R"(assets:
  - type: Tuning
    name: Fast
    speed: quick
  - type: Tuning
    name: Slow
    sped: 2
    next: Nowhere
)");
  // Opened before the world, so it catches what is logged while the content loads.
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  auto& errors = world.Engine().GetContent().Errors();
  ASSERT_EQ(errors.size(), 3u);
  // Errors name a file by the content folder's own name followed by the path inside it, not by the
  // full path.
  std::string file = dir.Path().filename().string() + "/data/tuning.yaml";
  EXPECT_EQ(errors[0].Text(), file + ":4: `Tuning.speed`: expected a number, got `quick`");
  EXPECT_EQ(errors[1].file, file);
  EXPECT_EQ(errors[1].line, 7);
  EXPECT_EQ(errors[1].field, "Tuning.sped");
  EXPECT_NE(errors[1].message.find("known: speed, mood, next, prefab"), std::string::npos);
  EXPECT_EQ(errors[2].line, 8);
  EXPECT_NE(errors[2].message.find("nothing is called `Nowhere`"), std::string::npos);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3u);
}

TEST_F(ContentTest, ReferencesEnumsAndTemplatesThatExtendOthers) {
  dir.Write("data/tuning.yaml", R"(assets:
  - {type: Tuning, name: A, mood: Angry, next: B, prefab: templates/left}
  - {type: Tuning, name: B}
)");
  // `$right` reaches an object by its `id`, while `$/Tip` is a path from the template's root.
  // `tuning: A` names an asset from another file.
  dir.Write("templates/base.yaml", R"(template:
  name: Plane
  components:
    - {type: Wing, span: 3, tuning: A, partner: $right, tips: [$/Tip]}
  children:
    - name: Tip
      position: [1, 0, 0]
    - name: Right
      id: right
      components:
        - {type: Wing, span: 4}
)");
  // The child `Tip` matches the base's child of that name and changes it, and the `Wing` here
  // likewise overrides `span` alone, leaving the base's other fields in force.
  dir.Write("templates/left.yaml", R"(template:
  extends: templates/base
  name: LeftPlane
  components:
    - {type: Wing, span: 5}
  children:
    - name: Tip
      position: [2, 0, 0]
)");
  vantor::test::TestWorld world(dir.Path());
  auto& content = world.Engine().GetContent();
  ASSERT_TRUE(content.Ok()) << content.Errors().front().Text();
  auto a = content.Asset<Tuning>("A");
  EXPECT_EQ(a->mood, Mood::Angry);
  // A is listed before B, so the reference points forward and still resolves.
  EXPECT_EQ(a->next, content.Asset<Tuning>("B"));
  ASSERT_TRUE(a->prefab);
  EXPECT_EQ(a->prefab->Name(), "LeftPlane");

  engine::SceneObject& plane = world.Engine().Instantiate(*a->prefab);
  auto wing = plane.GetComponent<Wing>();
  EXPECT_EQ(wing->span, 5);       // overridden
  EXPECT_EQ(wing->tuning, a);     // inherited
  ASSERT_TRUE(wing->partner);
  EXPECT_EQ(&wing->partner->Owner(), &plane.GetTransform().Find("Right")->Owner());  // remapped into the copy
  // One tip, at x = 2 instead of the base's 1, shows that the inherited path leads to the changed
  // child.
  ASSERT_EQ(wing->tips.size(), 1u);
  EXPECT_EQ(wing->tips[0]->LocalPosition().x, 2);
  EXPECT_EQ(wing->tips[0].Get(), plane.GetTransform().Find("Tip"));
}

TEST_F(ContentTest, PathsCannotLeaveTheContentFolder) {
  dir.Write("resources/UI/Thing.yaml", "template:\n  name: Thing\n");
  vantor::test::TestWorld world(dir.Path());
  auto& content = world.Engine().GetContent();
  // The plain path has to work first, or the refusal on the next line would prove nothing. That
  // path leads out of `resources` and back to the very same file, and is still refused.
  EXPECT_NE(content.LoadResource("UI/Thing"), nullptr);
  EXPECT_EQ(content.LoadResource("../resources/UI/Thing"), nullptr);
  EXPECT_EQ(content.LoadResource("UI/Missing"), nullptr);
  EXPECT_FALSE(content.ReadText("../../etc/passwd"));
  EXPECT_FALSE(content.ReadText("/etc/passwd"));
}

TEST_F(ContentTest, SceneLoadsAsynchronouslyAndHoldsAtNinetyPercent) {
  dir.Write("scenes/Level.yaml", "objects:\n  - name: Ground\n");
  vantor::test::TestWorld world(dir.Path());
  auto& scenes = world.Engine().Scenes();
  auto op = scenes.LoadSceneAsync("Level");
  // With activation held back the load gets as far as 0.9 and waits. The scene cannot be found by
  // name until activation is allowed and another step has run.
  op.SetAllowSceneActivation(false);
  EXPECT_EQ(op.Progress(), 0.0f);
  world.Step(3);
  EXPECT_FLOAT_EQ(op.Progress(), 0.9f);
  EXPECT_FALSE(op.IsDone());
  EXPECT_EQ(scenes.GetSceneByName("Level"), nullptr);
  op.SetAllowSceneActivation(true);
  world.Step();
  EXPECT_TRUE(op.IsDone());
  ASSERT_NE(scenes.GetSceneByName("Level"), nullptr);
  EXPECT_EQ(scenes.GetSceneByName("Level")->RootObjects().size(), 1u);

  auto unload = scenes.UnloadSceneAsync("Level");
  world.Step(3);
  EXPECT_TRUE(unload.IsDone());
  EXPECT_EQ(scenes.GetSceneByName("Level"), nullptr);

  engine::LogCapture capture;
  auto missing = scenes.LoadSceneAsync("Nope");
  // A scene that does not exist still yields an operation. It fails over the following steps and
  // logs the name, so callers have to check `Failed()`.
  world.Step(2);
  EXPECT_TRUE(missing.Failed());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Nope"));
}

}  // namespace

namespace {

TEST(ContentReader, AKeyThatIsAListIsAnErrorNotACrash) {
  vantor::test::TempDir dir;
  // Two places for a key that is not a scalar: inside a template's map here, and at the top level
  // of an asset file in the next. Each gives one error, hence 2.
  dir.Write("templates/odd.yaml", "template:\n  [a, b]: 1\n");
  dir.Write("data/odd.yaml", "? [x]\n: 2\n");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  EXPECT_EQ(world.Engine().GetContent().Errors().size(), 2u);
}

}  // namespace
