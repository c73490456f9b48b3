/*
 * Exercises the event list: listeners are added as an object with a method, as a bare callable, or
 * as a callable with an owning scene object. The tests record calls in a log or counter and
 * compare it after each raise. They fix the order of calls, which entry a removal takes, and what
 * happens when the list changes during a raise or an owner is destroyed.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnRaise(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(Event, ListenersRunInSubscriptionOrderAndDuplicatesRunTwice) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  engine::Event<int> e;
  e.Add(&a, &Listener::OnRaise);
  e.Add(&b, &Listener::OnRaise);
  e.Add(&a, &Listener::OnRaise);
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Event, RemoveTakesTheLastMatchingEntry) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  engine::Event<int> e;
  e.Add(&a, &Listener::OnRaise);
  e.Add(&b, &Listener::OnRaise);
  e.Add(&a, &Listener::OnRaise);
  // Of the entries a, b, a the third goes, so a still runs ahead of b.
  e.Remove(&a, &Listener::OnRaise);
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
  e.Remove(&a, &Listener::OnRaise);
  e.Remove(&a, &Listener::OnRaise);  // nothing left to remove: harmless
  log.clear();
  e.Raise(3);
  EXPECT_EQ(log, (std::vector<std::string>{"b3"}));
}

TEST(Event, ARaiseWalksTheListAsItStoodAtTheRaise) {
  std::vector<std::string> log;
  engine::Event<> e;
  // Declared ahead of the first listener, which captures it by reference, and filled in only once
  // the second is added.
  engine::EventToken second;
  e.Add([&] {
    log.push_back("first");
    e.Remove(second);                            // still runs in this raise
    e.Add([&] { log.push_back("added"); });       // runs from the next raise
  });
  second = e.Add([&] { log.push_back("second"); });
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  // This raise adds yet another listener, which again has to wait, so "added" appears only once.
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ListenerOfADestroyedObjectIsSkipped) {
  vantor::test::TestWorld world;
  engine::SceneObject& o = world.Make("owner");
  int calls = 0;
  engine::Event<> e;
  e.Add(&o, [&] { ++calls; });
  e.Raise();
  engine::Destroy(&o);
  // Destruction takes effect at the end of the frame, so a step is needed before the next raise.
  world.Step();
  e.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(e.Count(), 0u);
}

}  // namespace
