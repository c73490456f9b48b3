#pragma once
// The full-screen cover that hides level loading and separates the menu from play: a background,
// a text, an animation panel and the spinner. Callers hand it one-shot callbacks that run when a
// show or a hide has finished; every finished hide also puts the background's colour and sprite
// and the animation panel back as the template made them.

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Korvane::UI {

class PreloaderView;

class TransitionView : public UIView {
 public:
  static void Describe(engine::Fields<TransitionView>& f);

  engine::Event<> EventShowComplete;
  engine::Event<> EventHideComplete;

  engine::Ref<PreloaderView> preloader;
  engine::Ref<engine::SceneObject> animationPanel;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> text;

  /// Subscribes the completions to the show and hide behaviours (again at every call), then shows.
  void Show(bool instant);
  void Hide(bool instant);
  /// Stores the one-shot callback of the next finished show (hide), replacing an earlier one.
  TransitionView& OnShowComplete(std::function<void()> callback);
  TransitionView& OnHideComplete(std::function<void()> callback);

  void ShowAnimationPanel(bool visible);
  void SetBackgroundColor(const engine::Color& color);
  void SetBackgroundSprite(const std::string& sprite);
  void SetText(const std::string& value);

  void ShowComplete();
  void HideComplete();

 protected:
  void OnCreate() override;

 private:
  engine::Color _backgroundColor = engine::Color::White();
  std::string _backgroundSprite;
  std::function<void()> _showFinishCallback;
  std::function<void()> _hideFinishCallback;
};

}  // namespace Korvane::UI
