#pragma once
// The tutorial overlay over the game. What play uses of it is the top text: a panel that slides in
// at the top of the screen, stays for a given time and slides out again, in game time (a pause
// freezes it on screen). It also carries a general tutorial kit: a pointing hand, flashing
// buttons, icons, a hint text placed by a target, and a shrinking highlight circle; a press of the
// pointed-at button ends the step and raises EventClick.

#include <functional>
#include <string>
#include <vector>

#include "common/util/tween_settings.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Korvane::UI {

class TutorialView : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialView>& f);

  /// Seconds of the text and icon fade-outs.
  static constexpr float HIDE_DURATION = 0.1f;

  engine::Event<> EventClick;

  engine::Ref<engine::Text> topText;
  engine::Ref<engine::RectTransform> topPanel;
  /// `floatValue`: the panel's shown anchored y (hidden at minus it); `duration` and `ease`: its slides.
  TweenSettings topPanelTweenSettings;
  engine::Ref<engine::Text> hintText;
  engine::Ref<engine::CanvasGroup> textPanel;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::Image> round;
  engine::Ease roundEase = engine::Ease::OutQuad;
  float hideDelay = 0.5f;     ///< seconds before the circle fades out
  float hideDuration = 0.2f;  ///< seconds of its fade-out
  float roundMaxAlpha = 0.8f;

  /// Slides the top panel in with `text`, and out again `duration` seconds after the call. A new
  /// text replaces the old at once and restarts both slides; the old text's slide-out is dropped.
  void ShowTopText(const std::string& text, float duration);

  void PointToButton(engine::Button& button, float delay, engine::Vector2 offset);
  void FlashButtons(engine::Button& button1, engine::Button& button2);
  void PointAndMove(engine::Vector3 pos1, engine::Vector3 pos2);
  void ShowIcon(engine::Transform& target, engine::Vector3 offset, const std::string& sprite);
  void ClearIcons();
  void ShowText(const std::string& text, engine::RectTransform& target, engine::Vector2 offset,
                const engine::Color& color, float fontSize);
  void ShowText(const std::string& text, engine::Vector3 worldPosition, const engine::Color& color, float fontSize);
  void ShowText(const std::string& text, engine::Vector2 anchoredPosition, const engine::Color& color,
                float fontSize);
  void ShowTextInCenter(const std::string& text, const engine::Color& color, float fontSize,
                        engine::Vector2 offset = {0, 0});
  void AnimateText();
  void HideText(bool instant);
  void ShowHand();
  void HideHand(bool instant);
  /// The circle grows in at `position` from 14 times its size and shrinks to `endScale` over
  /// `duration` seconds; with `needHide` it then fades out and `onHidden` runs.
  void ShowRound(engine::Vector3 position, float endScale, float duration, bool needHide,
                 std::function<void()> onHidden = {});
  void HideRound();

  const std::vector<engine::Ref<engine::Image>>& Icons() const { return _icons; }

 protected:
  void OnCreate() override;

 private:
  void ClickStep();
  void StopListening();
  void FadeRoundOut(float delay, std::function<void()> onHidden);

  std::vector<engine::Ref<engine::Image>> _icons;
  /// The last slide started on the top panel: the pending slide-out.
  engine::Tween _topPanelTween;
  /// The buttons whose next press ends the step.
  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventToken>> _listened;
};

}  // namespace Korvane::UI
