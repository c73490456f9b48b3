// Registers the types of the publisher services.

#include "engine/base/types.h"
#include "services/ads/ad_places.h"
#include "services/ads/ad_wrapper.h"
#include "services/publisher/ad_screen.h"
#include "services/publisher/publisher_sdk.h"
#include "services/remote/ab_test_id.h"
#include "services/remote/remote_config.h"
#include "services/remote/remote_configs_loader.h"
#include "services/stats/stats_wrapper.h"

// The text beside each enum member is data, not decoration: Enums::NameOf supplies it to
// configuration lookups and analytics events, so changing a string here changes what those callers
// look up or send.
void RegisterServicesTypes() {
  using namespace engine;
  using namespace Korvane;
  Enums::Register<RewardedOutcome>({{"Earned", RewardedOutcome::Earned},
                                    {"ClosedEarly", RewardedOutcome::ClosedEarly},
                                    {"NotLoaded", RewardedOutcome::NotLoaded}});
  Types::Register<PublisherSdkSettings>();
  Types::Register<AdFrequencyConfiguration>();
  Types::Register<AdScreen>();

  // When one of these places is passed as an analytics property, ValueText writes the member name
  // as the value, for example LevelFail.
  Enums::Register<InterPlace>({{"LevelBetween", InterPlace::LevelBetween},
                               {"LevelFail", InterPlace::LevelFail},
                               {"LevelRestart", InterPlace::LevelRestart}});
  Enums::Register<RewardPlace>({{"DebriefingCoins", RewardPlace::DebriefingCoins}, {"Upgrade", RewardPlace::Upgrade}});
  Types::Register<AdSettings>();
  Types::Register<AdWrapper>();

  // RemoteConfig turns an id into this text and looks the item up by it, so a ConfigItem's name in
  // the scene has to match it: ConfigId::InterSetup finds the item named InterSetup.
  Enums::Register<ConfigId>({{"InterDebrief", ConfigId::InterDebrief},
                             {"InterSetup", ConfigId::InterSetup},
                             {"InterFromLvl", ConfigId::InterFromLvl}});
  // These follow the same name lookup as ConfigId, and RemoteUtils reads its values through them.
  Enums::Register<AbTestId>({{"None", AbTestId::None}, {"InterShow", AbTestId::InterShow}, {"BannerShow", AbTestId::BannerShow}});
  Enums::Register<RemoteConfig::Kind>({{"ABTest", RemoteConfig::Kind::ABTest}, {"Config", RemoteConfig::Kind::Config}});
  Types::Register<Decision>();
  // The second argument names the base class, tying this type to the Decision reference that a
  // DecisionItem holds.
  Types::Register<DecisionA, Decision>();
  Types::Register<DecisionB, Decision>();
  Types::Register<RemoteConfig>();
  Types::Register<Vantor::AdFrequency>();
  Types::Register<RemoteConfigsLoader>();

  // StatsEventId::Of copies this text into the event's name, which trackers receive and the
  // verbose log prints.
  Enums::Register<TrackId>({{"FirstLaunch", TrackId::FirstLaunch},
                            {"GameStarted", TrackId::GameStarted},
                            {"LevelStarted", TrackId::LevelStarted},
                            {"LevelCompleted", TrackId::LevelCompleted},
                            {"LevelFailed", TrackId::LevelFailed},
                            {"WeaponUnlocked", TrackId::WeaponUnlocked},
                            {"ChestOpened", TrackId::ChestOpened}});
  // StatsWrapper::GetAdapter compares the enum value, so these names play no part in finding an
  // adapter.
  Enums::Register<AdapterId>({{"Undefined", AdapterId::Undefined},
                              {"Metrics", AdapterId::Metrics},
                              {"Attribution", AdapterId::Attribution},
                              {"Crashes", AdapterId::Crashes},
                              {"Funnel", AdapterId::Funnel},
                              {"Revenue", AdapterId::Revenue},
                              {"Console", AdapterId::Console}});
  Types::Register<StatsSettings>();
  Types::Register<StatsWrapper>();
}
