/*
 * Looks up the transform and the widget on first use and works through them afterwards. The alpha,
 * widget and anchor methods call Initialize themselves, so callers need not wait for the creation
 * hook.
 */
#include "template_screens/kit/ui_element.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"

namespace Korvane {

void UIElement::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  _t = engine::Ref<engine::Transform>(&GetTransform());
  _widget = GetComponent<engine::Widget>();
}

engine::Ref<engine::Widget> UIElement::Widget() {
  Initialize();
  return _widget;
}

float UIElement::Alpha() {
  Initialize();
  return _widget->Alpha();
}

void UIElement::SetAlpha(float aAlpha) {
  Initialize();
  _widget->SetAlpha(aAlpha);
}

void UIElement::SetActive(bool aActive) {
  _active = aActive;
  Owner().SetActive(aActive);
}

void UIElement::SetAnchor(engine::SceneObject& aObject, float aLeft, float aTop, float aRight, float aBottom) {
  Initialize();
  // The toolkit takes the sides as left, bottom, right, top, each a relative anchor followed by an
  // offset, so the arguments change order here.
  _widget->SetAnchor(&aObject, 0, engine::RoundToInt(aLeft), 0, engine::RoundToInt(aBottom), 1,
                     engine::RoundToInt(aRight), 1, engine::RoundToInt(aTop));
}

void UIElement::SetAnchor(engine::SceneObject& aObject, engine::Vector2 aPosition, float aLeft, float aTop,
                          float aRight, float aBottom) {
  Initialize();
  // A 100 by 40 widget at (10, 0) gets offsets -40 and 60 across, -20 and 20 upwards. With aLeft
  // equal to aRight it keeps its width; otherwise that share of the target's width is added.
  float halfWidth = static_cast<float>(_widget->Width()) / 2;
  float halfHeight = static_cast<float>(_widget->Height()) / 2;
  _widget->SetAnchor(&aObject, aLeft, engine::RoundToInt(aPosition.x - halfWidth), aBottom,
                     engine::RoundToInt(aPosition.y - halfHeight), aRight, engine::RoundToInt(aPosition.x + halfWidth),
                     aTop, engine::RoundToInt(aPosition.y + halfHeight));
}

}  // namespace Korvane
