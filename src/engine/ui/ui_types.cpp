// Registers the canvas UI's component, asset and enum types, so that content can name them.

#include "engine/base/types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_sheet.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {

// Fills two registries: Enums pairs each enumerator with the text that stands for it, and Types
// links each class to its base. Call it before loading content that uses these names. The strings
// are what content holds, so changing one breaks content that already uses it, while a new
// enumerator or component needs its own entry here.
void RegisterUiTypes() {
  Enums::Register<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"WorldSpace", RenderMode::WorldSpace}});
  Enums::Register<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                              {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  // Names are registered per enum type, so the same word may serve in several: Horizontal appears
  // under both FillMethod and GridAxis.
  Enums::Register<ImageType>({{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
  Enums::Register<FillMethod>(
      {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}});
  // One enum holds the origins of both straight fills: left and right suit a horizontal fill,
  // bottom and top a vertical one.
  Enums::Register<FillOrigin>({{"Left", FillOrigin::Left}, {"Right", FillOrigin::Right}, {"Bottom", FillOrigin::Bottom},
                               {"Top", FillOrigin::Top}});
  Enums::Register<FontWeight>({{"Light", FontWeight::Light}, {"Regular", FontWeight::Regular}, {"Medium", FontWeight::Medium},
                               {"SemiBold", FontWeight::SemiBold}, {"Bold", FontWeight::Bold},
                               {"ExtraBold", FontWeight::ExtraBold}, {"Black", FontWeight::Black}});
  // These nine names match the enum in text_layout.h, whose numbers run row by row: the value
  // divided by 3 gives the row and the remainder the column, so BottomLeft, 6, is row 2, column 0.
  Enums::Register<TextAlignment>({{"TopLeft", TextAlignment::TopLeft}, {"Top", TextAlignment::Top},
                                  {"TopRight", TextAlignment::TopRight}, {"Left", TextAlignment::Left},
                                  {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right},
                                  {"BottomLeft", TextAlignment::BottomLeft}, {"Bottom", TextAlignment::Bottom},
                                  {"BottomRight", TextAlignment::BottomRight}});
  Enums::Register<SelectableTransition>({{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint},
                                         {"SpriteSwap", SelectableTransition::SpriteSwap}, {"Scale", SelectableTransition::Scale}});
  Enums::Register<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
                                    {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}});
  // A separate vocabulary from TextAlignment, though both name nine positions: the middle is
  // MiddleCenter here and Center there, so a name from one is not valid for the other.
  Enums::Register<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                               {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                               {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                               {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                               {"LowerRight", TextAnchor::LowerRight}});
  Enums::Register<GridCorner>({{"UpperLeft", GridCorner::UpperLeft}, {"UpperRight", GridCorner::UpperRight},
                               {"LowerLeft", GridCorner::LowerLeft}, {"LowerRight", GridCorner::LowerRight}});
  Enums::Register<GridAxis>({{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  Enums::Register<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                   {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                   {"FixedRowCount", GridConstraint::FixedRowCount}});
  // The second template argument is the base class. SpriteSheet is the one asset in this list; the
  // rest descend from Component.
  Types::Register<SpriteSheet, DataAsset>();
  Types::Register<RectTransform, Component>();
  Types::Register<Canvas, Component>();
  Types::Register<CanvasScaler, Component>();
  Types::Register<CanvasGroup, Component>();
  // Bases come before the classes derived from them, here Graphic ahead of Image, Text and
  // UiParticles. Keep that order when adding a type, so that a base is already known when a
  // derived class names it.
  Types::Register<Graphic, Component>();
  Types::Register<Image, Graphic>();
  Types::Register<Text, Graphic>();
  Types::Register<UiParticles, Graphic>();
  Types::Register<Selectable, Component>();
  Types::Register<Button, Selectable>();
  Types::Register<Toggle, Selectable>();
  Types::Register<Slider, Selectable>();
  // The shared base of both layout groups is registered as a type of its own, like Graphic and
  // Selectable above.
  Types::Register<LayoutGroup, Component>();
  Types::Register<GridLayoutGroup, LayoutGroup>();
  Types::Register<VerticalLayoutGroup, LayoutGroup>();
}

}  // namespace engine
