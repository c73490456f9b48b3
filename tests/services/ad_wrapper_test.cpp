// The ads facade on the shipped boot scene: the rewarded recipe (success before close, callbacks
// run once), what the SDK is told (with the types it is told in), interstitial completion, the
// place names, and a facade whose settings asset is missing.

#include "services/ads/ad_wrapper.h"

#include <gtest/gtest.h>

#include <variant>

#include "services/ads/ad_places.h"
#include "services/publisher/publisher_sdk.h"
#include "support/test_world.h"

namespace {

using Korvane::AdWrapper;

struct AdsFixture : ::testing::Test {
  vantor::test::GameWorld world;
  std::vector<PublisherSdkCall> calls;
  engine::EventToken token;

  void SetUp() override {
    ASSERT_TRUE(world.Booted());
    token = PublisherSdk::EventCall().Add([this](const PublisherSdkCall& c) { calls.push_back(c); });
    world.StepSeconds(1.5);  // started, and the first video has loaded
  }
  void TearDown() override { PublisherSdk::EventCall().Remove(token); }

  std::vector<std::string> order;

  // Shows a rewarded video by the screens' recipe and returns the order of events and callbacks.
  std::vector<std::string> ShowRewarded(std::string_view place) {
    order.clear();
    AdWrapper::Rewarded()
        ->ClearCallbacks()
        .OnSuccess([this] { order.push_back("success"); })
        .OnClosed([this] { order.push_back("closed"); })
        .Show(place);
    EXPECT_FALSE(AdWrapper::Rewarded()->IsReady());
    world.StepSeconds(3.5);  // the video, then the next one loading
    return order;
  }
};

TEST_F(AdsFixture, ARewardedVideoRunsEventsAndCallbacksInOrderOnceEach) {
  ASSERT_TRUE(AdWrapper::IsReady());
  ASSERT_TRUE(AdWrapper::Rewarded()->IsReady());
  auto* rewarded = AdWrapper::Rewarded();
  rewarded->EventSuccess.Add([this] { order.push_back("EventSuccess"); });
  rewarded->EventClose.Add([this] { order.push_back("EventClose"); });

  EXPECT_EQ(ShowRewarded(Korvane::RewardPlaceTo::String(Korvane::RewardPlace::DebriefingCoins)),
            (std::vector<std::string>{"EventSuccess", "success", "EventClose", "closed"}));
  EXPECT_TRUE(rewarded->IsGotReward());
  EXPECT_TRUE(rewarded->IsReady());  // the next video has loaded

  // A show without new callbacks runs only the events: the one-shot callbacks were cleared.
  order.clear();
  rewarded->Show("reward_lobby_upgrade");
  world.StepSeconds(3.5);
  EXPECT_EQ(order, (std::vector<std::string>{"EventSuccess", "EventClose"}));

  PublisherSdk::SetRewardedOutcome(RewardedOutcome::ClosedEarly);
  EXPECT_EQ(ShowRewarded("reward_lobby_upgrade"), (std::vector<std::string>{"EventClose", "closed"}));
  EXPECT_FALSE(rewarded->IsGotReward());
}

TEST_F(AdsFixture, EveryShowIsReportedWithItsPlacement) {
  engine::LogCapture capture(false);
  ShowRewarded("reward_debriefing_coins");
  ShowRewarded("");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Show on `Unnamed`."));
  std::vector<std::string> placements;
  for (const auto& c : calls) {
    if (c.call != "TrackCustomEvent" || c.args[0].second != "RV") continue;
    ASSERT_EQ(c.args.size(), 3u);
    EXPECT_EQ(c.args[1].first, "placement");
    EXPECT_EQ(c.args[2], (std::pair<std::string, std::string>{"level", "1"}));
    placements.push_back(c.args[1].second);
    // The place goes as text and the level as a whole number.
    ASSERT_EQ(c.properties.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<std::string>(c.properties[0].second.Get()));
    EXPECT_EQ(c.properties[1], (std::pair<std::string, PublisherValue>{"level", int64_t{1}}));
  }
  EXPECT_EQ(placements, (std::vector<std::string>{"reward_debriefing_coins", ""}));
}

TEST_F(AdsFixture, APlaceGivenAsAnEnumGoesOutAsItsMemberName) {
  AdWrapper::Interstitial()->ClearCallbacks().Show(Korvane::InterPlace::LevelFail);
  AdWrapper::Rewarded()->ClearCallbacks().Show(Korvane::RewardPlace::Upgrade);
  world.StepSeconds(3.5);
  std::vector<std::string> places;
  for (const auto& c : calls)
    if (c.call == "ShowInterstitial" || c.call == "ShowRewardedVideo") places.push_back(c.args[0].second);
  EXPECT_EQ(places, (std::vector<std::string>{"LevelFail", "Upgrade"}));
}

TEST(AdWrapperWithoutSettings, SaysSoAndPacesByTheDefaults) {
  vantor::test::TempDir content;
  content.Write("settings/empty.yaml", "assets: []\n");
  vantor::test::TestWorld world(content.Path());
  engine::LogCapture log;
  world.Make("Services").AddComponent<AdWrapper>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No AdSettings at the resource path \"Korvane/AdSettings\""));
  EXPECT_TRUE(AdWrapper::IsReady());
  EXPECT_NE(AdWrapper::Rewarded(), nullptr);
  EXPECT_FALSE(AdWrapper::IsUseDelayBetweenInterstitials());
  EXPECT_EQ(AdWrapper::DelayInSecondsBeforeFirstInterstitialAd(), 60);
  EXPECT_EQ(AdWrapper::DelayBetweenInterstitials(), 30);
  EXPECT_EQ(AdWrapper::MaxGamesBetweenInterstitialAds(), 3);
  EXPECT_EQ(AdWrapper::DelayInSecondsBetweenRewardedVideoAndInterstitial(), -1);
}

TEST_F(AdsFixture, AVideoThatNeverLoadedStillCloses) {
  PublisherSdk::SetRewardedOutcome(RewardedOutcome::NotLoaded);
  ShowRewarded("reward_lobby_upgrade");
  // The first show took the loaded video; the next finds none and still ends the flow.
  EXPECT_EQ(ShowRewarded("reward_lobby_upgrade"), (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(AdWrapper::Rewarded()->IsReady());
}

TEST_F(AdsFixture, InterstitialsCompleteWhetherOrNotTheSdkShowsThem) {
  int closed = 0;
  AdWrapper::Interstitial()->ClearCallbacks().OnClosed([&] { ++closed; }).Show(Korvane::InterPlaceTo::String(Korvane::InterPlace::LevelBetween));
  world.StepSeconds(2.0);
  EXPECT_EQ(closed, 1);
  // Within the SDK's pacing nothing is shown, and the flow still ends.
  AdWrapper::Interstitial()->OnClosed([&] { ++closed; }).Show("inter_level_fail");
  world.Step(2);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(PublisherSdk::IsShowingAd());
}

TEST(AdPlaces, NamesForTheSdk) {
  EXPECT_EQ(Korvane::InterPlaceTo::String(Korvane::InterPlace::LevelBetween), "inter_level_between");
  EXPECT_EQ(Korvane::InterPlaceTo::String(Korvane::InterPlace::LevelFail), "inter_level_fail");
  EXPECT_EQ(Korvane::InterPlaceTo::String(Korvane::InterPlace::LevelRestart), "inter_level_restart");
  EXPECT_EQ(Korvane::RewardPlaceTo::String(Korvane::RewardPlace::DebriefingCoins), "reward_debriefing_coins");
  EXPECT_EQ(Korvane::RewardPlaceTo::String(Korvane::RewardPlace::Upgrade), "reward_lobby_upgrade");
  EXPECT_EQ(Korvane::InterPlaceTo::String(static_cast<Korvane::InterPlace>(3)), "");
  EXPECT_EQ(Korvane::RewardPlaceTo::String(static_cast<Korvane::RewardPlace>(2)), "");
}

}  // namespace
