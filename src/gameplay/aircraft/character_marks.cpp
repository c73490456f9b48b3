/*
 * Checks the distance to the player's aircraft each frame until the text has been triggered, then
 * leaves Update at its first test. The player is read afresh from BattleMaster each time, so a
 * replacement aircraft is picked up without any subscription.
 */
#include "gameplay/aircraft/character_marks.h"

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "screens/tutorial/tutorial_controller.h"

namespace Vantor {

void CharacterMarks::Describe(engine::Fields<CharacterMarks>& f) {
  f.Edit("marks", &CharacterMarks::marks)
      .Edit("activateDistance", &CharacterMarks::activateDistance)
      .Edit("scaleTween", &CharacterMarks::scaleTween)
      .Edit("tutorialText", &CharacterMarks::tutorialText)
      .Edit("tutorialDuration", &CharacterMarks::tutorialDuration)
      .Inject(&CharacterMarks::_battleMaster);
}

void CharacterMarks::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>())
    _tutorialController = menu->GetController<Korvane::UI::TutorialController>();
  // Hiding leaves _activated untouched, so this call does not use up the one trigger.
  ShowMarks(false);
}

void CharacterMarks::ShowMarks(bool show) {
  if (!show) {
    for (const auto& mark : marks)
      if (mark) mark->Owner().SetActive(false);
    return;
  }
  // Set before the controller is looked up: the trigger is spent even if the controller no longer
  // exists.
  _activated = true;
  if (auto tutorial = _tutorialController.lock()) tutorial->ShowTopText(tutorialText, tutorialDuration);
}

void CharacterMarks::Update() {
  if (_activated || !_battleMaster) return;
  // Between a revive's destruction of the old aircraft and the arrival of the new one there is none.
  const engine::Ref<CharacterMaster>& player = _battleMaster->player;
  if (!player) return;
  // At the default reach of 200, a distance of exactly 200 triggers and 200.1 does not.
  if (engine::Distance(GetTransform().Position(), player->GetTransform().Position()) <= activateDistance) ShowMarks();
}

}  // namespace Vantor
