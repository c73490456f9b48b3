// Registers the types of this folder.

#include "engine/base/types.h"
#include "screens/dialog/dialog_view.h"
#include "screens/dialog/lock_screen_view.h"
#include "screens/transition/preloader_view.h"
#include "screens/transition/transition_canvas_view.h"
#include "screens/transition/transition_controller.h"
#include "screens/transition/transition_view.h"
#include "screens/dialog/dialog_controller.h"
#include "screens/dialog/lock_screen_controller.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/tutorial_view.h"
#include "screens/view/ui_animation.h"
#include "screens/view/ui_animations.h"
#include "screens/view/ui_view.h"
#include "screens/widgets/adaptive_element.h"
#include "screens/widgets/animated_text.h"
#include "screens/widgets/button_effects.h"
#include "screens/widgets/look_at_camera.h"
#include "screens/widgets/rotate_and_scale.h"
#include "screens/widgets/update_safe_area.h"

void RegisterScreensTypes() {
  using namespace Korvane::UI;
  using engine::Enums;
  using engine::Types;

  // The view animation system.
  RegisterUIAnimationTypes();
  Enums::Register<VisibilityState>({{"Visible", VisibilityState::Visible},
                                    {"NotVisible", VisibilityState::NotVisible},
                                    {"Hiding", VisibilityState::Hiding},
                                    {"Showing", VisibilityState::Showing}});
  Enums::Register<UIViewBehaviorType>({{"Unknown", UIViewBehaviorType::Unknown},
                                       {"Show", UIViewBehaviorType::Show},
                                       {"Hide", UIViewBehaviorType::Hide},
                                       {"Loop", UIViewBehaviorType::Loop}});
  Types::Register<UIViewBehavior>();
  Types::Register<UIAnimationData>();
  Types::Register<UIAnimationDatabase>();
  Types::Register<UIAnimationsDatabase>();
  Types::Register<UIAnimations>();
  Types::Register<UIViewBase<UIView>>();
  Types::Register<UIView, UIViewBase<UIView>>();

  // Screens and overlays.
  Types::Register<PreloaderView, UIView>();
  Types::Register<TransitionView, UIView>();
  Types::Register<TransitionCanvasView, UIView>();
  Types::Register<Korvane::TransitionController>();
  Types::Register<DialogView, UIView>();
  Types::Register<DialogController>();
  Types::Register<LockScreenView, UIView>();
  Types::Register<LockScreenController>();
  Types::Register<TutorialView>();
  Types::Register<TutorialController>();

  // Widget behaviours.
  Enums::Register<ButtonEffectTypeEnum>({{"Default", ButtonEffectTypeEnum::Default}, {"Light", ButtonEffectTypeEnum::Light}});
  Types::Register<ButtonEffects>();
  Types::Register<AnimatedText>();
  Types::Register<RotateAndScale>();
  Types::Register<AdaptiveElement>();
  Types::Register<UpdateSafeArea>();
  Types::Register<LookAtCamera>();
}
