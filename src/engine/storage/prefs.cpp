/*
 * Forwards each static call to one PreferenceStore held in the current engine's slot. All but
 * FlushIfOpen go through Store(), so even a read or a plain Flush can be what opens the file.
 */
#include "engine/storage/prefs.h"

#include <memory>

#include "engine/scene/engine.h"
#include "engine/storage/preference_store.h"

namespace engine {

namespace {
/// The run's store; destroying the slot (with the engine) flushes and closes it.
struct PrefsSlot {
  std::unique_ptr<PreferenceStore> store;
};
}  // namespace

PreferenceStore& Prefs::Store() {
  Engine& engine = Engine::Current();
  PrefsSlot& slot = engine.Slot<PrefsSlot>();
  // saveDir is read only here, so changing it after the first use does not move this engine's
  // store. The slot owns the store: don't keep the returned reference past the engine.
  if (!slot.store) slot.store = std::make_unique<PreferenceStore>(engine.Options().saveDir);
  return *slot.store;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
bool Prefs::Flush() { return Store().Flush(); }

// Tests the slot's pointer instead of calling Store(), so flushing an unused store opens no
// database and counts as success, as does having no engine.
bool Prefs::FlushIfOpen() {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return true;
  PrefsSlot& slot = engine->Slot<PrefsSlot>();
  return !slot.store || slot.store->Flush();
}

}  // namespace engine
