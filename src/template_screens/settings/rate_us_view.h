#pragma once
// The rate-us popup: a title, a line of text, five stars made from one template, a rate button, a
// maybe-later button that the controller reveals after a while, and a smiley that pops up over the
// stars after rating and floats away. It pops in over a darkened screen on game time.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/popups/popup_view.h"

namespace engine {
class LabelWidget;
class SceneObject;
class SpriteWidget;
class Widget;
}  // namespace engine

namespace Korvane {

class StarButton;
class UIButtonTrigger;

class RateUsView : public PopupView {
 public:
  static constexpr int kStars = 5;
  static void Describe(engine::Fields<RateUsView>& f);

  /// The rate button was pressed; the number of selected stars.
  engine::Event<int> EventRate;
  engine::Event<> EventMaybeLater;

  engine::Ref<engine::LabelWidget> lblTitle;
  engine::Ref<engine::LabelWidget> lblDesc;
  engine::Ref<UIButtonTrigger> btnRate;
  engine::Ref<UIButtonTrigger> btnMaybeLater;
  engine::Ref<engine::SceneObject> starButtonTemplate;
  /// The stars are placed in it, `interval` units apart around its centre.
  engine::Ref<engine::Widget> container;
  float interval = 86;
  engine::Ref<engine::SpriteWidget> sprSmile;
  /// The smiley of each star count (entry 0 is never used by a rating).
  std::vector<std::string> ratingSmiles;

  RateUsView& Show();
  RateUsView& Hide();
  /// Every star deselected.
  void Reset();
  void ShowMaybeLaterButton(bool aShow);
  /// Pops the smiley of `aRating` up (nothing for a rating that the table has no smiley for).
  void SpawnSmile(int aRating);
  int GetStarsAmount() const;
  const std::vector<engine::Ref<StarButton>>& Stars() const { return _stars; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  PopupTiming Timing() const override { return {0.75f, 0.25f, 0.1f, false}; }
  void SubscribeButtons(bool aSubscribe) override;

 private:
  void RateClickHandler();
  void MaybeLaterClickHandler();

  std::vector<engine::Ref<StarButton>> _stars;
  engine::Tween _tweenMaybeLater, _tweenSmilePosition, _tweenSmileScale, _tweenSmileAlpha;
};

}  // namespace Korvane
