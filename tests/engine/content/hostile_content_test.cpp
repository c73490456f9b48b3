// Content files that are wrong in ways a writer rarely means, or that are built to hurt: each is an
// error naming file, line and field, never a crash, a hang or a value read silently.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

// Feeds malformed or extreme YAML to the content loader and checks the error list that results,
// then checks two unusual inputs that must load. The component and asset types supply the fields
// being misread: a float beside a double, vectors of floats and of ints, and lists of references,
// one of them nested inside a list of structs. Worlds are built after the types are registered and
// the files written, since construction is what reads the content.
struct Spoke {
  static void Describe(engine::Fields<Spoke>& f) { f.Edit("length", &Spoke::length).Edit("ends", &Spoke::ends); }
  float length = 0;
  std::vector<engine::Ref<engine::Transform>> ends;
};

class Rotor : public engine::Component {
 public:
  static void Describe(engine::Fields<Rotor>& f) { f.Edit("blades", &Rotor::blades).Edit("spokes", &Rotor::spokes); }
  std::vector<engine::Ref<engine::Transform>> blades;
  std::vector<Spoke> spokes;
};

class Gauge : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<Gauge>& f) {
    f.Edit("level", &Gauge::level).Edit("range", &Gauge::range).Edit("at", &Gauge::at).Edit("cell", &Gauge::cell);
  }
  // A float and a double side by side let the same kind of number be judged against two ranges:
  // 1e39 is refused for `level`, while -1e300 is accepted for `range`.
  float level = 0;
  double range = 0;
  engine::Vector3 at{0};
  engine::Vector2Int cell{0};
};

class HostileContent : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Types::Register<Rotor>();
    engine::Types::Register<Gauge>();
  }
  // The form in which errors name a file: the folder's own name, then the path inside it.
  std::string File(const std::string& relative) const { return dir.Path().filename().string() + "/" + relative; }
  vantor::test::TempDir dir;
};

/// `n` levels of lists, each holding the one below nine times: 9^n leaves from a few hundred bytes.
std::string NestedAliases(int n) {
  std::string text = "template:\n  name: Bomb\n  children:\n    - &a0 {name: Leaf}\n";
  for (int i = 1; i <= n; ++i) {
    std::string prev = "*a" + std::to_string(i - 1);
    text += "    - &a" + std::to_string(i) + " {name: L" + std::to_string(i) + ", children: [";
    // Nine aliases to the level below, so the text grows by one short line a level while the
    // expanded tree grows ninefold: at n = 9 the last level alone stands for 9^9 = 387,420,489
    // leaves.
    for (int k = 0; k < 9; ++k) text += (k ? ", " : "") + prev;
    text += "]}\n";
  }
  return text;
}

// A table of bad texts, each loaded in a world of its own. Exactly one error is allowed per text,
// so a mistake must neither go unreported nor set off follow-on errors.
TEST_F(HostileContent, EachMistakeIsOneErrorWithFileLineAndField) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* field;
    const char* message;
  };
  std::string deep = "assets: " + std::string(70, '[') + std::string(70, ']') + "\n";
  const Case cases[] = {
      {"a name given twice", "assets:\n  - type: Gauge\n    name: A\n    level: 1\n    name: B\n", 5, "name", "given twice"},
      {"a second asset list", "assets:\n  - {type: Gauge, name: A}\nassets:\n  - {type: Gauge, name: B}\n", 3, "assets",
       "first on line 1"},
      {"a second document", "assets:\n  - {type: Gauge, name: A}\n---\nassets: []\n", 3, "", "one YAML document"},
      {"nan", "assets:\n  - {type: Gauge, name: A, level: nan}\n", 2, "Gauge.level", "expected a number"},
      {"inf", "assets:\n  - {type: Gauge, name: A, range: -inf}\n", 2, "Gauge.range", "expected a number"},
      {"a float too large", "assets:\n  - {type: Gauge, name: A, level: 1e39}\n", 2, "Gauge.level", "expected a number"},
      {"nan in a vector", "assets:\n  - {type: Gauge, name: A, at: [0, nan, 0]}\n", 2, "Gauge.at", "expected a number"},
      {"a cell past int", "assets:\n  - {type: Gauge, name: A, cell: [1e10, 0]}\n", 2, "Gauge.cell", "whole numbers"},
      {"an alias that holds itself", "template: &t\n  name: Loop\n  children: [*t]\n", 3, "", "aliases"},
      {"aliases nested nine times", NestedAliases(9), 5, "", "aliases"},
      {"a component that is a name", "template:\n  components:\n    - Rotor\n", 3, "bad.components",
       "each component is a map"},
      {"nesting too deep", deep, 1, "", "nested deeper than 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so an earlier case's file cannot add errors to this one.
    vantor::test::TempDir here;
    here.Write("templates/bad.yaml", c.text);
    engine::LogCapture capture;
    vantor::test::TestWorld world(here.Path());
    const auto& errors = world.Engine().GetContent().Errors();
    // The message is built when the count is not 1, so a list that is not empty has at least two
    // entries and index 1 is the first unexpected one.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[1].Text());
    EXPECT_EQ(errors[0].file, here.Path().filename().string() + "/templates/bad.yaml");
    EXPECT_EQ(errors[0].line, c.line) << errors[0].Text();
    EXPECT_EQ(errors[0].field, c.field) << errors[0].Text();
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].Text();
  }
}

TEST_F(HostileContent, ADoubleTakesNumbersPastTheRangeOfAFloat) {
  dir.Write("data/ok.yaml", "assets:\n  - {type: Gauge, name: A, level: 2.5, range: -1e300}\n");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  auto& content = world.Engine().GetContent();
  ASSERT_TRUE(content.Ok()) << content.Errors().front().Text();
  // 2.5 has an exact binary form, so comparing floats for equality holds here.
  EXPECT_EQ(content.Asset<Gauge>("A")->level, 2.5f);
  EXPECT_EQ(content.Asset<Gauge>("A")->range, -1e300);
}

TEST_F(HostileContent, AListReadAgainByAMergedChildHoldsTheLaterReferencesOnly) {
  // The second `Hub` is merged into the first, so its component's lists are read twice and grow:
  // references waiting for the first reading must not be written into the storage it replaced.
  dir.Write("templates/rotor.yaml", R"(template:
  name: Rotor
  children:
    - name: A
    - name: B
    - name: Hub
      components:
        - type: Rotor
          blades: [$/A]
          spokes: [{length: 1, ends: [$/A]}]
    - name: Hub
      components:
        - type: Rotor
          blades: [$/B, $/B, $/B, $/B, $/B]
          spokes: [{length: 2, ends: [$/B, $/B]}, {length: 3, ends: [$/B]}, {length: 4}, {length: 5}]
)");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  auto& content = world.Engine().GetContent();
  ASSERT_TRUE(content.Ok()) << content.Errors().front().Text();
  engine::SceneObject* root = content.FindTemplate("templates/rotor");
  ASSERT_TRUE(root);
  engine::Transform* b = root->GetTransform().Find("B");
  // A, B and one `Hub`: the second was merged into the first, not added as a fourth child.
  ASSERT_EQ(root->GetTransform().ChildCount(), 3);
  auto* rotor = root->GetTransform().Find("Hub")->Owner().GetComponent<Rotor>().Get();
  ASSERT_TRUE(rotor);
  // The list grows from one entry to five and is replaced, not appended to, which would give six.
  // A reference left over from the first reading would show up as A in the loop below.
  ASSERT_EQ(rotor->blades.size(), 5u);
  for (auto& blade : rotor->blades) EXPECT_EQ(blade.Get(), b);
  ASSERT_EQ(rotor->spokes.size(), 4u);
  // The first reading gave this spoke length 1 and A as its end; both must be gone. The nested
  // `ends` lists are checked as well because they move when the outer list grows.
  EXPECT_EQ(rotor->spokes[0].length, 2);
  ASSERT_EQ(rotor->spokes[0].ends.size(), 2u);
  EXPECT_EQ(rotor->spokes[0].ends[1].Get(), b);
  EXPECT_EQ(rotor->spokes[1].ends[0].Get(), b);
}

}  // namespace
