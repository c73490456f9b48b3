/*
 * Passes button presses on to the menu's handlers and shop data on to the upgrade entries. Show
 * and Hide add and remove the same listeners, guarded by one flag, so repeated calls leave a
 * single subscription. The shop calls find their entry by index through Entry, which logs an error
 * and returns null when there is none.
 */
#include "screens/main_menu/main_menu_view.h"

#include <fmt/format.h>

#include "common/log/a_debug.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/main_menu/upgrade_button.h"

namespace Korvane {

void MainMenuView::Describe(engine::Fields<MainMenuView>& f) {
  f.Edit("playButton", &MainMenuView::playButton)
      .Edit("settingsButton", &MainMenuView::settingsButton)
      .Edit("levelText", &MainMenuView::levelText)
      .Edit("upgradeButtons", &MainMenuView::upgradeButtons);
}

void MainMenuView::Show(bool instant) {
  if (!_isHasHandlers) {
    _isHasHandlers = true;
    if (settingsButton) settingsButton->onClick.Add(this, &MainMenuView::SettingsClick);
    if (playButton) playButton->onClick.Add(this, &MainMenuView::PlayClick);
    // Empty slots are skipped. Hide walks the same list, so an entry taken out in between would
    // keep its listener.
    for (auto& entry : upgradeButtons)
      if (entry) entry->EventClick.Add(this, &MainMenuView::UpgradeClick);
  }
  ShowView(instant);
}

void MainMenuView::Hide(bool instant) {
  // Listeners are removed before the view starts to hide, so a press during a hide that is not
  // instant is no longer handled.
  if (_isHasHandlers) {
    _isHasHandlers = false;
    if (settingsButton) settingsButton->onClick.Remove(this, &MainMenuView::SettingsClick);
    if (playButton) playButton->onClick.Remove(this, &MainMenuView::PlayClick);
    for (auto& entry : upgradeButtons)
      if (entry) entry->EventClick.Remove(this, &MainMenuView::UpgradeClick);
  }
  HideView(instant);
}

void MainMenuView::SetLevel(int level) {
  if (levelText) levelText->text = fmt::format("Level {0}", level);
}

Vantor::UpgradeButton* MainMenuView::Entry(int index) const {
  // The range is checked before the cast to size_t, which would turn -1 into a huge index. With
  // two entries, index 2 and an empty slot both end in the error below.
  if (index >= 0 && index < static_cast<int>(upgradeButtons.size()) && upgradeButtons[static_cast<size_t>(index)])
    return upgradeButtons[static_cast<size_t>(index)].Get();
  ADebug::Error(fmt::format("The main menu has no upgrade entry {0}: the view needs one per upgrade", index),
                "[MainMenuView]", this);
  return nullptr;
}

void MainMenuView::UpdateUpgradeButton(int index, const std::string& upgradeName, float subLevelProgress,
                                       int subLevelsCount, int price, const std::string& icon, int balance,
                                       int bonusValue, bool canUseRewardAd) {
  if (auto* entry = Entry(index))
    entry->Prepare(index, upgradeName, subLevelProgress, subLevelsCount, price, icon, balance, bonusValue,
                   canUseRewardAd);
}

void MainMenuView::SetMaxUpgrade(int index) {
  // A missing entry has already been logged by Entry, so the call is simply dropped and the other
  // entries can still be updated.
  if (auto* entry = Entry(index)) entry->SetMaxUpgrade();
}

}  // namespace Korvane
