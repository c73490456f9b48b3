/*
 * Answers tutorial requests raised on the TutorialMaster of the same object by showing one text.
 * References are gathered at creation, and the handlers are attached only while the component is
 * enabled. A request has to pass the name, the shown flag and the level limit before the text goes
 * to the tutorial controller. The shown flag links one request to the next: showing sets it and a
 * level start clears it.
 */
#include "gameplay/achievements/tutorial_bullet_damage.h"

#include "common/persistence/save_box.h"
#include "core/app/game.h"
#include "core/app/menu_lookup.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/flow/game_manager.h"
#include "screens/tutorial/tutorial_controller.h"

namespace Vantor {

void TutorialBulletDamage::Describe(engine::Fields<TutorialBulletDamage>& f) {
  f.Edit("tutorialName", &TutorialBulletDamage::tutorialName)
      .Edit("showDuration", &TutorialBulletDamage::showDuration)
      .Edit("tutorialText", &TutorialBulletDamage::tutorialText)
      .Edit("maxLevel", &TutorialBulletDamage::maxLevel)
      .Inject(&TutorialBulletDamage::_game)
      .Inject(&TutorialBulletDamage::_gameManager);
}

void TutorialBulletDamage::OnCreate() {
  _tutorialMaster = GetComponent<TutorialMaster>();
  // The missing hub is logged once here; the handlers below test for it, so the component then
  // simply gets no requests.
  if (!_tutorialMaster)
    engine::Log::Error("TutorialBulletDamage on `" + Owner().Path() + "` has no TutorialMaster beside it");
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  // StartTutorial repeats this lookup, so nothing depends on the controller being found this
  // early.
  Korvane::FindInMenu(_tutorialController);
}

void TutorialBulletDamage::OnEnable() {
  if (_tutorialMaster) {
    _tutorialMaster->EventTryStartTutorial.Add(this, &TutorialBulletDamage::TryStartTutorial);
    _tutorialMaster->EventForceStartTutorial.Add(this, &TutorialBulletDamage::TryStartTutorial);
  }
  if (_gameManager) _gameManager->EventStartLevel.Add(this, &TutorialBulletDamage::ResetShownFlag);
}

void TutorialBulletDamage::OnDisable() {
  if (_tutorialMaster) {
    _tutorialMaster->EventTryStartTutorial.Remove(this, &TutorialBulletDamage::TryStartTutorial);
    _tutorialMaster->EventForceStartTutorial.Remove(this, &TutorialBulletDamage::TryStartTutorial);
  }
  if (_gameManager) _gameManager->EventStartLevel.Remove(this, &TutorialBulletDamage::ResetShownFlag);
}

void TutorialBulletDamage::TryStartTutorial(std::string aTutorialName) {
  if (aTutorialName != tutorialName || _tutorialShown) return;
  // The limit is exclusive: with a maxLevel of 10, index 9 shows the text and index 10 does not. A
  // refusal here leaves the flag unset. The save is loaded only for a request that has passed the
  // cheaper checks above.
  if (Korvane::SaveBoxLoader::Load().displayLevelIndex >= maxLevel) return;
  _tutorialShown = true;
  StartTutorial();
}

void TutorialBulletDamage::StartTutorial() {
  if (auto tutorial = Korvane::FindInMenu(_tutorialController)) tutorial->ShowTopText(tutorialText, showDuration);
}

}  // namespace Vantor
