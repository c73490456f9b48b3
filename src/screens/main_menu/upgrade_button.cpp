/*
 * Fills in one shop entry and passes its presses on with the index last given to Prepare. Prepare
 * undoes what SetMaxUpgrade did, so an entry can go from one state to the other and back. It
 * leaves the button to UpdateButtonState, which chooses between a purchase, a video offer and a
 * disabled price, and the ticks to UpdateSubLevels. A widget reference that is not set is skipped,
 * so an entry may lack some of its parts.
 */
#include "screens/main_menu/upgrade_button.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/main_menu/button_ads_preloader.h"

namespace Vantor {

namespace {
// Switches the component's whole object, children included, not just the component; null is
// ignored.
void SetActive(engine::Component* c, bool active) {
  if (c) c->Owner().SetActive(active);
}
}  // namespace

void UpgradeButton::Describe(engine::Fields<UpgradeButton>& f) {
  f.Edit("lineTemplate", &UpgradeButton::lineTemplate)
      .Edit("upgradeImage", &UpgradeButton::upgradeImage)
      .Edit("adImage", &UpgradeButton::adImage)
      .Edit("linesContainer", &UpgradeButton::linesContainer)
      .Edit("button", &UpgradeButton::button)
      .Edit("upgradeNameText", &UpgradeButton::upgradeNameText)
      .Edit("upgradePriceText", &UpgradeButton::upgradePriceText)
      .Edit("maxUpgradeText", &UpgradeButton::maxUpgradeText)
      .Edit("progress", &UpgradeButton::progress)
      .Edit("buttonAdsPreloader", &UpgradeButton::buttonAdsPreloader);
}

// Paired with OnDisable, so that an entry switched off and on again does not listen twice and
// raise two events for one press.
void UpgradeButton::OnEnable() {
  if (button) button->onClick.Add(this, &UpgradeButton::OnButtonClick);
}

void UpgradeButton::OnDisable() {
  if (button) button->onClick.Remove(this, &UpgradeButton::OnButtonClick);
}

void UpgradeButton::Prepare(int index, const std::string& upgradeName, float levelProgress, int subLevelsCount,
                            int price, const std::string& icon, int balance, int bonusValue, bool canUseRewardAd) {
  _index = index;
  SetActive(maxUpgradeText.Get(), false);
  if (progress)
    if (engine::SceneObject* bar = progress->Owner().Parent()) bar->SetActive(true);
  if (upgradeImage) upgradeImage->sprite = icon;
  if (upgradeNameText) upgradeNameText->text = upgradeName;
  // A row of no sub-levels has nothing to fill.
  if (progress) progress->SetFillAmount(subLevelsCount > 0 ? levelProgress / static_cast<float>(subLevelsCount) : 0);
  UpdateButtonState(price, balance, bonusValue, canUseRewardAd);
  UpdateSubLevels(subLevelsCount);
}

void UpgradeButton::SetMaxUpgrade() {
  if (progress)
    if (engine::SceneObject* bar = progress->Owner().Parent()) bar->SetActive(false);
  SetActive(maxUpgradeText.Get(), true);
  SetActive(button.Get(), false);
}

void UpgradeButton::UpdateButtonState(int price, int balance, int bonusValue, bool canUseRewardAd) {
  // A price of 0 or less takes the button away, whatever the balance.
  SetActive(button.Get(), price > 0);
  // Off first on each call, since an entry that offered a video before may be affordable now.
  SetActive(adImage.Get(), false);
  std::string caption;
  bool interactable = true;
  bool offer = false;
  if (balance >= price) {
    caption = fmt::format("{0}$", price);
  } else if (canUseRewardAd) {
    offer = true;
    // With a price of 100 and a balance of 70, a bonus of 30 gives "FREE", while a bonus of 20
    // shows the price in red with "-20$" under it. The sum is made in 64 bits so that a large
    // balance plus the bonus cannot overflow.
    if (static_cast<int64_t>(balance) + bonusValue >= price) caption = "FREE";
    else caption = fmt::format("<color=red>{0}$</color><br>-{1}$", price, bonusValue);
  } else {
    interactable = false;
    caption = fmt::format("<color=red>{0}$</color>", price);
  }
  if (button) button->SetInteractable(interactable);
  if (upgradePriceText) upgradePriceText->text = caption;
  if (!offer) return;
  SetActive(adImage.Get(), true);
  if (buttonAdsPreloader) buttonAdsPreloader->Activate();
}

void UpgradeButton::UpdateSubLevels(int subLevelsCount) {
  int n = subLevelsCount > 0 ? subLevelsCount : 0;
  // Prepare may run often; ticks are destroyed and made again only when their number differs.
  if (n == static_cast<int>(_subLevelLines.size())) return;
  for (auto& line : _subLevelLines)
    if (line) engine::Destroy(&line->Owner());
  _subLevelLines.clear();
  if (!lineTemplate || !linesContainer) return;
  float w = linesContainer->Rect().width;
  for (int k = 0; k < n; ++k) {
    engine::SceneObject& made = engine::Instantiate(lineTemplate->Owner(), &linesContainer->GetTransform(), false);
    made.SetActive(true);
    // Each tick stands at the start of its share: a width of 300 and 3 sub-levels give offsets 0,
    // 100 and 200, with no tick at the far end.
    if (auto* rect = engine::RectTransform::Of(made))
      rect->SetAnchoredPosition({w / static_cast<float>(n) * static_cast<float>(k), 0});
    _subLevelLines.push_back(made.GetComponent<engine::Image>());
  }
}

}  // namespace Vantor
