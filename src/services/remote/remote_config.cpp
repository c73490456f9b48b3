/*
 * Looks up configuration values and A/B test decisions by name in the configs of the current
 * RemoteConfig object. OnCreate registers that object in an engine slot, which also holds the
 * debug keys; a debug key takes precedence over an item's default value. KeyOf returns the
 * resulting text, which the split helpers spread over a caller's list, while DecisionOf matches it
 * against the item's decisions. The debug keys live outside the object, so they can be set before
 * it exists.
 */
#include "services/remote/remote_config.h"

#include "engine/base/number_text.h"
#include "engine/base/split.h"
#include "engine/scene/engine.h"

namespace Korvane {

namespace {
constexpr const char* kSender = "[RemoteConfig]";

struct RemoteState {
  engine::Ref<RemoteConfig> current;
  std::map<std::string, std::string> debugKeys;
};
RemoteState& State() { return engine::Engine::Current().Slot<RemoteState>(); }

const char* KindName(RemoteConfig::Kind k) { return k == RemoteConfig::Kind::Config ? "Config" : "ABTest"; }

}  // namespace

void RemoteConfig::OnCreate() {
  State().current = engine::Ref<RemoteConfig>(this);
  ADebug::Verbose("Initialized.", kSender);
}

engine::Ref<RemoteConfig> RemoteConfig::Current() {
  ADebug::Assert(!State().current, "Not initialized yet!", kSender);
  return State().current;
}

bool RemoteConfig::IsInitialized() { return static_cast<bool>(State().current); }

// Holds one callback for the next update: a second call replaces the first, and a call made before
// the object exists is dropped.
void RemoteConfig::OnConfigUpdate(std::function<void()> callback) {
  if (IsInitialized()) State().current->_configUpdateCallback = std::move(callback);
}

void RemoteConfig::RemoteConfigUpdatedHandler() {
  ADebug::Verbose("The configuration came from the analytics service.", kSender);
  EventConfigUpdate.Raise();
  // Moved out and cleared before it runs, so a callback that registers another for the following
  // update does not have it wiped.
  auto cb = std::move(_configUpdateCallback);
  _configUpdateCallback = nullptr;
  if (cb) cb();
}

// Returns a copy of the first item with the name. An unknown name logs an error and gives a
// default item, so callers that must tell the two apart pass found.
RemoteConfig::ConfigItem RemoteConfig::ItemOf(const std::string& name, bool* found) {
  if (found) *found = false;
  if (!IsInitialized()) return {};
  for (const auto& item : State().current->configs) {
    if (item.name != name) continue;
    if (found) *found = true;
    return item;
  }
  ADebug::Error("Can't find `" + name + "` test! (-1)", kSender);
  return {};
}

// A debug key is enough on its own, even with no item. A default of "30" with a debug key of "10"
// gives "10".
std::string RemoteConfig::KeyOf(const std::string& name, bool warnKind, bool* hasValue) {
  bool found = false;
  ConfigItem item = ItemOf(name, &found);
  if (warnKind && item.kind != Kind::Config)
    ADebug::Warning("Requesting `" + name + "` as config value but it's a `" + KindName(item.kind) + "` value.", kSender);
  auto& keys = State().debugKeys;
  auto it = keys.find(name);
  if (hasValue) *hasValue = found || it != keys.end();
  return it != keys.end() ? it->second : item.defaultValue;
}

std::vector<std::string> RemoteConfig::KeysOf(const std::string& name) {
  std::vector<std::string> out;
  if (!IsInitialized()) return out;
  for (const auto& d : ItemOf(name).decisions) out.push_back(d.key);
  return out;
}

int RemoteConfig::ToInt(const std::string& text, int fallback) {
  int32_t v = 0;
  return engine::NumberText::TryParseInt(text, v) ? v : fallback;
}

// The result list brings in the defaults and also sets the expected length: with three entries and
// a comma, "1,2,3" replaces all of them, while "1,2" logs a warning and changes none.
void RemoteConfig::SplitInto(const std::string& name, char sep, std::vector<std::string>& result) {
  bool hasValue = false;
  std::string value = KeyOf(name, true, &hasValue);
  if (!hasValue) return;  // no item and no debug key: the caller's defaults stand
  auto parts = engine::Split(value, sep);
  if (parts.size() != result.size()) {
    ADebug::Warning("Length of config values is not equals to server version! (value=" + value + ")", kSender);
    return;
  }
  for (size_t i = 0; i < parts.size(); ++i) result[i] = std::string(parts[i]);
}

void RemoteConfig::SplitIntoInts(const std::string& name, char sep, std::vector<int>& result) {
  bool hasValue = false;
  std::string value = KeyOf(name, true, &hasValue);
  if (!hasValue) return;  // no item and no debug key: the caller's defaults stand
  auto parts = engine::Split(value, sep);
  if (parts.size() != result.size()) {
    ADebug::Warning("Length of config values is not equals to server version! (value=" + value + ")", kSender);
    return;
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    int32_t v = 0;
    // Each part stands alone, so an unreadable one keeps its default: {5, 6, 7} with "1,x,3"
    // becomes {1, 6, 3}.
    if (engine::NumberText::TryParseInt(parts[i], v)) result[i] = v;
  }
}

void RemoteConfig::SetDebugKeyText(const std::string& name, const std::string& value) {
  State().debugKeys[name] = value;
  ADebug::Verbose("Set debug key `" + value + "` for `" + name + "` test.", kSender);
}

engine::Ref<Decision> RemoteConfig::DecisionOf(const std::string& name) {
  if (!IsInitialized()) return {};
  ConfigItem item = ItemOf(name);
  if (item.kind != Kind::ABTest) {
    ADebug::Warning("Requesting `" + name + "` as ABTest value but it's a `" + KindName(item.kind) + "` value.", kSender);
    return {};
  }
  std::string key = item.defaultValue;
  auto& keys = State().debugKeys;
  // Tested with count first, because operator[] on a missing name would insert an empty key that
  // later lookups would take as an override.
  bool byDebug = keys.count(name) != 0;
  if (byDebug) key = keys[name];
  ADebug::Verbose("Select decision `" + key + (byDebug ? "` by debug key." : "`."), kSender);
  for (const auto& d : item.decisions)
    if (d.key == key) return d.decision;
  ADebug::Warning("Can't find `" + key + "` decision! Try to select default decision.", kSender);
  // A debug key that names no decision falls back to the default: key "C" with decisions "A" and
  // "B" and default "A" selects "A".
  key = item.defaultValue;
  for (const auto& d : item.decisions) {
    if (d.key == key) {
      ADebug::Verbose("Selected default `" + key + "` decision.", kSender);
      return d.decision;
    }
  }
  // The default key matches no decision either, so the caller gets an empty Ref, as it does for an
  // item of the wrong kind.
  return {};
}

}  // namespace Korvane
