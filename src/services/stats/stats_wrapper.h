#pragma once
// The game's analytics fan-out. Gameplay code reports events by an enum id, optionally with text
// properties, and the wrapper hands each one to every registered adapter that tracks events. Until
// every adapter reports ready, events wait in a queue and are replayed in order. The game ships no
// adapter: with the component in the boot scene the wrapper is ready at once and events end in a
// verbose log line; without it they stay queued for the run.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/number_text.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"
#include "engine/scene/component.h"
#include "services/value_text.h"

namespace Korvane {

enum class TrackId : int32_t {
  FirstLaunch = 0,
  GameStarted = 1,
  LevelStarted = 2,
  LevelCompleted = 3,
  LevelFailed = 4,
  WeaponUnlocked = 5,
  ChestOpened = 6
};

/// One value per outside analytics back-end an adapter may stand for.
enum class AdapterId : int32_t { Undefined = 0, Metrics = 1, Attribution = 2, Crashes = 3, Funnel = 4, Revenue = 5, Console = 6 };

class StatsSettings : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<StatsSettings>& f) {
    f.Edit("apiKey", &StatsSettings::apiKey).Edit("debugMode", &StatsSettings::debugMode);
  }
  std::string apiKey;
  bool debugMode = false;
};

/// An event id of any described enum, as the adapters receive it.
struct StatsEventId {
  std::type_index type = typeid(void);
  int64_t value = 0;
  std::string name;

  template <class T>
  static StatsEventId Of(T id) {
    return {typeid(T), static_cast<int64_t>(id), std::string(engine::Enums::NameOf(id))};
  }
};

using StatsProperties = std::vector<std::pair<std::string, std::string>>;

class IAdapter {
 public:
  virtual ~IAdapter() = default;
  virtual AdapterId Id() const = 0;
  virtual bool IsReady() const = 0;
  virtual int64_t SessionId() const = 0;
  virtual std::string DeviceId() const = 0;
  virtual void Initialize() = 0;
};
class ITracker {
 public:
  virtual ~ITracker() = default;
  virtual void Track(const StatsEventId& aId) = 0;
  virtual void Track(const StatsEventId& aId, const std::string& aName, const std::string& aValue) = 0;
  virtual void Track(const StatsEventId& aId, const StatsProperties& aProperties) = 0;
};
class ICurrencyTracker {
 public:
  virtual ~ICurrencyTracker() = default;
  virtual void Spent(const std::string& aItemName, int aCost, const std::string& aCurrency) = 0;
};
class IUserProperty {
 public:
  virtual ~IUserProperty() = default;
  virtual void SetUserProperty(const std::string& aKey, const std::string& aValue) = 0;
};

class StatsWrapper : public engine::Component {
 public:
  engine::Event<> EventReady;

  static const char* Version() { return "2.1"; }
  static bool IsReady();
  static engine::Ref<StatsWrapper> Current();

  static engine::Ref<StatsSettings> Settings();
  static void SetSettings(engine::Ref<StatsSettings> s);
  static void Setup();

  template <class T>
  static void Register() {
    auto adapter = std::make_shared<T>();
    static_assert(std::is_base_of_v<IAdapter, T>, "an analytics adapter implements IAdapter");
    AddAdapter(adapter, dynamic_cast<ITracker*>(adapter.get()), dynamic_cast<ICurrencyTracker*>(adapter.get()),
               dynamic_cast<IUserProperty*>(adapter.get()));
  }
  static IAdapter* GetAdapter(AdapterId aId);

  template <class T>
  static void Track(T aId) {
    TrackId(StatsEventId::Of(aId));
  }
  template <class T, class V>
  static void Track(T aId, const std::string& aName, const V& aValue) {
    TrackValue(StatsEventId::Of(aId), aName, ValueText(aValue));
  }
  template <class T>
  static void Track(T aId, const StatsProperties& aProperties) {
    TrackProperties(StatsEventId::Of(aId), aProperties);
  }

  static void GameStarted();
  static void LevelStarted();
  static void LevelStarted(int aLevel);
  static void LevelCompleted();
  static void LevelCompleted(int aLevel);
  static void LevelCompleted(float aScore);
  static void LevelCompleted(int aLevel, float aScore);
  static void LevelFailed();
  static void LevelFailed(int aLevel);
  static void LevelFailed(float aScore);
  static void LevelFailed(int aLevel, float aScore);

  static void Spent(const std::string& aItemName, int aCost, const std::string& aCurrency);
  static void SetUserProperty(const std::string& aKey, const std::string& aValue);

  /// Replays the queued events once the wrapper is ready.
  static void ApplyPending();
  /// How many events wait for readiness.
  static size_t PendingCount();

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void AddAdapter(std::shared_ptr<IAdapter> adapter, ITracker* tracker, ICurrencyTracker* currency,
                         IUserProperty* user);
  static void TrackId(const StatsEventId& aId);
  static void TrackValue(const StatsEventId& aId, const std::string& aName, const std::string& aValue);
  static void TrackProperties(const StatsEventId& aId, const StatsProperties& aProperties);
  void BecomeReady();

  size_t _waitingAdapter = 0;
  bool _waiting = false;
};

}  // namespace Korvane
