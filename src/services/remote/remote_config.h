#pragma once
// A table of named configuration values and A/B tests kept in a scene component, each item with a
// value set in the editor and debug overrides that live for the run. Values are read by the id's
// member name; decisions are components that an A/B test selects.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/log/a_debug.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/scene/component.h"
#include "services/remote/ab_test_id.h"

namespace Korvane {

/// The outcome of an A/B test.
class Decision : public engine::Component {
 public:
  virtual void Execute() {}
};
class DecisionA : public Decision {
 public:
  void Execute() override { ADebug::Log("Test decision A."); }
};
class DecisionB : public Decision {
 public:
  void Execute() override { ADebug::Log("Test decision B."); }
};

class RemoteConfig : public engine::Component {
 public:
  enum class Kind : int32_t { ABTest = 0, Config = 1 };

  struct DecisionItem {
    static void Describe(engine::Fields<DecisionItem>& f) { f.Edit("key", &DecisionItem::key).Edit("decision", &DecisionItem::decision); }
    std::string key;
    engine::Ref<Decision> decision;
  };
  struct ConfigItem {
    static void Describe(engine::Fields<ConfigItem>& f) {
      f.Edit("kind", &ConfigItem::kind)
          .Edit("name", &ConfigItem::name)
          .Edit("defaultValue", &ConfigItem::defaultValue)
          .Edit("comment", &ConfigItem::comment)
          .Edit("isEditComment", &ConfigItem::isEditComment)
          .Edit("isOpened", &ConfigItem::isOpened)
          .Edit("decisions", &ConfigItem::decisions);
    }
    Kind kind = Kind::ABTest;
    std::string name;
    std::string defaultValue;
    std::string comment;
    bool isEditComment = false;
    bool isOpened = false;
    std::vector<DecisionItem> decisions;
  };

  static void Describe(engine::Fields<RemoteConfig>& f) { f.Edit("configs", &RemoteConfig::configs); }

  std::vector<ConfigItem> configs;
  engine::Event<> EventConfigUpdate;

  static engine::Ref<RemoteConfig> Current();
  static bool IsInitialized();
  static void OnConfigUpdate(std::function<void()> callback);

  template <class T>
  static void SetDebugKey(T aConfigId, const std::string& aValue) {
    SetDebugKeyText(engine::Enums::NameOf(aConfigId), aValue);
  }
  template <class T>
  static std::string GetKey(T aConfigId) {
    return KeyOf(engine::Enums::NameOf(aConfigId), false);
  }
  template <class T>
  static std::vector<std::string> GetKeys(T aConfigId) {
    return KeysOf(engine::Enums::NameOf(aConfigId));
  }
  template <class T>
  static std::string GetConfig(T aConfigId) {
    return KeyOf(engine::Enums::NameOf(aConfigId), true);
  }
  /// Splits the value at `aSeparator` into the caller's array when the part count matches.
  template <class T>
  static void GetConfig(T aConfigId, char aSeparator, std::vector<std::string>& aResult) {
    SplitInto(engine::Enums::NameOf(aConfigId), aSeparator, aResult);
  }
  /// -1 when the value is not a whole number.
  template <class T>
  static int GetConfigAsInt(T aConfigId) {
    return ToInt(GetConfig(aConfigId), -1);
  }
  template <class T>
  static void GetConfigAsInt(T aConfigId, char aSeparator, std::vector<int>& aResult) {
    SplitIntoInts(engine::Enums::NameOf(aConfigId), aSeparator, aResult);
  }
  template <class T>
  static ConfigItem GetConfigItem(T aConfigId) {
    return ItemOf(engine::Enums::NameOf(aConfigId));
  }
  template <class T>
  static engine::Ref<Decision> GetDecision(T aConfigId) {
    return DecisionOf(engine::Enums::NameOf(aConfigId));
  }

  /// The configuration came from the analytics service.
  void RemoteConfigUpdatedHandler();

 protected:
  void OnCreate() override;

 private:
  static ConfigItem ItemOf(const std::string& name, bool* found = nullptr);
  /// The debug key, else the item's value; `hasValue` tells whether either exists.
  static std::string KeyOf(const std::string& name, bool warnKind, bool* hasValue = nullptr);
  static std::vector<std::string> KeysOf(const std::string& name);
  static void SplitInto(const std::string& name, char sep, std::vector<std::string>& result);
  static void SplitIntoInts(const std::string& name, char sep, std::vector<int>& result);
  static void SetDebugKeyText(const std::string& name, const std::string& value);
  static engine::Ref<Decision> DecisionOf(const std::string& name);
  static int ToInt(const std::string& text, int fallback);

  std::function<void()> _configUpdateCallback;
};

}  // namespace Korvane
