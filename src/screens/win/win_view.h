#pragma once
// The canvas view of the win screen: the money earned in the level, the medals of the level with
// their total, the swinging multiplier needle, the claim button (a rewarded video multiplies the
// money) and the no-thanks button, and the money counter that the coins fly to. While it is shown
// its two buttons raise EventClaim and EventNoThanks.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Korvane::UI {

class MedalIem;
class RollerEnlargerCanvas;

class WinView : public UIView {
 public:
  static void Describe(engine::Fields<WinView>& f);

  engine::Event<> EventClaim;
  engine::Event<> EventNoThanks;

  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> noThanksButton;
  /// Parent of the medal entries; its parent object is the whole medal panel.
  engine::Ref<engine::Transform> medalsContainer;
  engine::Ref<MedalIem> medalIemTemplate;
  /// "<sprite=0>+{0}"; also where the coins start.
  engine::Ref<engine::Text> levelMoneyText;
  engine::Ref<engine::Text> medalsCountText;
  engine::Ref<engine::Text> claimButtonText;
  /// Captions of the claim button; only the first is used.
  std::vector<std::string> claimButtonTexts;
  engine::Ref<RollerEnlargerCanvas> roller;
  /// Hidden when the screen opens, shown when the coins start.
  engine::Ref<engine::RectTransform> moneyPanel;
  /// Where the coins end.
  engine::Ref<engine::RectTransform> moneyIcon;

  /// Listens to the buttons (once), shows the view, turns the needle on, sets the claim caption
  /// and hides the money counter.
  void Show(bool instant);
  void Hide(bool instant);

  void SetLevelMoney(int value);
  void SetMedalsCount(int value);
  void ShowClaimButton(bool value);
  void ShowNoThanksButton(bool value);
  void ShowMoney(bool value);
  /// A new medal entry under the container; `icon` is a sprite path.
  void AddMedal(const std::string& icon, int kills);

  /// The level money caption's place in the space of the view's parent.
  engine::Vector3 GetCoinsIconPosition() const;
  /// The money icon's place in the space of the view's parent.
  engine::Vector3 GetMoneyPosition() const;

 private:
  void UpdateView();
  void ClaimClick() { EventClaim.Raise(); }
  void NoThanksClick() { EventNoThanks.Raise(); }
  /// The local positions of `object` and its ancestors up to the view's own object, added up.
  engine::Vector3 PositionInViewParent(const engine::SceneObject* object) const;

  bool _isHasHandlers = false;
};

}  // namespace Korvane::UI
