#pragma once
// The small hub through which gameplay asks for a one-shot tutorial text by name: the gun when it
// nears overheating ("Overheat"), an enemy projectile when it hits the player ("BulletDamage").
// The tutorial texts beside it decide whether to show. The T key forces the tutorial named in
// `debugTutorialName`, for trying texts out.

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Vantor {

class TutorialMaster : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialMaster>& f);
  static constexpr const char* kOverheat = "Overheat";
  static constexpr const char* kBulletDamage = "BulletDamage";

  std::string debugTutorialName;

  engine::Event<std::string> EventForceStartTutorial;
  engine::Event<std::string> EventTryStartTutorial;

  void CallEventTryStartTutorial(const std::string& tutorialName) { EventTryStartTutorial.Raise(tutorialName); }
  void CallEventForceStartTutorial(const std::string& tutorialName) { EventForceStartTutorial.Raise(tutorialName); }

 protected:
  void Update() override;
};

}  // namespace Vantor
