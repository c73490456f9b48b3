#pragma once
// Marks on an aircraft that teach the player something once: the marks stay hidden, and the first
// time the player's aircraft comes within reach, a one-shot tutorial text shows at the top of the
// screen for a few seconds. Nothing shows the marks or the text again.

#include <memory>
#include <string>
#include <vector>

#include "common/util/tween_settings.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Korvane::UI {
class TutorialController;
}

namespace Vantor {

class BattleMaster;
class CharacterMaster;

class CharacterMarks : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterMarks>& f);

  std::vector<engine::Ref<engine::Transform>> marks;
  /// Units between this object and the player's aircraft at which the text shows (inclusive).
  float activateDistance = 200;
  /// Read by nothing.
  TweenSettings scaleTween;
  std::string tutorialText;
  /// Seconds.
  float tutorialDuration = 3;

  bool IsActivated() const { return _activated; }
  /// With `show` false: hides the marks. Otherwise: marks the text as shown and shows it.
  void ShowMarks(bool show = true);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<BattleMaster> _battleMaster;
  std::weak_ptr<Korvane::UI::TutorialController> _tutorialController;
  engine::Ref<CharacterMaster> _characterMaster;
  bool _activated = false;
};

}  // namespace Vantor
