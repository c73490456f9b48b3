/*
 * Builds the star row once at creation, reports button clicks as events, and animates the smiley.
 * It holds no rating of its own: the controller sets each star's state, and the rating is counted
 * from the stars when the rate button is clicked. Showing and hiding go through PopupView, which
 * calls back into SubscribeButtons.
 */
#include "template_screens/settings/rate_us_view.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/tween_extensions.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/settings/star_button.h"

namespace Korvane {

using engine::Ease;

namespace {
constexpr float kPop = 0.25f;
constexpr float kFloat = 1.5f;
const engine::Vector3 kSmileStart{0, 90, 0};
const engine::Vector3 kSmileEnd{0, 500, 0};
}  // namespace

void RateUsView::Describe(engine::Fields<RateUsView>& f) {
  f.Edit("lblTitle", &RateUsView::lblTitle)
      .Edit("lblDesc", &RateUsView::lblDesc)
      .Edit("btnRate", &RateUsView::btnRate)
      .Edit("btnMaybeLater", &RateUsView::btnMaybeLater)
      .Edit("starButtonTemplate", &RateUsView::starButtonTemplate)
      .Edit("container", &RateUsView::container)
      .Edit("interval", &RateUsView::interval)
      .Edit("sprSmile", &RateUsView::sprSmile)
      .Edit("ratingSmiles", &RateUsView::ratingSmiles);
}

void RateUsView::OnCreate() {
  PopupView::OnCreate();
  if (!starButtonTemplate) return;
  // Without a container the stars hang directly under the view.
  engine::Transform* parent = container ? &container->GetTransform() : &GetTransform();
  for (int i = 0; i < kStars; ++i) {
    engine::SceneObject& made = engine::Instantiate(*starButtonTemplate, parent, false);
    // Centres the row on the parent's origin: with an interval of 86 the stars stand at x = -172,
    // -86, 0, 86 and 172. The factor -2 fits five stars, so it has to change together with
    // `kStars`.
    made.GetTransform().SetLocalPosition({-2 * interval + static_cast<float>(i) * interval, 0, 0});
    engine::Ref<StarButton> star = made.GetComponent<StarButton>();
    if (!star) {
      engine::Log::Error("[RateUsView] The star template `" + starButtonTemplate->Name() + "` has no Korvane::StarButton");
      engine::Destroy(&made);
      // Every star comes from the same template, so the next ones would fail in the same way.
      break;
    }
    // The controller compares this index with the tapped one, so it must follow the order from
    // left to right.
    star->Index = i;
    _stars.push_back(star);
  }
}

void RateUsView::OnDestroy() {
  PopupView::OnDestroy();
  for (engine::Tween* t : {&_tweenMaybeLater, &_tweenSmilePosition, &_tweenSmileScale, &_tweenSmileAlpha}) t->Kill();
}

RateUsView& RateUsView::Show() {
  if (btnRate) {
    btnRate->SetAlpha(1);
    btnRate->SetActive(true);
  }
  ShowPopup();
  return *this;
}

RateUsView& RateUsView::Hide() {
  HidePopup();
  return *this;
}

void RateUsView::Reset() {
  for (auto& star : _stars)
    if (star) star->SetActivity(false);
}

void RateUsView::ShowMaybeLaterButton(bool aShow) {
  if (btnMaybeLater) PopupAnimator::ShowButton(*btnMaybeLater, aShow, _tweenMaybeLater);
}

int RateUsView::GetStarsAmount() const {
  int n = 0;
  // Each term is 0 or 1, and an empty handle adds 0. After a tap on index 2 the sum is 3.
  for (const auto& star : _stars) n += star && star->IsSelected();
  return n;
}

void RateUsView::SpawnSmile(int aRating) {
  // The rating is used directly as the index, so a table that covers ratings 1 to 5 needs six
  // entries. When there is no smiley, only the animation is skipped; the controller goes on to
  // close the popup.
  if (!sprSmile || aRating < 0 || aRating >= static_cast<int>(ratingSmiles.size())) return;
  sprSmile->SetSpriteName(ratingSmiles[static_cast<size_t>(aRating)]);
  sprSmile->Owner().SetActive(true);
  // Tweens of an earlier smiley would otherwise go on moving the same sprite against the new ones.
  _tweenSmileAlpha.Kill();
  _tweenSmileScale.Kill();
  _tweenSmilePosition.Kill();
  _tweenSmileAlpha = SpriteTweenExtension::DoAlpha(*sprSmile, 0, 1, kPop).SetEase(Ease::OutBack);
  _tweenSmileScale = SpriteTweenExtension::DoScale(*sprSmile, engine::Vector3(0), engine::Vector3(1), kPop).SetEase(Ease::OutBack);
  engine::Ref<RateUsView> self(this);
  // The float starts when the pop ends, at 0.25 s, and lasts until 1.75 s, followed by a fade of
  // 0.25 s. The controller starts hiding the popup at 1.25 s by its own timer, so changing
  // `kFloat` does not move the close.
  _tweenSmilePosition = SpriteTweenExtension::DoPosition(*sprSmile, kSmileStart, kSmileEnd, kFloat)
                            .SetDelay(kPop)
                            .SetEase(Ease::InSine)
                            .OnComplete([self] {
                              if (!self || !self->sprSmile) return;
                              self->_tweenSmileAlpha.Kill();
                              self->_tweenSmileAlpha =
                                  SpriteTweenExtension::DoAlpha(*self->sprSmile, 0, kPop).SetEase(Ease::InSine);
                            });
}

void RateUsView::SubscribeButtons(bool aSubscribe) {
  // Called through the base's flag, so both branches must list the same buttons. Star clicks are
  // not here: the controller subscribes to the stars itself.
  if (aSubscribe) {
    if (btnRate) btnRate->EventClick.Add(this, &RateUsView::RateClickHandler);
    if (btnMaybeLater) btnMaybeLater->EventClick.Add(this, &RateUsView::MaybeLaterClickHandler);
  } else {
    if (btnRate) btnRate->EventClick.Remove(this, &RateUsView::RateClickHandler);
    if (btnMaybeLater) btnMaybeLater->EventClick.Remove(this, &RateUsView::MaybeLaterClickHandler);
  }
}

void RateUsView::RateClickHandler() {
  // With no listener the click is dropped, as in the pause after a rating, when the controller has
  // already unsubscribed.
  if (!EventRate.Empty()) EventRate.Raise(GetStarsAmount());
}

void RateUsView::MaybeLaterClickHandler() {
  if (!EventMaybeLater.Empty()) EventMaybeLater.Raise();
}

}  // namespace Korvane
