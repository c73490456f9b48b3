// The framework's hierarchy helpers: tag and component searches that leave out the object itself
// where they say so, waking an object without leaving it active, copying a component's described
// fields, and the coordinate setters of transforms and vectors.

#include "core/framework/utils/scene_object_extension.h"

#include <gtest/gtest.h>

#include "core/framework/utils/transform_extension.h"
#include "core/framework/utils/vector_extension.h"
#include "support/test_world.h"

namespace {

using Zarnhold::Extensions::ComponentExtension;
using Zarnhold::Extensions::SceneObjectExtension;

// Exercises the hierarchy searches, the component copier and the coordinate setters on small
// object trees, with a fresh test world in every test. Marker is the probe they share: its
// described value shows what a copy carries over, and its created counter shows when OnCreate ran.
// The tests build the tree first, then change activity or position, then ask the helpers again, so
// the later expectations depend on the earlier steps.
class Marker : public engine::Component {
 public:
  static void Describe(engine::Fields<Marker>& f) { f.Edit("value", &Marker::value); }
  int32_t value = 0;
  int created = 0;

 protected:
  void OnCreate() override { ++created; }
};

TEST(SceneObjectExtension, SearchesAboveAndBelowLeaveTheObjectOutWhereTheySaySo) {
  vantor::test::TestWorld world;
  engine::SceneObject& root = world.Make("Root");
  engine::SceneObject& middle = world.Make("Middle", &root.GetTransform());
  engine::SceneObject& leaf = world.Make("Leaf", &middle.GetTransform());
  root.SetTag("Player");
  middle.AddComponent<Marker>();
  auto below = leaf.AddComponent<Marker>();

  EXPECT_TRUE(SceneObjectExtension::IsChildOfTag(leaf, "Player"));
  EXPECT_FALSE(SceneObjectExtension::IsChildOfTag(root, "Player"));
  EXPECT_TRUE(SceneObjectExtension::HasOrIsChildOfTag(root, "Player"));

  EXPECT_TRUE(SceneObjectExtension::IsChildOfComponent<Marker>(leaf));
  // Middle carries a Marker and so does leaf below it, but nothing above it does, so only a search
  // that skips the object itself gives false here.
  EXPECT_FALSE(SceneObjectExtension::IsChildOfComponent<Marker>(middle));
  EXPECT_TRUE(SceneObjectExtension::HasOrIsChildOfComponent<Marker>(middle));
  // A search that counted middle itself could return middle's own Marker, which is why the result
  // is compared with leaf's.
  EXPECT_EQ(SceneObjectExtension::GetOnlyComponentInChildren<Marker>(middle), below);
  EXPECT_EQ(SceneObjectExtension::GetOnlyComponentsInChildren<Marker>(root).size(), 2u);
  EXPECT_EQ(SceneObjectExtension::GetOnlyComponentsInChildren<Marker>(middle).size(), 1u);

  middle.SetActive(false);  // the extended search still finds what sits on inactive objects
  // Leaf's own flag is untouched, but it is inactive through middle, so the plain search misses
  // even the Marker on leaf itself.
  EXPECT_FALSE(leaf.GetComponentInParent<Marker>());
  EXPECT_EQ(SceneObjectExtension::GetComponentInParentExtended<Marker>(leaf), below);
  EXPECT_TRUE(SceneObjectExtension::GetOnlyComponentsInChildren<Marker>(root).empty());
  EXPECT_EQ(SceneObjectExtension::GetOnlyComponentsInChildren<Marker>(root, true).size(), 2u);
}

TEST(SceneObjectExtension, AwakeAndDeactivateCreatesTheComponentsOnce) {
  vantor::test::TestWorld world;
  engine::SceneObject& o = world.Make("Sleeper");
  // Deactivating before the component is added is what holds OnCreate back; the zero count below
  // depends on this order.
  o.SetActive(false);
  auto marker = o.AddComponent<Marker>();
  EXPECT_EQ(marker->created, 0);
  SceneObjectExtension::AwakeAndDeactivate(o);
  EXPECT_EQ(marker->created, 1);
  EXPECT_FALSE(o.IsActiveSelf());
}

TEST(ComponentExtension, CopyToReusesOrAddsAndCanRemoveTheSource) {
  vantor::test::TestWorld world;
  engine::Types::Register<Marker>();
  engine::SceneObject& from = world.Make("From");
  engine::SceneObject& to = world.Make("To");
  auto source = from.AddComponent<Marker>();
  source->value = 42;
  auto existing = to.AddComponent<Marker>();

  EXPECT_EQ(ComponentExtension::CopyTo(*source, to), existing);  // the one already there
  EXPECT_EQ(existing->value, 42);
  // False asks for a new component although one exists, so the target ends with two; true removes
  // the source after its value has been copied.
  auto added = ComponentExtension::CopyTo(*source, to, false, true);
  EXPECT_NE(added, existing);
  EXPECT_EQ(added->value, 42);
  EXPECT_EQ(to.GetComponents<Marker>().size(), 2u);
  EXPECT_FALSE(from.GetComponent<Marker>());  // the source is on its way out
}

TEST(TransformExtension, OneCoordinateAtATime) {
  vantor::test::TestWorld world;
  engine::SceneObject& parent = world.Make("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  engine::Transform& t = world.Make("Child", &parent.GetTransform()).GetTransform();
  t.SetLocalPosition({1, 2, 3});
  // The parent stands at x 10, so world x 5 becomes local x 5 - 10 = -5, while y and z stay as
  // they were.
  Zarnhold::Extensions::TransformExtension::SetX(t, 5);  // world x
  EXPECT_EQ(t.LocalPosition(), engine::Vector3(-5, 2, 3));
  Zarnhold::Extensions::TransformExtension::SetLocalZ(t, 9);
  EXPECT_EQ(t.Position(), engine::Vector3(5, 2, 9));

  using Zarnhold::Extensions::Vector2Extension;
  using Zarnhold::Extensions::Vector3Extension;
  EXPECT_EQ(Vector3Extension::Round({0.5f, 1.5f, -2.5f}), engine::Vector3(0, 2, -2));  // half to even
  // Floor goes towards negative infinity: -0.5 gives -1, where cutting off the fraction would give
  // 0.
  EXPECT_EQ(Vector2Extension::Floor({-0.5f, 1.5f}), engine::Vector2(-1, 1));
  EXPECT_EQ(Vector3Extension::SetY({1, 2, 3}, 7), engine::Vector3(1, 7, 3));
  // The offset from the pivot is (1, 0, 0). The quarter turn makes it (0, 0, -1), and adding the
  // pivot (0, 0, 1) back lands on the origin.
  engine::Vector3 turned = Vector3Extension::RotateAround({1, 0, 1}, {0, 0, 1}, {0, 90, 0});
  EXPECT_NEAR(turned.x, 0, 1e-5f);
  EXPECT_NEAR(turned.z, 0, 1e-5f);  // a quarter turn about y takes +x to -z (left-handed)
}

}  // namespace
