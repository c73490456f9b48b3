// Loading by address completes on a later frame, counts each load until it is released, and
// counts the destruction of an instance as its release.

#include "engine/content/addressables.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

// Exercises loading by address against a test world whose content holds one template and one file
// with two assets. A request returns a handle at once, and stepping the world completes it, so the
// tests step between asking and reading a result. They then follow the outstanding count kept for
// an address as handles are released or an instance is destroyed. The world reads its folder while
// it is being built, so types and files have to be in place before that.
class Blob : public engine::DataAsset {};

class AddressablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Types::Register<Blob>();
    dir.Write("templates/bullet.yaml", "template:\n  name: Bullet\n");
    dir.Write("data/blobs.yaml", "assets:\n  - {type: Blob, name: A}\n  - {type: Blob, name: B}\n");
    world = std::make_unique<vantor::test::TestWorld>(dir.Path());
  }
  vantor::test::TempDir dir;
  // Declared after `dir`, so it is destroyed before it.
  std::unique_ptr<vantor::test::TestWorld> world;
};

TEST_F(AddressablesTest, CompletesOnALaterFrameNeverInsideTheCall) {
  engine::AssetReference ref;
  // The part after `#` picks an asset by name. The file lists A first, so getting B back shows
  // that the name was used.
  engine::AssetReference::FromText("data/blobs#B", ref);
  bool completed = false;
  auto handle = engine::Addressables::LoadAssetAsync(ref);
  handle.OnCompleted([&] { completed = true; });
  EXPECT_FALSE(handle.IsDone());
  EXPECT_FALSE(completed);
  world->Step();
  EXPECT_TRUE(completed);
  ASSERT_TRUE(handle.ResultAs<Blob>());
  EXPECT_EQ(handle.ResultAs<Blob>()->Name(), "B");
}

TEST_F(AddressablesTest, ALoadStillOnItsWayWhenTheRunEndsLetsItsListenersGo) {
  // `watch` sees when the last owner of `held` goes, and so when the listener that captured it is
  // destroyed.
  auto held = std::make_shared<int>(1);
  std::weak_ptr<int> watch = held;
  {
    auto handle = engine::Addressables::LoadAssetAsync("templates/bullet");
    // The listener keeps the handle, as a routine waiting on it would.
    handle.OnCompleted([handle, held] {});
  }
  // From here the listener's copy is the last owner. The listener also holds the handle it is
  // registered on, a cycle that dropping the local handle does not break, so ending the run has
  // to.
  held.reset();
  world.reset();  // before the load could complete
  EXPECT_TRUE(watch.expired());
}

TEST_F(AddressablesTest, LoadsAreCountedUntilEachIsReleased) {
  auto a = engine::Addressables::LoadAssetAsync("templates/bullet");
  auto b = engine::Addressables::LoadAssetAsync("templates/bullet");
  world->Step();
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/bullet"), 2);
  engine::Addressables::Release(a);
  engine::Addressables::Release(a);  // a released handle gives nothing back twice
  // Two loads less one release leaves 1. Had the repeated release counted, this would already be 0
  // while `b` is still held.
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/bullet"), 1);
  engine::Addressables::Release(b);
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/bullet"), 0);
}

TEST_F(AddressablesTest, DestroyingAnInstanceCountsAsItsRelease) {
  engine::AssetReference ref;
  engine::AssetReference::FromText("templates/bullet", ref);
  auto h = engine::Addressables::InstantiateAsync(ref);
  world->Step();
  auto bullet = h.ResultAs<engine::SceneObject>();
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->Name(), "Bullet(Clone)");
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/bullet"), 1);
  // The handle `h` is not released here, so the drop from 1 to 0 comes from the destruction alone.
  engine::Destroy(bullet);
  world->Step();
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/bullet"), 0);
}

TEST_F(AddressablesTest, AnUnknownAddressFailsWithAnErrorAndHoldsNothing) {
  engine::LogCapture capture;
  auto h = engine::Addressables::LoadAssetAsync("templates/missing");
  world->Step();
  EXPECT_EQ(h.Status(), engine::LoadStatus::Failed);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "templates/missing"));
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/missing"), 0);
}

TEST_F(AddressablesTest, ContentNamingAMissingAddressIsAnErrorAtLoad) {
  struct Holder : engine::DataAsset {
    static void Describe(engine::Fields<Holder>& f) { f.Edit("what", &Holder::what); }
    engine::AssetReference what;
  };
  engine::Types::Register<Holder>();
  vantor::test::TempDir other;
  other.Write("data/h.yaml", "assets:\n  - {type: Holder, name: H, what: templates/nowhere}\n");
  // The fixture's run ends before the second world starts, so two runs do not overlap.
  world.reset();
  engine::LogCapture capture;
  vantor::test::TestWorld w(other.Path());
  // Nothing has asked for the address yet: the error comes from reading the content, not from a
  // later load.
  ASSERT_EQ(w.Engine().GetContent().Errors().size(), 1u);
  EXPECT_NE(w.Engine().GetContent().Errors()[0].message.find("templates/nowhere"), std::string::npos);
}

}  // namespace
