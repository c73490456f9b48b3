// The injection container: registration and resolution rules, its error texts, static-type
// injection, and the mended faults (no half-written registration, cycles reported, no detached
// components).

#include "core/framework/zarn_inject_container.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using namespace Zarnhold::Inject;

class Service : public engine::Object {};
class Other : public engine::Object {};
class Special : public Other {};

class Base : public engine::Object {
 public:
  static void Describe(engine::Fields<Base>& f) { f.Inject(&Base::service); }
  engine::Ref<Service> service;
};

class Derived : public Base {
 public:
  static void Describe(engine::Fields<Derived>& f) {
    f.Inject(&Derived::other, "special");
    f.InjectProperty("Plain", &Derived::SetPlain);
  }
  void SetPlain(engine::Ref<Other> o) { plain = o; }
  engine::Ref<Other> other;
  engine::Ref<Other> plain;
};

class CycleA;
class CycleB;
class CycleA : public engine::Object {
 public:
  static void Describe(engine::Fields<CycleA>& f) { f.Inject(&CycleA::b); }
  engine::Ref<CycleB> b;
};
class CycleB : public engine::Object {
 public:
  static void Describe(engine::Fields<CycleB>& f) { f.Inject(&CycleB::a); }
  engine::Ref<CycleA> a;
};

class Part : public engine::Component {};

class InjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Types::Register<Service>();
    engine::Types::Register<Other>();
    engine::Types::Register<Special, Other>();
    engine::Types::Register<Base>();
    engine::Types::Register<Derived, Base>();
    engine::Types::Register<CycleA>();
    engine::Types::Register<CycleB>();
    engine::Types::Register<Part>();
  }
  vantor::test::TestWorld world;
  ZarnInjectContainer container;
};

std::string FailureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const InjectError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST_F(InjectTest, ResolvesItselfAsTheServiceLocator) {
  EXPECT_EQ(container.Resolve<IServiceLocator>().Get(), static_cast<IServiceLocator*>(&container));
}

TEST_F(InjectTest, ErrorTexts) {
  EXPECT_EQ(FailureOf([&] { container.Resolve<Service>(); }), "The type `Service` is not registered.");
  container.RegisterSingleton<Service>();
  EXPECT_EQ(FailureOf([&] { container.Resolve<Service>("nope"); }),
            "There is no implementation registered with the key `nope` for the type `Service`.");
  EXPECT_EQ(FailureOf([&] { container.RegisterSingleton<Service>(); }), "Register type is failed!");
  EXPECT_EQ(FailureOf([&] { container.Register<Other, Service>("k"); }), "Register type is failed!");
}

TEST_F(InjectTest, AFailedRegistrationLeavesNothingBehind) {
  container.RegisterSingleton<Service>();
  // Service already has its data: the key under Other must not be written either.
  EXPECT_THROW((container.Register<Other, Service>("k")), InjectError);
  EXPECT_EQ(FailureOf([&] { container.Resolve<Other>("k"); }), "The type `Other` is not registered.");
}

TEST_F(InjectTest, SingletonsAreMadeOnceAndOthersEachTime) {
  container.RegisterSingleton<Service>();
  container.Register<Other>();
  EXPECT_EQ(container.Resolve<Service>(), container.Resolve<Service>());
  EXPECT_NE(container.Resolve<Other>(), container.Resolve<Other>());
}

TEST_F(InjectTest, InjectionFollowsTheStaticTypeAndKeys) {
  Service service;
  Other plain;
  container.RegisterSingleton(&service);
  container.RegisterSingleton<Other, Special>("special");
  container.RegisterSingleton(&plain);
  auto special = container.Resolve<Other>("special");
  ASSERT_TRUE(special.As<Special>());

  Derived asBase;
  container.Inject<Base>(&asBase);
  EXPECT_EQ(asBase.service.Get(), &service);
  EXPECT_FALSE(asBase.other);  // only the base's members

  Derived asDerived;
  container.Inject<Derived>(&asDerived);
  EXPECT_EQ(asDerived.service.Get(), &service);
  EXPECT_EQ(asDerived.other, special);
  EXPECT_EQ(asDerived.plain.Get(), &plain);  // the property, through its setter
}

TEST_F(InjectTest, InjectingAnUnregisteredTypeRegistersItAndARealRegistrationMayFollow) {
  Service service;
  container.RegisterSingleton(&service);
  Base first;
  container.Inject<Base>(&first);
  EXPECT_TRUE(container.IsRegistered(typeid(Base)));
  EXPECT_NE(container.Resolve<Base>().Get(), &first);  // a new non-singleton
  Base hub;
  container.RegisterSingleton(&hub);  // a scene hub registering after an early injection
  EXPECT_EQ(container.Resolve<Base>().Get(), &hub);
}

TEST_F(InjectTest, UnRegisterLetsALaterSceneRegisterAgain) {
  Service a, b;
  container.RegisterSingleton(&a, typeid(Service));
  container.UnRegister(typeid(Service));
  container.RegisterSingleton(&b, typeid(Service));
  EXPECT_EQ(container.Resolve<Service>().Get(), &b);
}

TEST_F(InjectTest, ACycleIsReportedInsteadOfRecursingForever) {
  container.RegisterSingleton<CycleA>();
  container.RegisterSingleton<CycleB>();
  EXPECT_EQ(FailureOf([&] { container.Resolve<CycleA>(); }), "A cycle of dependencies: CycleA -> CycleB -> CycleA");
}

TEST_F(InjectTest, AComponentRegisteredWithoutInstanceResolvesToNoneWithAnError) {
  container.RegisterSingleton<Part>();
  engine::LogCapture capture;
  EXPECT_FALSE(container.Resolve<Part>());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Part` is a component"));
}

}  // namespace
