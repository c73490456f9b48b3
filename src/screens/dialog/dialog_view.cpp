/*
 * Fills a message box piece by piece: each setter writes its value and switches on the panel
 * around that element, and Reset switches the panels off again, so parts of an earlier message
 * stay visible unless Reset runs before the new ones are set. OnCreate finds the panels once, and
 * everything after it works on those stored references. Presses pass from the buttons through the
 * private click methods to the public events, but only between Show and Hide.
 */
#include "screens/dialog/dialog_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Korvane::UI {

namespace {

// An element that is not set gives an empty reference, which SetActive below skips, so callers
// need no check of their own.
template <class T>
engine::Ref<engine::SceneObject> PanelOf(const engine::Ref<T>& element) {
  if (!element) return {};
  return engine::Ref<engine::SceneObject>(element->Owner().Parent());
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void DialogView::Describe(engine::Fields<DialogView>& f) {
  f.Edit("closeButton", &DialogView::closeButton)
      .Edit("button1", &DialogView::button1)
      .Edit("button2", &DialogView::button2)
      .Edit("titleText", &DialogView::titleText)
      .Edit("iconPanelText", &DialogView::iconPanelText)
      .Edit("descriptionText", &DialogView::descriptionText)
      .Edit("dialogText", &DialogView::dialogText)
      .Edit("button1Text", &DialogView::button1Text)
      .Edit("button2Text", &DialogView::button2Text)
      .Edit("iconImage", &DialogView::iconImage)
      .Edit("iconWithTextImage", &DialogView::iconWithTextImage)
      .Edit("button1Image", &DialogView::button1Image)
      .Edit("button2Image", &DialogView::button2Image);
}

void DialogView::OnCreate() {
  UIView::OnCreate();
  // The elements must be set by now, since the panels are looked up just this once. iconPanelText
  // has no lookup because it shares the panel of iconWithTextImage.
  _titlePanel = PanelOf(titleText);
  _iconPanel = PanelOf(iconImage);
  _iconWithTextPanel = PanelOf(iconWithTextImage);
  _descriptionPanel = PanelOf(descriptionText);
  _dialogTextPanel = PanelOf(dialogText);
}

void DialogView::Show(bool instant) {
  // Listening twice would deliver every press twice.
  if (!_listening) {
    _listening = true;
    if (closeButton) closeButton->onClick.Add(this, &DialogView::CloseClick);
    if (button1) button1->onClick.Add(this, &DialogView::Button1Click);
    if (button2) button2->onClick.Add(this, &DialogView::Button2Click);
  }
  ShowView(instant);
}

void DialogView::Hide(bool instant) {
  // The flag pairs each removal with an earlier addition: a Hide with no Show before it goes
  // straight to HideView.
  if (_listening) {
    _listening = false;
    if (closeButton) closeButton->onClick.Remove(this, &DialogView::CloseClick);
    if (button1) button1->onClick.Remove(this, &DialogView::Button1Click);
    if (button2) button2->onClick.Remove(this, &DialogView::Button2Click);
  }
  HideView(instant);
}

// The close button is left as it is, so its visibility carries over from one message to the next
// until ShowCloseButton changes it. Old texts and sprites also stay in their elements, merely out
// of sight.
void DialogView::Reset() {
  for (auto* panel : {&_titlePanel, &_iconPanel, &_iconWithTextPanel, &_descriptionPanel, &_dialogTextPanel})
    SetActive(*panel, false);
  if (button1) button1->Owner().SetActive(false);
  if (button2) button2->Owner().SetActive(false);
}

void DialogView::ShowCloseButton(bool visible) {
  if (closeButton) closeButton->Owner().SetActive(visible);
}

// An empty text still switches the panel on; a message without a title leaves this call out after
// Reset.
void DialogView::SetTitleText(const std::string& text) {
  if (titleText) titleText->text = text;
  SetActive(_titlePanel, true);
}

void DialogView::SetIcon(const std::string& sprite) {
  if (iconImage) iconImage->sprite = sprite;
  SetActive(_iconPanel, true);
}

void DialogView::SetDialogText(const std::string& text) {
  if (dialogText) dialogText->text = text;
  SetActive(_dialogTextPanel, true);
}

// The panel comes from the image's parent, so without iconWithTextImage the caption is written but
// no panel is switched on.
void DialogView::SetIconWithText(const std::string& sprite, const std::string& text) {
  if (iconWithTextImage) iconWithTextImage->sprite = sprite;
  if (iconPanelText) iconPanelText->text = text;
  SetActive(_iconWithTextPanel, true);
}

void DialogView::SetDescription(const std::string& text) {
  if (descriptionText) descriptionText->text = text;
  SetActive(_descriptionPanel, true);
}

// Serves both action buttons. With an empty icon the caption's margin becomes 20 and the image
// object goes off; with a sprite name the margin becomes 100, which moves the caption over, and
// the image comes on.
void DialogView::SetButtonText(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& caption,
                               const engine::Ref<engine::Image>& image, const std::string& text,
                               const std::string& icon) {
  bool hasIcon = !icon.empty();
  if (caption) {
    caption->text = text;
    caption->margins.x = hasIcon ? kCaptionMarginWithIcon : kCaptionMarginPlain;
  }
  if (image) {
    // Without an icon the previous sprite stays assigned, unseen because the next line switches
    // its object off.
    if (hasIcon) image->sprite = icon;
    image->Owner().SetActive(hasIcon);
  }
  if (button) button->Owner().SetActive(true);
}

void DialogView::SetButton1Text(const std::string& text, const std::string& icon) {
  SetButtonText(button1, button1Text, button1Image, text, icon);
}

void DialogView::SetButton2Text(const std::string& text, const std::string& icon) {
  SetButtonText(button2, button2Text, button2Image, text, icon);
}

// Changes the words alone: margin, icon and the button's visibility stay as SetButton1Text or
// Reset left them.
void DialogView::UpdateButton1Text(const std::string& text) {
  if (button1Text) button1Text->text = text;
}

}  // namespace Korvane::UI
