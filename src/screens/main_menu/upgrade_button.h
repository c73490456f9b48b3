#pragma once
// One entry of the main menu's upgrade shop: the upgrade's icon and name, a bar of its progress
// through the current row with a tick per sub-level, and the buy button with its price. When the
// player cannot afford it, from a remote-configured level on, the button offers a rewarded video
// instead ("FREE" when the video's bonus covers the gap), guarded by a spinner until a video is
// ready. Once every level is bought the entry shows only its "max" caption.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ButtonAdsPreloader;

namespace Vantor {

class UpgradeButton : public engine::Component {
 public:
  static void Describe(engine::Fields<UpgradeButton>& f);

  /// A press of the buy button, with the upgrade index the entry serves.
  engine::Event<int> EventClick;

  engine::Ref<engine::Image> lineTemplate;
  engine::Ref<engine::Image> upgradeImage;
  engine::Ref<engine::Image> adImage;
  /// Parent of the tick lines; its width is shared out among them.
  engine::Ref<engine::RectTransform> linesContainer;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> upgradeNameText;
  engine::Ref<engine::Text> upgradePriceText;
  engine::Ref<engine::Text> maxUpgradeText;
  /// Filled with the row's progress; its parent object is the whole bar.
  engine::Ref<engine::Image> progress;
  engine::Ref<ButtonAdsPreloader> buttonAdsPreloader;

  /// `icon` is a sprite path; `levelProgress` the sub-levels bought in the current row.
  void Prepare(int index, const std::string& upgradeName, float levelProgress, int subLevelsCount, int price,
               const std::string& icon, int balance, int bonusValue, bool canUseRewardAd);
  void SetMaxUpgrade();
  void UpdateButtonState(int price, int balance, int bonusValue, bool canUseRewardAd);
  /// Rebuilds the tick lines when their number changes.
  void UpdateSubLevels(int subLevelsCount);

  int Index() const { return _index; }
  const std::vector<engine::Ref<engine::Image>>& SubLevelLines() const { return _subLevelLines; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnButtonClick() { EventClick.Raise(_index); }

  int _index = 0;
  std::vector<engine::Ref<engine::Image>> _subLevelLines;
};

}  // namespace Vantor
