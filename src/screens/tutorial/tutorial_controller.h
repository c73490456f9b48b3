#pragma once
// The screen controller of the tutorial overlay. The game uses it for one thing: short texts that
// slide in at the top of the screen for a while (wave and bombing hints, the gameplay tutorials).
// It also drives the overlay's tutorial kit (point at a button, flash two, lock a view's other
// buttons until the pointed-at one is pressed); a press that ends a step unlocks the view, raises
// EventClick and runs the one-shot click callback.

#include <functional>
#include <string>
#include <vector>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Korvane {
class Game;
}

namespace Korvane::UI {

class TutorialView;
class UIView;

class TutorialController : public IController, public Zarnhold::Core::ISystem {
 public:
  static void Describe(engine::Fields<TutorialController>& f);
  static constexpr const char* kViewPath = "UI/TutorialView/TutorialView";

  engine::Event<> EventClick;
  engine::Ref<Korvane::Game> game;

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  /// The overlay has nothing to show as a whole.
  void Show() override {}
  void Show(bool) {}
  void Hide() override { Hide(false); }
  /// Hides the hand at once and the hint text (animated unless `instant`).
  void Hide(bool instant);

  /// Slides in `text` at the top of the screen, and out again after `duration` seconds of game time.
  void ShowTopText(const std::string& text, float duration);

  TutorialController& PointToButton(engine::Button& button, float delay = 0, engine::Vector2 offset = {0, 0});
  TutorialController& FlashButtons(engine::Button& button1, engine::Button& button2);
  TutorialController& PointAndMove(engine::Vector3 pos1, engine::Vector3 pos2);
  TutorialController& ShowIcon(engine::Transform& target, engine::Vector3 offset, const std::string& sprite);
  TutorialController& ShowText(const std::string& text, engine::RectTransform& target, engine::Vector2 offset,
                               const engine::Color& color, float fontSize);
  TutorialController& ShowText(const std::string& text, engine::Vector3 worldPosition, const engine::Color& color,
                               float fontSize);
  TutorialController& ShowText(const std::string& text, engine::Vector2 anchoredPosition,
                               const engine::Color& color, float fontSize);
  TutorialController& ShowTextInCenter(const std::string& text, const engine::Color& color, float fontSize,
                                       engine::Vector2 offset = {0, 0});
  TutorialController& AnimateText();
  TutorialController& HideText(bool instant);
  TutorialController& HideHand();
  /// The highlight circle; with `needHide` it fades out after shrinking and the overlay hides.
  TutorialController& ShowRound(engine::Vector3 position, float endScale, float duration, bool needHide);
  TutorialController& HideRound();
  /// Makes every interactable button under `view` (inactive ones too) but the excluded ones not
  /// interactable, until UnlockView.
  TutorialController& LockView(UIView& view, engine::Button* extrudeButton);
  TutorialController& LockView(UIView& view, const std::vector<engine::Button*>& extrudeButtons);
  /// Makes every button locked so far interactable again (the list is kept).
  TutorialController& UnlockView();
  TutorialController& OnClick(std::function<void()> callback);

  engine::Ref<TutorialView> View() const { return _view; }
  const std::vector<engine::Ref<engine::Button>>& LockedButtons() const { return _lockedButtons; }

 private:
  void ClickHandler();
  void ListenForClick();

  engine::Ref<TutorialView> _view;
  std::vector<engine::Ref<engine::Button>> _lockedButtons;
  std::function<void()> _onClickHandler;
};

}  // namespace Korvane::UI
