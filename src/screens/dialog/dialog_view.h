#pragma once
// A general message box of the template: a title, an icon, an icon with a caption, a text, a
// description, a close button and two action buttons. Each element sits in a panel of its own (the
// element's parent object), shown only when the element is set. While the dialog is shown its
// buttons raise EventClose, EventButton1Click and EventButton2Click.

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Korvane::UI {

class DialogView : public UIView {
 public:
  static void Describe(engine::Fields<DialogView>& f);

  /// The caption's left margin without an icon and with one, in canvas units.
  static constexpr float kCaptionMarginPlain = 20;
  static constexpr float kCaptionMarginWithIcon = 100;

  engine::Event<> EventClose;
  engine::Event<> EventButton1Click;
  engine::Event<> EventButton2Click;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::Button> button2;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> iconPanelText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> dialogText;
  engine::Ref<engine::Text> button1Text;
  engine::Ref<engine::Text> button2Text;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> iconWithTextImage;
  engine::Ref<engine::Image> button1Image;
  engine::Ref<engine::Image> button2Image;

  /// Listens to the buttons (once, however often it is called), then shows the view.
  void Show(bool instant);
  /// Stops listening, then hides the view.
  void Hide(bool instant);

  /// Hides the five panels and both action buttons.
  void Reset();
  void ShowCloseButton(bool visible);
  void SetTitleText(const std::string& text);
  void SetIcon(const std::string& sprite);
  void SetDialogText(const std::string& text);
  void SetIconWithText(const std::string& sprite, const std::string& text);
  void SetDescription(const std::string& text);
  /// Sets an action button's caption and icon (none: "") and shows the button.
  void SetButton1Text(const std::string& text, const std::string& icon = {});
  void SetButton2Text(const std::string& text, const std::string& icon = {});
  void UpdateButton1Text(const std::string& text);

  engine::Ref<engine::SceneObject> titlePanel() const { return _titlePanel; }
  engine::Ref<engine::SceneObject> iconPanel() const { return _iconPanel; }
  engine::Ref<engine::SceneObject> iconWithTextPanel() const { return _iconWithTextPanel; }
  engine::Ref<engine::SceneObject> descriptionPanel() const { return _descriptionPanel; }
  engine::Ref<engine::SceneObject> dialogTextPanel() const { return _dialogTextPanel; }

 protected:
  void OnCreate() override;

 private:
  void CloseClick() { EventClose.Raise(); }
  void Button1Click() { EventButton1Click.Raise(); }
  void Button2Click() { EventButton2Click.Raise(); }
  static void SetButtonText(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& caption,
                            const engine::Ref<engine::Image>& image, const std::string& text, const std::string& icon);

  engine::Ref<engine::SceneObject> _titlePanel;
  engine::Ref<engine::SceneObject> _iconPanel;
  engine::Ref<engine::SceneObject> _iconWithTextPanel;
  engine::Ref<engine::SceneObject> _descriptionPanel;
  engine::Ref<engine::SceneObject> _dialogTextPanel;
  bool _listening = false;
};

}  // namespace Korvane::UI
