// The injection container: registration and resolution rules, its error texts, static-type
// injection, the global injector, and the mended faults (cycles reported, no detached components,
// non-singletons freed with the object that holds them).

#include "core/framework/zarn_inject_container.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/framework/zarn_inject.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Inject;

// Small object types describe which members they want injected, and the tests register them with a
// container, resolve or inject them, and check which instance arrives or which error text is
// thrown. The fixture first registers the types and their bases with the engine, then gives each
// test its own container, so registrations do not carry over between tests. The last test leaves
// the container aside and calls the global injector while none is installed.
class Service : public engine::Object {};
class Other : public engine::Object {};
class Special : public Other {};

class Base : public engine::Object {
 public:
  static void Describe(engine::Fields<Base>& f) { f.Inject(&Base::service); }
  engine::Ref<Service> service;
};

// Describe lists only what Derived adds; the service member comes from Base through the base named
// in SetUp. The member asks for the key "special" and the property asks without a key, so two
// registrations of Other can be told apart.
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

// Each class holds a Ref to the other, so both names must be declared before either body. Making
// one needs the other, which is the loop that the cycle test resolves.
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

class Holder : public engine::Object {
 public:
  static void Describe(engine::Fields<Holder>& f) { f.Inject(&Holder::other); }
  engine::Ref<Other> other;
};

class InjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Types::Register<Service>();
    engine::Types::Register<Other>();
    // The second type argument names the base. Here it ties Special to Other, and below it ties
    // Derived to Base, whose members are injected along with its own.
    engine::Types::Register<Special, Other>();
    engine::Types::Register<Base>();
    engine::Types::Register<Derived, Base>();
    engine::Types::Register<CycleA>();
    engine::Types::Register<CycleB>();
    engine::Types::Register<Part>();
    engine::Types::Register<Holder>();
  }
  vantor::test::TestWorld world;
  ZarnInjectContainer container;
};

// Runs f and returns the text of the InjectError it throws. An exception of another type is not
// caught and fails the test, and a normal return gives a text that no expected message equals.
std::string FailureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const InjectError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST_F(InjectTest, ResolvesItselfAsTheServiceLocator) {
  // Nothing was registered beforehand: the container answers for IServiceLocator with itself.
  EXPECT_EQ(container.Resolve<IServiceLocator>().Get(), static_cast<IServiceLocator*>(&container));
}

TEST_F(InjectTest, ErrorTexts) {
  EXPECT_EQ(FailureOf([&] { container.Resolve<Service>(); }), "The type `Service` is not registered.");
  container.RegisterSingleton<Service>();
  // Once the type is known, a wrong key gives a different message from an unknown type.
  EXPECT_EQ(FailureOf([&] { container.Resolve<Service>("nope"); }),
            "There is no implementation registered with the key `nope` for the type `Service`.");
  EXPECT_EQ(FailureOf([&] { container.RegisterSingleton<Service>(); }), "Register type is failed!");
  EXPECT_EQ(FailureOf([&] { container.Register<Other, Service>("k"); }), "Register type is failed!");
}

TEST_F(InjectTest, AFailedRegistrationKeepsTheKeyItAddedOnTheKnownImplementation) {
  container.RegisterSingleton<Service>();
  auto service = container.Resolve<Service>();
  // Service is known already: the registration fails, but its key under Other was written first
  // and stays, resolving to Service's own registration.
  EXPECT_EQ(FailureOf([&] { container.Register<Other, Service>("k"); }), "Register type is failed!");
  // The lookup goes by typeid and is compared as a plain object, because Service does not derive
  // from Other.
  EXPECT_EQ(container.Resolve(typeid(Other), "k"), service.Get());
  // A key that is taken fails before anything is written.
  EXPECT_EQ(FailureOf([&] { container.Register<Other, Special>("k"); }), "Register type is failed!");
  EXPECT_EQ(container.Resolve(typeid(Other), "k"), service.Get());
  container.Register<Special>();  // Special's data was not written by the failed call
  EXPECT_TRUE(container.Resolve<Special>());
  // Other is known by now through the key "k", so the message is about the missing empty key and
  // not about an unregistered type.
  EXPECT_EQ(FailureOf([&] { container.Resolve<Other>(); }),
            "There is no implementation registered with the key `` for the type `Other`.");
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
  // Resolved before the injections below, so that asDerived.other can be compared with this same
  // singleton.
  auto special = container.Resolve<Other>("special");
  ASSERT_TRUE(special.As<Special>());

  Derived asBase;
  // The type argument decides what is filled, not the real type of the object: asBase is a
  // Derived, yet it is treated as a Base.
  container.Inject<Base>(&asBase);
  EXPECT_EQ(asBase.service.Get(), &service);
  EXPECT_FALSE(asBase.other);  // only the base's members

  Derived asDerived;
  container.Inject<Derived>(&asDerived);
  EXPECT_EQ(asDerived.service.Get(), &service);
  EXPECT_EQ(asDerived.other, special);
  EXPECT_EQ(asDerived.plain.Get(), &plain);  // the property, through its setter
}

TEST_F(InjectTest, AnInjectedTypeRegistersItselfAndStaysANonSingleton) {
  Service service;
  container.RegisterSingleton(&service);
  Base first;
  // Base was never registered by hand. Injecting into an object of that type registers the type,
  // but does not make this object its instance.
  container.Inject<Base>(&first);
  EXPECT_EQ(first.service.Get(), &service);
  EXPECT_TRUE(container.IsRegistered(typeid(Base)));
  EXPECT_NE(container.Resolve<Base>().Get(), &first);  // a new non-singleton
  Base hub;
  // The registration left behind by Inject is enough to refuse a singleton of the same type, and
  // the refused hub does not replace it.
  EXPECT_EQ(FailureOf([&] { container.RegisterSingleton(&hub); }), "Register type is failed!");
  EXPECT_NE(container.Resolve<Base>().Get(), &hub);
  container.UnRegister(typeid(Base));  // what a scene does before it registers the type again
  container.RegisterSingleton(&hub);
  EXPECT_EQ(container.Resolve<Base>().Get(), &hub);
}

TEST_F(InjectTest, ANonSingletonLivesAsLongAsTheObjectWhoseMemberHoldsIt) {
  container.Register<Other>();
  Holder kept;
  container.Inject<Holder>(&kept);
  // This Ref sits outside the block but does not keep the instance alive: it reads as none once
  // the instance is freed.
  engine::Ref<Other> gone;
  {
    Holder passing;
    container.Inject<Holder>(&passing);
    gone = passing.other;
    ASSERT_TRUE(gone);
  }
  // More short-lived holders come and go while kept stays in scope, so the checks below show that
  // freeing follows the holder and not the number of injections.
  for (int i = 0; i < 3; ++i) {
    Holder again;
    container.Inject<Holder>(&again);
  }
  EXPECT_FALSE(gone) << "the instance made for an object that is gone is freed";
  EXPECT_TRUE(kept.other) << "the instance of a living object stays";
}

TEST_F(InjectTest, UnRegisterLetsALaterSceneRegisterAgain) {
  Service a, b;
  container.RegisterSingleton(&a, typeid(Service));
  container.UnRegister(typeid(Service));
  // Without the UnRegister before it, this second registration of Service would fail as it does in
  // ErrorTexts.
  container.RegisterSingleton(&b, typeid(Service));
  EXPECT_EQ(container.Resolve<Service>().Get(), &b);
}

TEST_F(InjectTest, ACycleIsReportedInsteadOfRecursingForever) {
  container.RegisterSingleton<CycleA>();
  container.RegisterSingleton<CycleB>();
  // The path begins and ends with the type that was asked for: CycleA needs CycleB, which needs
  // CycleA again while that is still being made.
  EXPECT_EQ(FailureOf([&] { container.Resolve<CycleA>(); }), "A cycle of dependencies: CycleA -> CycleB -> CycleA");
}

TEST_F(InjectTest, AComponentRegisteredWithoutInstanceResolvesToNoneWithAnError) {
  // Registering the component type succeeds. The error comes at Resolve, which returns none
  // instead of throwing, so the log capture has to exist before that call.
  container.RegisterSingleton<Part>();
  engine::LogCapture capture;
  EXPECT_FALSE(container.Resolve<Part>());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Part` is a component"));
}

TEST_F(InjectTest, InjectingBeforeTheInjectorIsInstalledFailsWithAMessage) {
  // This test depends on no injector being installed in the process. If another test left one
  // behind, it stops here instead of reporting a misleading failure below.
  ASSERT_EQ(ZarnInject::Injector(), nullptr);
  Base early;
  try {
    ZarnInject::InjectMono<Base>(&early);
    FAIL() << "an injection without an injector must fail";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("no injector is installed yet"), std::string::npos) << e.what();
  }
  // Both entry points fail in the same way, and the object is left as it was, with its service
  // member empty.
  EXPECT_THROW(ZarnInject::Inject<Base>(&early), std::logic_error);
  EXPECT_FALSE(early.service);
}

}  // namespace
