// The two checks of remote A/B values: equality with a text (an unset value equals an empty one)
// and the value as a whole number, -1 when it is not one.

#include "services/remote/remote_utils.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "services/remote/remote_config.h"
#include "support/test_world.h"

namespace {

using Korvane::AbTestId;
using Korvane::RemoteConfig;
using Korvane::RemoteUtils;

TEST(RemoteUtils, ComparesAndParsesTheTestsRemoteText) {
  vantor::test::TestWorld world;
  auto table = world.Make("Remote").AddComponent<RemoteConfig>();
  table->configs.push_back({RemoteConfig::Kind::ABTest, "InterShow", "B"});
  table->configs.push_back({RemoteConfig::Kind::ABTest, "BannerShow", "12"});
  engine::LogCapture capture;

  EXPECT_TRUE(RemoteUtils::Assert(AbTestId::InterShow, "B"));
  EXPECT_FALSE(RemoteUtils::Assert(AbTestId::InterShow, "b"));  // ordinal: case counts
  EXPECT_EQ(RemoteUtils::GetInt(AbTestId::InterShow), -1);
  EXPECT_EQ(RemoteUtils::GetInt(AbTestId::BannerShow), 12);

  RemoteConfig::SetDebugKey(AbTestId::InterShow, "7");  // a debug key wins over the table
  EXPECT_TRUE(RemoteUtils::Assert(AbTestId::InterShow, "7"));
  EXPECT_EQ(RemoteUtils::GetInt(AbTestId::InterShow), 7);

  // A test the table lacks reads as empty text: it equals "" and is no number.
  EXPECT_TRUE(RemoteUtils::Assert(AbTestId::None, ""));
  EXPECT_EQ(RemoteUtils::GetInt(AbTestId::None), -1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Can't find `None` test!"));
}

}  // namespace
