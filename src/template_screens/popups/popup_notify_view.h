#pragma once
// The toast: a short message that rises into view for a second and a half, then drifts a little
// further up as it fades, and reports that it is done. A toast asked for while one is still on
// its way is not shown again (the text it was given is already in the label). It follows game time.

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class LabelWidget;
class Widget;
}  // namespace engine

namespace Korvane {

class PopupNotifyView : public UIElement {
 public:
  using PopupNotifyViewDelegate = engine::Event<>::Handler;
  static void Describe(engine::Fields<PopupNotifyView>& f);

  /// The toast has faded out.
  engine::Event<> EventComplete;

  engine::Ref<engine::LabelWidget> description;
  /// What moves and fades.
  engine::Ref<engine::Widget> container;

  /// Ignored while a toast is on its way.
  PopupNotifyView& Show();
  /// Does nothing: a toast goes by itself.
  PopupNotifyView& Hide() { return *this; }
  PopupNotifyView& SetDescription(const std::string& aValue);
  bool IsAnimate() const { return _isAnimate; }

 protected:
  void OnDestroy() override;

 private:
  void RiseCompleteHandler();

  bool _isAnimate = false;
  engine::Tween _tweenAlpha, _tweenPosition;
};

}  // namespace Korvane
