// Registers the widget UI's component and asset types, so that content can name them.

#include "engine/base/types.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_atlas.h"
#include "engine/widgets/widget_button.h"
#include "engine/widgets/widget_button_scale.h"
#include "engine/widgets/widget_event_camera.h"

namespace engine {

void RegisterWidgetTypes() {
  Types::Register<WidgetAtlas, DataAsset>();
  Types::Register<UIRoot, Component>();
  Types::Register<WidgetEventCamera, Component>();
  Types::Register<Widget, Component>();
  Types::Register<LabelWidget, Widget>();
  Types::Register<SpriteWidget, Widget>();
  Types::Register<WidgetButton, Component>();
  Types::Register<WidgetButtonScale, Component>();
}

}  // namespace engine
