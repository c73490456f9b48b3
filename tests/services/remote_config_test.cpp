// The remote-configuration table (values, split values, A/B decisions and debug keys), the remote
// items fetched after the SDK's start-up, and the bootstrapper's one-time interstitial set-up.

#include "services/remote/remote_config.h"

#include <gtest/gtest.h>

#include "core/app/game.h"
#include "services/ads/ad_wrapper.h"
#include "services/remote/remote_configs_loader.h"
#include "support/test_world.h"

namespace {

using Korvane::AbTestId;
using Korvane::ConfigId;
using Korvane::RemoteConfig;

// The static RemoteConfig calls answer from the `table` made here, which holds one plain value,
// InterSetup, and one A/B test, InterShow, with the decisions A and B. `world` is declared first,
// so the references to its components are destroyed before it is.
struct RemoteConfigFixture : ::testing::Test {
  vantor::test::TestWorld world;
  engine::Ref<RemoteConfig> table;
  engine::Ref<Korvane::DecisionA> a;
  engine::Ref<Korvane::DecisionB> b;

  // Verbosity is global to the process. GoogleTest builds a new fixture object for each test, so
  // this reads the level before SetUp raises it, and TearDown puts it back for whichever test runs
  // next.
  Verbosity saved = ADebug::Config().verbosity;
  void TearDown() override { ADebug::Config().verbosity = saved; }
  void SetUp() override {
    ADebug::Config().verbosity = Verbosity::Verbose;
    a = world.Make("A").AddComponent<Korvane::DecisionA>();
    b = world.Make("B").AddComponent<Korvane::DecisionB>();
    table = world.Make("Remote").AddComponent<RemoteConfig>();
    // InterSetup has to stay the first entry, because SetInterSetup writes to index 0.
    table->configs.push_back({RemoteConfig::Kind::Config, "InterSetup", "1/20"});
    RemoteConfig::ConfigItem test{RemoteConfig::Kind::ABTest, "InterShow", "A"};
    // Each key leads to a component of its own, so comparing pointers shows which decision was
    // picked. The default text, A, names one of the keys, and the fallback relies on that.
    test.decisions = {{"A", engine::Ref<Korvane::Decision>(a.Get())}, {"B", engine::Ref<Korvane::Decision>(b.Get())}};
    table->configs.push_back(test);
  }
  // Edits the entry in place; the next static call reads the new text, with no update handler run
  // in between.
  void SetInterSetup(const std::string& v) { table->configs[0].defaultValue = v; }
};

TEST_F(RemoteConfigFixture, SplitValuesFillTheCallersDefaultsOnlyWhenThePartsMatch) {
  struct Case {
    const char* value;
    std::vector<int> expected;
    bool lengthWarning;
  };
  // The first row equals the starting numbers, so it is the missing warning that shows its two
  // parts were accepted. In the second, 0 replaces 1 while x leaves 20 alone. The empty text of
  // the last row is a value that exists but does not fit two slots, so it warns, unlike an item
  // the table lacks.
  const Case cases[] = {
      {"1/20", {1, 20}, false},
      {"0/x", {0, 20}, false},   // an unparsable part keeps its default
      {"1/2/3", {1, 20}, true},  // a different part count leaves the array as it was
      {"", {1, 20}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetInterSetup(c.value);
    engine::LogCapture capture(false);
    std::vector<int> pair{1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', pair);
    EXPECT_EQ(pair, c.expected);
    EXPECT_EQ(capture.Contains(engine::LogLevel::Warning, "Length of config values is not equals to server version!"),
              c.lengthWarning);
  }

  SetInterSetup("a/b");
  std::vector<std::string> texts{"x", "y"};
  RemoteConfig::GetConfig(ConfigId::InterSetup, '/', texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RemoteConfigFixture, WholeNumbersKindsAndMissingItems) {
  SetInterSetup("abc");
  EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterSetup), -1);
  SetInterSetup("42");
  EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterSetup), 42);

  engine::LogCapture capture(false);
  EXPECT_EQ(RemoteConfig::GetConfig(AbTestId::InterShow), "A");  // still answers, with a warning
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Requesting `InterShow` as config value but it's a `ABTest` value."));
  EXPECT_EQ(RemoteConfig::GetKey(AbTestId::InterShow), "A");
  EXPECT_EQ(RemoteConfig::GetKeys(AbTestId::InterShow), (std::vector<std::string>{"A", "B"}));

  // No such item and no debug key: no value at all, so the caller's defaults stand, whatever
  // their number.
  std::vector<int> untouched{7, 8};
  RemoteConfig::GetConfigAsInt(ConfigId::InterDebrief, '/', untouched);
  EXPECT_EQ(untouched, (std::vector<int>{7, 8}));
  // One slot is the telling size: if a missing item were split as empty text into one empty part,
  // the counts would match and `keep` would be lost.
  std::vector<std::string> single{"keep"};
  RemoteConfig::GetConfig(ConfigId::InterDebrief, '/', single);
  EXPECT_EQ(single, (std::vector<std::string>{"keep"}));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Warning, "Length of config values"));
  // A debug key is a value: it is split as any other.
  RemoteConfig::SetDebugKey(ConfigId::InterDebrief, "3/4");
  RemoteConfig::GetConfigAsInt(ConfigId::InterDebrief, '/', untouched);
  EXPECT_EQ(untouched, (std::vector<int>{3, 4}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Can't find `InterDebrief` test! (-1)"));
  // The two kinds are not treated alike: asking an A/B test for its text still gives the text,
  // while asking a plain value for a decision gives null. Both log a warning.
  EXPECT_EQ(RemoteConfig::GetDecision(ConfigId::InterSetup), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Requesting `InterSetup` as ABTest value but it's a `Config` value."));
}

TEST_F(RemoteConfigFixture, DecisionsFollowTheDebugKeyAndFallBackToTheDefault) {
  engine::LogCapture capture(false);
  EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::InterShow).Get(), a.Get());

  RemoteConfig::SetDebugKey(AbTestId::InterShow, "B");
  EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::InterShow).Get(), b.Get());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Select decision `B` by debug key."));
  EXPECT_EQ(RemoteConfig::GetKey(AbTestId::InterShow), "B");

  // C is not among the keys A and B, so the lookup goes on to the table's default text, A, and
  // ends at the first component again rather than at null.
  RemoteConfig::SetDebugKey(AbTestId::InterShow, "C");
  EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::InterShow).Get(), a.Get());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Can't find `C` decision! Try to select default decision."));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Selected default `A` decision."));
}

// In a world with no RemoteConfig component, callers get an empty text, an empty list or null, and
// need not ask IsInitialized first.
TEST(RemoteConfigWithoutTable, AnswersEmpty) {
  vantor::test::TestWorld world;
  EXPECT_FALSE(RemoteConfig::IsInitialized());
  EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterSetup), "");
  EXPECT_EQ(RemoteConfig::GetKeys(AbTestId::InterShow).size(), 0u);
  EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::InterShow), nullptr);
}

TEST(RemoteConfigsLoader, TheShippedGameReadsTheRemoteItemsBeforeItStarts) {
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  auto loader = world.Engine().FindFirst<Korvane::RemoteConfigsLoader>();
  ASSERT_TRUE(loader);
  // Read before the test steps a frame, since the fetched items replace the defaults during the
  // second that follows: 4 becomes 3.
  EXPECT_EQ(loader->adFrequency.levelsBeforeFirstInterstitialAd, 4);  // defaults until the SDK is up
  world.StepSeconds(1.0);
  // The values served by content/settings/publisher.yaml.
  EXPECT_EQ(loader->adFrequency.levelsBeforeFirstInterstitialAd, 3);
  EXPECT_EQ(loader->adFrequency.levelsBeforeUpgradeAdEnabled, 4);
  EXPECT_EQ(loader->adFrequency.upgradeBonus, 1500);
  EXPECT_EQ(Korvane::AdWrapper::DelayInSecondsBeforeFirstInterstitialAd(), 45);
  EXPECT_EQ(Korvane::AdWrapper::DelayBetweenInterstitials(), 30);
  EXPECT_EQ(Korvane::AdWrapper::MaxGamesBetweenInterstitialAds(), 3);
}

TEST(RemoteConfigsLoader, AnUnreadableItemLeavesTheDefaultsWithAWarning) {
  vantor::test::TempDir dir;
  // The YAML around it is complete, but the JSON text lacks its closing brace and has a word where
  // a number belongs. The whole item falls back: 1500 and 4 are its defaults.
  dir.Write("settings/publisher.yaml", R"(assets:
  - type: PublisherSdkSettings
    name: PublisherSdkSettings
    remoteItems:
      - {type: AdFrequency, json: '{"upgradeBonus": "lots"'}
)");
  vantor::test::TestWorld world(dir.Path());
  engine::LogCapture capture(false);
  auto item = PublisherSdk::GetItemOrDefault<Vantor::AdFrequency>();
  EXPECT_EQ(item.upgradeBonus, 1500);
  EXPECT_EQ(item.levelsBeforeFirstInterstitialAd, 4);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "the remote item AdFrequency cannot be read"));
  // No item at all is not a fault.
  auto pacing = PublisherSdk::GetItemOrDefault<AdFrequencyConfiguration>();
  EXPECT_EQ(pacing.delayInSecondsBetweenInterstitialAds, 30);
}

TEST(Game, AppliesTheRemoteInterstitialSetUpOnceWhenTheTableUpdates) {
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  world.StepSeconds(1.0);
  auto table = RemoteConfig::Current();
  ASSERT_TRUE(table);
  // The text splits into the use flag and the delay: 0 turns the flag off and 45 becomes the
  // seconds. The entry is looked up by name, so its place in the shipped table does not matter.
  for (auto& item : table->configs)
    if (item.name == "InterSetup") item.defaultValue = "0/45";

  engine::LogCapture capture(false);
  table->RemoteConfigUpdatedHandler();
  EXPECT_FALSE(Korvane::AdWrapper::IsUseDelayBetweenInterstitials());
  EXPECT_EQ(Korvane::AdWrapper::DelayBetweenInterstitials(), 45);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "[InterstitialSettings] ► IsUseDelay: False, Delay: 45 sec."));

  // The handler unsubscribed itself: a second update changes nothing.
  for (auto& item : table->configs)
    if (item.name == "InterSetup") item.defaultValue = "1/5";
  table->RemoteConfigUpdatedHandler();
  EXPECT_EQ(Korvane::AdWrapper::DelayBetweenInterstitials(), 45);
}

}  // namespace
