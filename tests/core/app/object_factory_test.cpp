/*
 * Creates objects from UI templates written to a temporary content directory and checks which
 * component the factory hands back: one on an active descendant, or nothing when only inactive
 * ones carry it or the template is missing. A second test checks that waking the children of a
 * transform stops at the first level.
 */
#include "core/app/object_factory.h"

#include <gtest/gtest.h>

#include "core/app/menu.h"
#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

class Marker : public engine::Component {};

TEST(ObjectFactory, ReturnsTheRootsComponentElseTheFirstActiveDescendants) {
  // The templates refer to this component by name, so it is registered before any content is read.
  engine::Types::Register<Marker>();
  vantor::test::TempDir dir;
  dir.Write("resources/UI/Child/Child.yaml", R"(template:
  children:
    - name: Sleeping
      active: false
      components: [{type: Marker}]
    - name: Awake
      components: [{type: Marker}]
)");
  dir.Write("resources/UI/Hidden/Hidden.yaml", R"(template:
  children:
    - name: Sleeping
      active: false
      components: [{type: Marker}]
)");
  vantor::test::TestWorld world(dir.Path());
  auto& parent = world.Make("Canvas");
  auto marker = Korvane::ObjectFactory::Create<Marker>("UI/Child/Child", &parent.GetTransform());
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->Owner().Name(), "Awake");
  // The marker sits on a child of the template's root, and that root hangs under the given parent,
  // hence two steps up.
  EXPECT_EQ(marker->Owner().Parent()->Parent(), &parent);
  EXPECT_FALSE(Korvane::ObjectFactory::Create<Marker>("UI/Hidden/Hidden"));

  engine::LogCapture capture;
  EXPECT_FALSE(Korvane::ObjectFactory::Create<Marker>("UI/Missing/Missing"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "UI/Missing/Missing"));
  // Bad content, named by the file that should hold the template.
  const auto& errors = world.Engine().GetContent().Errors();
  // Only the missing template counts as a content error. The one with nothing but a sleeping
  // marker does not.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, dir.Path().filename().string() + "/resources/UI/Missing/Missing.yaml");
}

TEST(TransformExtension, ActivateAllWakesDirectChildrenOnly) {
  vantor::test::TestWorld world;
  auto& root = world.Make("root");
  auto& a = world.Make("a", &root.GetTransform());
  auto& deep = world.Make("deep", &a.GetTransform());
  a.SetActive(false);
  deep.SetActive(false);
  Korvane::TransformExtension::ActivateAll(root.GetTransform());
  EXPECT_TRUE(a.IsActiveSelf());
  EXPECT_FALSE(deep.IsActiveSelf());
}

}  // namespace
