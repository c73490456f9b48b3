// Finding a component by a base class with the answer kept per class: the same component as
// dynamic_cast finds, also where the base does not start the object, and none where it is no such
// class or is being destroyed.

#include "engine/scene/component_cast.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

class Steering : public engine::Component {};
class Rudder : public Steering {};
/// A base ahead of Component in the object: its Steering part does not start it.
struct Padding {
  virtual ~Padding() = default;
  double filler[3] = {1, 2, 3};
};
class Keel : public Padding, public Steering {};
class Sail : public engine::Component {};

TEST(CastComponent, FindsWhatDynamicCastFindsAndRemembersItPerClass) {
  vantor::test::TestWorld world;
  engine::SceneObject& boat = world.Make("Boat");
  Sail* sail = boat.AddComponent<Sail>().Get();
  Keel* keel = boat.AddComponent<Keel>().Get();
  engine::SceneObject& dinghy = world.Make("Dinghy");
  Rudder* rudder = dinghy.AddComponent<Rudder>().Get();
  for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first learnt
    EXPECT_EQ(engine::CastComponent<Steering>(sail), nullptr);
    EXPECT_EQ(engine::CastComponent<Steering>(keel), dynamic_cast<Steering*>(static_cast<engine::Component*>(keel)));
    EXPECT_EQ(engine::CastComponent<Keel>(keel), keel);
    EXPECT_EQ(engine::CastComponent<Steering>(rudder), rudder);
    EXPECT_EQ(engine::FindComponent<Steering>(boat), static_cast<Steering*>(keel));
    EXPECT_EQ(engine::FindComponent<Rudder>(boat), nullptr);
    EXPECT_EQ(engine::FindComponent<Steering>(dinghy), rudder);
  }
  engine::Destroy(rudder);
  EXPECT_EQ(engine::FindComponent<Steering>(dinghy), nullptr);  // on its way out: not found
}

}  // namespace
