#pragma once
// The canvas view of the main menu, the screen between levels: the number of the level about to be
// played, a large play button, the settings button and the upgrade shop, one entry per upgrade of
// the player's aircraft (entry i serves upgrade i; 0 is the gun). The top of the screen is left
// open, so that the aircraft flying behind the menu is seen. While shown it raises EventPlay,
// EventSettings and EventUpgrade with the pressed entry's upgrade index.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vantor {
class UpgradeButton;
}

namespace Korvane {

class MainMenuView : public UI::UIView {
 public:
  static void Describe(engine::Fields<MainMenuView>& f);

  engine::Event<> EventSettings;
  engine::Event<> EventPlay;
  engine::Event<int> EventUpgrade;

  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> settingsButton;
  /// "Level {0}".
  engine::Ref<engine::Text> levelText;
  std::vector<engine::Ref<Vantor::UpgradeButton>> upgradeButtons;

  /// Listens to the buttons (once), then shows the view.
  void Show(bool instant);
  void Hide(bool instant);

  void SetLevel(int level);
  void UpdateUpgradeButton(int index, const std::string& upgradeName, float subLevelProgress, int subLevelsCount,
                           int price, const std::string& icon, int balance, int bonusValue, bool canUseRewardAd);
  void SetMaxUpgrade(int index);

 private:
  /// The entry for upgrade `index`; none (with an error naming the view) when the view lacks it.
  Vantor::UpgradeButton* Entry(int index) const;
  void SettingsClick() { EventSettings.Raise(); }
  void PlayClick() { EventPlay.Raise(); }
  void UpgradeClick(int index) { EventUpgrade.Raise(index); }

  bool _isHasHandlers = false;
};

}  // namespace Korvane
