/*
 * Puts the controller's values into the widgets and passes button clicks on as the view's own
 * events. Show hooks the buttons and sets the opening state, and Hide unhooks them again, with
 * _isHasHandlers keeping the pair balanced over repeated calls. The widget references are tested
 * before use, so a layout lacking one skips that part. The position methods supply the start and
 * end points for the coin flight.
 */
#include "screens/win/win_view.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/win/medal_iem.h"
#include "screens/win/roller_enlarger_canvas.h"

namespace Korvane::UI {

void WinView::Describe(engine::Fields<WinView>& f) {
  f.Edit("claimButton", &WinView::claimButton)
      .Edit("noThanksButton", &WinView::noThanksButton)
      .Edit("medalsContainer", &WinView::medalsContainer)
      .Edit("medalIemTemplate", &WinView::medalIemTemplate)
      .Edit("levelMoneyText", &WinView::levelMoneyText)
      .Edit("medalsCountText", &WinView::medalsCountText)
      .Edit("claimButtonText", &WinView::claimButtonText)
      .Edit("claimButtonTexts", &WinView::claimButtonTexts)
      .Edit("roller", &WinView::roller)
      .Edit("moneyPanel", &WinView::moneyPanel)
      .Edit("moneyIcon", &WinView::moneyIcon);
}

void WinView::Show(bool instant) {
  // Show may run again without a Hide between; a second subscription would raise the event twice
  // per click.
  if (!_isHasHandlers) {
    _isHasHandlers = true;
    if (claimButton) claimButton->onClick.Add(this, &WinView::ClaimClick);
    if (noThanksButton) noThanksButton->onClick.Add(this, &WinView::NoThanksClick);
  }
  ShowView(instant);
  UpdateView();
  ShowMoney(false);
}

void WinView::Hide(bool instant) {
  if (_isHasHandlers) {
    _isHasHandlers = false;
    if (claimButton) claimButton->onClick.Remove(this, &WinView::ClaimClick);
    if (noThanksButton) noThanksButton->onClick.Remove(this, &WinView::NoThanksClick);
  }
  HideView(instant);
}

void WinView::UpdateView() {
  // The needle's object has to be on before the controller starts the sweep, since switching it
  // off stops the needle.
  if (roller) roller->Owner().SetActive(true);
  if (claimButtonText && !claimButtonTexts.empty()) claimButtonText->text = claimButtonTexts.front();
}

void WinView::SetLevelMoney(int value) {
  if (levelMoneyText) levelMoneyText->text = fmt::format("<sprite=0>+{0}", value);
}

void WinView::SetMedalsCount(int value) {
  if (medalsCountText) medalsCountText->text = fmt::format("<sprite=1> +{0}", value);
}

void WinView::ShowClaimButton(bool value) {
  if (claimButton) claimButton->Owner().SetActive(value);
}

void WinView::ShowNoThanksButton(bool value) {
  if (noThanksButton) noThanksButton->Owner().SetActive(value);
}

void WinView::ShowMoney(bool value) {
  if (moneyPanel) moneyPanel->Owner().SetActive(value);
}

void WinView::AddMedal(const std::string& icon, int kills) {
  if (!medalIemTemplate || !medalsContainer) return;
  engine::SceneObject& made = engine::Instantiate(medalIemTemplate->Owner(), medalsContainer.Get(), false);
  // The copy is switched on explicitly, so the template itself can stay switched off in the
  // layout.
  made.SetActive(true);
  if (auto medal = made.GetComponent<MedalIem>()) medal->Prepare(icon, kills);
}

engine::Vector3 WinView::PositionInViewParent(const engine::SceneObject* object) const {
  engine::Vector3 sum{0, 0, 0};
  for (const engine::SceneObject* o = object; o; o = o->Parent()) {
    // Sync runs before the local position is read, so the sum uses the state it leaves behind.
    if (auto* rect = engine::RectTransform::Of(*o)) rect->Sync();
    sum += o->GetTransform().LocalPosition();
    // The view's own position is added before stopping, which puts the result in its parent's
    // space. A caption at (10, 20) in a panel at (0, -50) under a view at (0, 0) gives (10, -30).
    // Scale and rotation on the way are not applied.
    if (o == &Owner()) break;
  }
  return sum;
}

engine::Vector3 WinView::GetCoinsIconPosition() const {
  return levelMoneyText ? PositionInViewParent(&levelMoneyText->Owner()) : engine::Vector3{0, 0, 0};
}

engine::Vector3 WinView::GetMoneyPosition() const {
  return moneyIcon ? PositionInViewParent(&moneyIcon->Owner()) : engine::Vector3{0, 0, 0};
}

}  // namespace Korvane::UI
