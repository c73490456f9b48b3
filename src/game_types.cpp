/*
 * Calls the registrars of the seven type groups one after another, on the first call only.
 */
#include "game_types.h"

void RegisterCoreTypes();
void RegisterCommonTypes();
void RegisterGameplayTypes();
void RegisterServicesTypes();
void RegisterScreensTypes();
void RegisterTemplateScreensTypes();
void RegisterAudioTypes();

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  // Set first, so a nested call returns at once.
  done = true;
  RegisterCommonTypes();
  RegisterCoreTypes();
  RegisterGameplayTypes();
  RegisterServicesTypes();
  RegisterScreensTypes();
  RegisterTemplateScreensTypes();
  RegisterAudioTypes();
}
