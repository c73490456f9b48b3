/*
 * Turns a press of the T key into the forced tutorial event, carrying the name set in the
 * component's edited field.
 */
#include "gameplay/achievements/tutorial_master.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"

namespace Vantor {

void TutorialMaster::Describe(engine::Fields<TutorialMaster>& f) {
  f.Edit("debugTutorialName", &TutorialMaster::debugTutorialName);
}

void TutorialMaster::Update() {
  if (engine::Engine::Current().GetInput().GetKeyDown(engine::Key::T)) CallEventForceStartTutorial(debugTutorialName);
}

}  // namespace Vantor
