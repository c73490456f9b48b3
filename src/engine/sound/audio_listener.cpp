/*
 * Registers the listener with the sound module while it is enabled, and does nothing when no
 * engine or sound module is there.
 */
#include "engine/sound/audio_listener.h"

#include "engine/scene/engine.h"
#include "engine/sound/sound_module.h"

namespace engine {

namespace {
SoundModule* CurrentSound() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->Module<SoundModule>() : nullptr;
}
}  // namespace

// Removed here too, so the module is told even without an OnDisable beforehand.
AudioListener::~AudioListener() {
  if (SoundModule* sound = CurrentSound()) sound->RemoveListener(*this);
}

void AudioListener::OnEnable() {
  if (SoundModule* sound = CurrentSound()) sound->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (SoundModule* sound = CurrentSound()) sound->RemoveListener(*this);
}

}  // namespace engine
