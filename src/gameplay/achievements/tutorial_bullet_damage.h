#pragma once
// One one-shot tutorial text: the first time in a level that gameplay asks for the tutorial of its
// name, it shows its text at the top of the screen for a while, on the levels below `maxLevel`.
// The forced request of the debug key is handled the same way. Each level start allows it again.
// It answers the TutorialMaster on its own object.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {
class Game;
namespace UI {
class TutorialController;
}
}  // namespace Korvane

namespace Vantor {

class GameManager;
class TutorialMaster;

class TutorialBulletDamage : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialBulletDamage>& f);

  std::string tutorialName;
  float showDuration = 3;  ///< seconds
  std::string tutorialText;
  /// Shown only while the displayed level number is below it.
  int32_t maxLevel = 10;

  void TryStartTutorial(std::string aTutorialName);
  void ResetShownFlag() { _tutorialShown = false; }
  void StartTutorial();

  bool TutorialShown() const { return _tutorialShown; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<Korvane::Game> _game;
  engine::Ref<GameManager> _gameManager;
  std::weak_ptr<Korvane::UI::TutorialController> _tutorialController;
  engine::Ref<TutorialMaster> _tutorialMaster;
  bool _tutorialShown = false;
};

}  // namespace Vantor
