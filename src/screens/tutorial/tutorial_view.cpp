/*
 * Runs the tutorial overlay: the sliding top text, and a kit of hand, icons, hint text and
 * highlight circle for guided steps. PointToButton and FlashButtons subscribe to button presses; a
 * press unsubscribes, hides the hand and goes through ClickStep, which clears text and icons and
 * raises EventClick. Movement is left to tweens, which are found again by their target, so showing
 * something often starts by killing tweens on the same transform or graphic. Completion callbacks
 * hold references and test them, because the object may be gone by the time a tween ends.
 */
#include "screens/tutorial/tutorial_view.h"

#include "common/util/tasks.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Korvane::UI {

namespace {

/// Endless back-and-forth pulse of a transform to `factor` times its scale.
void Pulse(engine::Transform& t, float factor, float duration, bool unscaled, float delay = 0) {
  // The end scale is worked out once, from the scale at the call: from 1 with factor 1.1 it swings
  // between 1 and 1.1. With -1 loops it never completes by itself; for the hand and the hint text,
  // the hide methods kill it through the transform.
  engine::Tweens::Scale(t, t.LocalScale() * factor, duration)
      .SetEase(engine::Ease::InSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUnscaled(unscaled)
      .SetDelay(delay);
}

}  // namespace

void TutorialView::Describe(engine::Fields<TutorialView>& f) {
  // Only values set from outside are listed. The icon list, the pending slide-out and the listened
  // buttons are run-time state and stay out.
  f.Edit("topText", &TutorialView::topText)
      .Edit("topPanel", &TutorialView::topPanel)
      .Edit("topPanelTweenSettings", &TutorialView::topPanelTweenSettings)
      .Edit("hintText", &TutorialView::hintText)
      .Edit("textPanel", &TutorialView::textPanel)
      .Edit("hand", &TutorialView::hand)
      .Edit("round", &TutorialView::round)
      .Edit("roundEase", &TutorialView::roundEase)
      .Edit("hideDelay", &TutorialView::hideDelay)
      .Edit("hideDuration", &TutorialView::hideDuration)
      .Edit("roundMaxAlpha", &TutorialView::roundMaxAlpha);
}

void TutorialView::OnCreate() {
  if (round) round->Owner().SetActive(false);
  // Starts the panel at its hidden place, so the first slide-in has a distance to cover: with a
  // floatValue of 100 it waits at y -100 and slides to 100.
  if (topPanel) topPanel->SetAnchoredPosition({0, -topPanelTweenSettings.floatValue});
}

// ---- the top text ----

void TutorialView::ShowTopText(const std::string& text, float duration) {
  if (topText) topText->text = text;
  if (!topPanel) return;
  // Only the pending slide-out of the previous text goes. A slide-in still running reaches the same
  // place as the new one, and the later tween's position is the one drawn each frame.
  _topPanelTween.Kill();
  const TweenSettings& s = topPanelTweenSettings;
  // Both slides are started now, and the delay of the second counts from this call, not from the
  // end of the first. With slides of 0.5 s and a duration of 3, the panel arrives at 0.5 s, starts
  // to leave at 3 s and is hidden at 3.5 s.
  engine::UiTweens::AnchorMoveY(*topPanel, s.floatValue, s.duration).SetEase(s.ease);
  _topPanelTween =
      engine::UiTweens::AnchorMoveY(*topPanel, -s.floatValue, s.duration).SetEase(s.ease).SetDelay(duration);
}

// ---- the hand and the buttons it points at ----

void TutorialView::PointToButton(engine::Button& button, float delay, engine::Vector2 offset) {
  // One step waits at a time: buttons of an earlier step no longer count.
  StopListening();
  engine::Ref<engine::Button> target(&button);
  // The subscription goes first, so one press ends the step once and a handler of EventClick can
  // start the next step without losing its new subscription. The hand is told to hide before the
  // event for the same reason.
  _listened.emplace_back(target, button.onClick.Add(this, [this] {
    StopListening();
    HideHand(false);
    ClickStep();
  }));
  Tasks::RunWithDelay(
      delay,
      [this, target, offset] {
        // The press may have come first; then there is nothing left to point at.
        if (_listened.empty() || _listened.front().first != target || !target || !hand) return;
        ShowHand();
        // Placed after ShowHand, which has killed any move still running on the hand that would
        // overwrite this position. The offset shifts x and y only; z stays the target's.
        hand->GetTransform().SetPosition(target->GetTransform().Position() + engine::Vector3(offset.x, offset.y, 0));
      },
      this);
}

void TutorialView::FlashButtons(engine::Button& button1, engine::Button& button2) {
  StopListening();
  // Shared by both buttons: whichever is pressed first drops both subscriptions.
  auto pressed = [this] {
    StopListening();
    ClickStep();
    HideHand(false);
  };
  _listened.emplace_back(engine::Ref<engine::Button>(&button1), button1.onClick.Add(this, pressed));
  _listened.emplace_back(engine::Ref<engine::Button>(&button2), button2.onClick.Add(this, pressed));
  Pulse(button1.GetTransform(), 1.1f, 0.5f, true);
  // Starts half a second later, the length of one swing, so one button grows while the other
  // shrinks.
  Pulse(button2.GetTransform(), 1.1f, 0.5f, true, 0.5f);
}

void TutorialView::StopListening() {
  // The list is emptied before the tokens are removed. Destroyed buttons are skipped, and a call
  // with nothing subscribed does nothing.
  auto listened = std::move(_listened);
  _listened.clear();
  for (auto& [button, token] : listened)
    if (button) button->onClick.Remove(token);
}

void TutorialView::PointAndMove(engine::Vector3 pos1, engine::Vector3 pos2) {
  if (!hand) return;
  engine::Transform& t = hand->GetTransform();
  // An animated HideHand leaves the scale at 0; without this the hand would be active but
  // invisible.
  t.SetLocalScale(engine::Vector3(1));
  hand->Owner().SetActive(true);
  t.SetPosition(pos1);
  engine::Tweens::Move(t, pos2, 1).SetEase(engine::Ease::InSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialView::ShowHand() {
  if (!hand) return;
  engine::Transform& t = hand->GetTransform();
  // A hide still in progress would otherwise go on shrinking the hand and switch it off at its
  // end.
  engine::Tweens::KillTarget(&t);
  t.SetLocalScale(engine::Vector3(0));
  hand->Owner().SetActive(true);
  engine::Ref<engine::Transform> self(&t);
  // The pulse has to wait for this tween, because Pulse multiplies the current scale: started at 0
  // it would aim for 0 * 1.1 and never be seen.
  engine::Tweens::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetUnscaled().OnComplete([self] {
    if (self) Pulse(*self, 1.1f, 0.5f, true);
  });
}

void TutorialView::HideHand(bool instant) {
  if (!hand) return;
  engine::Transform& t = hand->GetTransform();
  engine::Tweens::KillTarget(&t);
  if (instant) {
    hand->Owner().SetActive(false);
    return;
  }
  // The killed tween may have stopped anywhere, for example mid-pulse at 1.05, so the shrink
  // starts from a known size.
  t.SetLocalScale(engine::Vector3(1));
  engine::Ref<engine::SceneObject> object(&hand->Owner());
  engine::Tweens::Scale(t, 0.0f, 0.2f).SetEase(engine::Ease::InBack).SetUnscaled().OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

// ---- icons and the hint text ----

void TutorialView::ShowIcon(engine::Transform& target, engine::Vector3 offset, const std::string& sprite) {
  // The icon is a child of the target and goes away with it, which is why ClearIcons tests each
  // reference.
  engine::SceneObject& o = engine::Engine::Current().CreateObject("TutorialIcon", &target);
  auto rect = o.AddComponent<engine::RectTransform>();
  auto image = o.AddComponent<engine::Image>();
  image->sprite = sprite;
  // Keeps the icon from catching presses meant for what lies under it.
  image->raycastTarget = false;
  image->SetNativeSize();
  o.GetTransform().SetPosition(target.Position());
  o.GetTransform().SetLocalScale(engine::Vector3(1));
  // Added after the icon sits on the target, so the offset counts from there in anchored units;
  // its z is not used.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(offset.x, offset.y));
  _icons.push_back(image);
}

void TutorialView::ClearIcons() {
  // Taking the list first means icons added during the fade belong to a new list and are not
  // removed with these.
  auto icons = std::move(_icons);
  _icons.clear();
  for (auto& icon : icons) {
    if (!icon) continue;
    engine::Ref<engine::SceneObject> object(&icon->Owner());
    engine::UiTweens::Fade(*icon, 0, HIDE_DURATION).SetUnscaled().OnComplete([object] {
      if (object) engine::Destroy(object.Get());
    });
  }
}

namespace {

void StyleHint(engine::Text& hint, const std::string& text, const engine::Color& color, float fontSize) {
  hint.text = text;
  hint.color = color;
  hint.fontSize = fontSize;
}

}  // namespace

void TutorialView::ShowText(const std::string& text, engine::RectTransform& target, engine::Vector2 offset,
                            const engine::Color& color, float fontSize) {
  if (!hintText || !textPanel) return;
  engine::Tweens::KillTarget(hintText.Get());
  StyleHint(*hintText, text, color, fontSize);
  engine::RectTransform* panel = engine::RectTransform::Of(textPanel->Owner());
  textPanel->GetTransform().SetPosition(target.GetTransform().Position());
  // The target gives the place and the offset is then added in anchored units, not world units.
  if (panel) panel->SetAnchoredPosition(panel->AnchoredPosition() + offset);
  // An animated hide left the panel see-through: a new text shows it again.
  textPanel->alpha = 1;
  textPanel->Owner().SetActive(true);
}

void TutorialView::ShowText(const std::string& text, engine::Vector3 worldPosition, const engine::Color& color,
                            float fontSize) {
  if (!hintText || !textPanel) return;
  StyleHint(*hintText, text, color, fontSize);
  textPanel->GetTransform().SetPosition(worldPosition);
  textPanel->alpha = 1;
  textPanel->Owner().SetActive(true);
}

void TutorialView::ShowText(const std::string& text, engine::Vector2 anchoredPosition, const engine::Color& color,
                            float fontSize) {
  if (!hintText || !textPanel) return;
  StyleHint(*hintText, text, color, fontSize);
  // Without a rect transform the text still appears, wherever the panel was last.
  if (auto* panel = engine::RectTransform::Of(textPanel->Owner())) panel->SetAnchoredPosition(anchoredPosition);
  textPanel->alpha = 1;
  textPanel->Owner().SetActive(true);
}

void TutorialView::ShowTextInCenter(const std::string& text, const engine::Color& color, float fontSize,
                                    engine::Vector2 offset) {
  // The offset becomes the whole anchored position, so {0, 0} is the centre only as far as the
  // panel is anchored there.
  ShowText(text, offset, color, fontSize);
}

void TutorialView::AnimateText() {
  if (textPanel) Pulse(textPanel->GetTransform(), 1.1f, 0.3f, true);
}

void TutorialView::HideText(bool instant) {
  if (!textPanel) return;
  engine::Transform& t = textPanel->GetTransform();
  if (instant) {
    // Two targets, because the pulse runs on the transform and the fade on the canvas group.
    engine::Tweens::KillTarget(&t);
    engine::Tweens::KillTarget(textPanel.Get());
    t.SetLocalScale(engine::Vector3(1));
    textPanel->Owner().SetActive(false);
    return;
  }
  engine::Ref<engine::CanvasGroup> panel = textPanel;
  engine::UiTweens::Fade(*textPanel, 0, HIDE_DURATION).OnComplete([panel] {
    if (!panel) return;
    // The pulse goes on during the fade and ends here. Scale returns to 1 because the next
    // AnimateText multiplies what it finds: left at 1.05, it would swing up to 1.155.
    engine::Tweens::KillTarget(&panel->GetTransform());
    panel->Owner().SetActive(false);
    panel->GetTransform().SetLocalScale(engine::Vector3(1));
  });
}

// ---- the highlight circle ----

void TutorialView::ShowRound(engine::Vector3 position, float endScale, float duration, bool needHide,
                             std::function<void()> onHidden) {
  // Without a circle nothing happens at all, and `onHidden` is not called either.
  if (!round) return;
  engine::Transform& t = round->GetTransform();
  engine::Tweens::KillTarget(&t);
  engine::Tweens::KillTarget(round.Get());
  t.SetPosition(position);
  t.SetLocalScale(engine::Vector3(14));
  round->color.a = 0;
  round->Owner().SetActive(true);
  // The circle becomes visible in the first third of the shrink: 0.3 s of a 0.9 s duration.
  engine::UiTweens::Fade(*round, roundMaxAlpha, duration / 3).SetEase(engine::Ease::InSine);
  engine::Ref<TutorialView> self(this);
  // Without `needHide` the circle stays at `endScale` until HideRound, and `onHidden` is dropped.
  engine::Tweens::Scale(t, endScale, duration)
      .SetEase(roundEase)
      .OnComplete([self, needHide, onHidden = std::move(onHidden)] {
        if (self && needHide) self->FadeRoundOut(self->hideDelay, onHidden);
      });
}

void TutorialView::HideRound() { FadeRoundOut(0, {}); }

void TutorialView::FadeRoundOut(float delay, std::function<void()> onHidden) {
  if (!round) return;
  engine::Ref<engine::Image> circle = round;
  engine::UiTweens::Fade(*round, 0, hideDuration)
      .SetEase(engine::Ease::InSine)
      .SetDelay(delay)
      .OnComplete([circle, onHidden = std::move(onHidden)] {
        // Switched off before the callback, so a callback that shows the circle again is not
        // undone.
        if (circle) circle->Owner().SetActive(false);
        if (onHidden) onHidden();
      });
}

// ---- the end of a step ----

void TutorialView::ClickStep() {
  // The event comes last: handlers find the icon list already empty, though text and icons may
  // still be fading on screen.
  HideText(false);
  ClearIcons();
  EventClick.Raise();
}

}  // namespace Korvane::UI
