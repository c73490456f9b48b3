/*
 * Checks that loads through one asset reference share a single operation, while each caller still
 * gets its own callback and has to release its own handle.
 */
#include "common/util/address_load_helper.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

TEST(AddressLoadHelper, ASecondLoadThroughTheSameReferenceAcquiresTheFirst) {
  vantor::test::TempDir dir;
  dir.Write("templates/shell.yaml", "template:\n  name: Shell\n");
  vantor::test::TestWorld world(dir.Path());
  engine::AssetReference ref;
  engine::AssetReference::FromText("templates/shell", ref);
  int loaded = 0;
  auto a = AddressLoadHelper::LoadAssetAsyncIfValid(ref, [&](const engine::AsyncHandle&) { ++loaded; });
  // No frame has run yet, so the first load is still pending and this call has to join it.
  auto b = AddressLoadHelper::LoadAssetAsyncIfValid(ref, [&](const engine::AsyncHandle&) { ++loaded; });
  EXPECT_EQ(a.Operation(), b.Operation());
  world.Step();
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/shell"), 2);
  auto c = AddressLoadHelper::LoadAssetAsyncIfValid(ref, [&](const engine::AsyncHandle&) { ++loaded; });
  EXPECT_EQ(loaded, 3);  // already done: at once
  // Three handles were taken, so the count reaches 0 only after three releases.
  engine::Addressables::Release(a);
  engine::Addressables::Release(b);
  engine::Addressables::Release(c);
  EXPECT_EQ(engine::Addressables::OutstandingLoads("templates/shell"), 0);
}

}  // namespace
