#pragma once
// The screen controller of the transition cover, which the game raises over level loading and
// between the menu and play. Its worth is its one-shot completions: a caller asks it to show (or
// hide) and then run a callback, and that callback runs once, when the view's show (hide) has
// finished. A hide asked for while the cover is not up does nothing, and its callback waits for
// the next finished hide.

#include <functional>
#include <string>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Korvane {

class Game;

namespace UI {
class TransitionView;
}

class TransitionController : public IController, public Zarnhold::Core::ISystem {
 public:
  static void Describe(engine::Fields<TransitionController>& f);
  static constexpr const char* kViewPath = "UI/TransitionView/TransitionView";

  engine::Event<> EventShowComplete;
  engine::Event<> EventHideComplete;

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override { Show(false); }
  void Hide() override { Hide(false); }
  void Show(bool instant);
  /// Only while the cover is up (shown or showing).
  void Hide(bool instant);
  void Destroy();
  void Init() {}

  TransitionController& OnShowComplete(std::function<void()> callback);
  TransitionController& OnHideComplete(std::function<void()> callback);

  /// The view's object is active and it is shown or showing.
  bool isVisible() const;

  TransitionController& ShowAnimationPanel(bool visible);
  TransitionController& SetBackgroundColor(const engine::Color& color);
  TransitionController& SetBackgroundSprite(const std::string& sprite);
  TransitionController& SetText(const std::string& text);
  /// Shows or hides the spinner through its animated calls (an animated hide is the spinner's own
  /// business: the spinner stays); ShowPreloaderImmediately does either at once.
  TransitionController& ShowPreloader(bool visible);
  TransitionController& ShowPreloaderImmediately(bool visible);

  engine::Ref<UI::TransitionView> View() const { return _view; }

  engine::Ref<Korvane::Game> game;

 private:
  engine::Ref<UI::TransitionView> _view;
  std::function<void()> _finishShowingCallback;
  std::function<void()> _finishHidingCallback;
};

}  // namespace Korvane
