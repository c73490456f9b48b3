// Registers the types of this folder.

#include "engine/base/types.h"
#include "screens/dialog/dialog_view.h"
#include "screens/fail/fail_controller.h"
#include "screens/fail/fail_view.h"
#include "screens/main_menu/button_ads_preloader.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/main_menu/upgrade_button.h"
#include "screens/pause/pause_controller.h"
#include "screens/pause/pause_view.h"
#include "screens/dialog/lock_screen_view.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "screens/hud/progress_bar.h"
#include "screens/hud/tap_handler.h"
#include "screens/medals/flying_label.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/medals/flying_label_view.h"
#include "screens/medals/medal_animator.h"
#include "screens/medals/medals_controller.h"
#include "screens/pointers/remove_screen_pointer_on_deactivate.h"
#include "screens/pointers/screen_pointer.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/widgets/cash_bar.h"
#include "screens/widgets/chapter_progress.h"
#include "screens/widgets/chapter_progress_item.h"
#include "screens/widgets/enemy_coin.h"
#include "screens/widgets/flying_coin.h"
#include "screens/widgets/flying_coins_view.h"
#include "screens/widgets/stage_progress.h"
#include "screens/widgets/stage_room_point.h"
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
#include "screens/win/medal_iem.h"
#include "screens/win/roller_enlarger_canvas.h"
#include "screens/win/win_controller.h"
#include "screens/win/win_view.h"

// Passes the screens' enums and component types to the engine's registries, area by area. Where a
// registration has a second template argument, it is the base class, and that base is itself
// registered earlier in the function; keep that order when adding a view. The using directive
// opens Korvane::UI alone, so classes that live directly in Korvane or in Vantor must be written
// with their namespace.
void RegisterScreensTypes() {
  using namespace Korvane::UI;
  using engine::Enums;
  using engine::Types;

  // The view animation system.
  RegisterUIAnimationTypes();
  // The strings are literals kept apart from the enumerators, so renaming an enumerator in code
  // leaves its registered name as it was, and a new enumerator has no name here until a pair is
  // added.
  Enums::Register<VisibilityState>({{"Visible", VisibilityState::Visible},
                                    {"NotVisible", VisibilityState::NotVisible},
                                    {"Hiding", VisibilityState::Hiding},
                                    {"Showing", VisibilityState::Showing}});
  // Unknown is registered beside Show, Hide and Loop, so a behaviour whose kind has not been
  // chosen still has a name.
  Enums::Register<UIViewBehaviorType>({{"Unknown", UIViewBehaviorType::Unknown},
                                       {"Show", UIViewBehaviorType::Show},
                                       {"Hide", UIViewBehaviorType::Hide},
                                       {"Loop", UIViewBehaviorType::Loop}});
  Types::Register<UIViewBehavior>();
  Types::Register<UIAnimationData>();
  Types::Register<UIAnimationDatabase>();
  Types::Register<UIAnimationsDatabase>();
  Types::Register<UIAnimations>();
  // UIViewBase is a template and each instantiation is a separate C++ type, so this line covers
  // UIViewBase<UIView> and no other. UIView names it as base on the next line and the screens then
  // name UIView, which makes the chain for the cover TransitionView, UIView, UIViewBase<UIView>.
  Types::Register<UIViewBase<UIView>>();
  Types::Register<UIView, UIViewBase<UIView>>();

  // Screens and overlays.
  Types::Register<PreloaderView, UIView>();
  Types::Register<TransitionView, UIView>();
  Types::Register<TransitionCanvasView, UIView>();
  // The controller is in Korvane, one level above the opened namespace, hence the prefix. Its
  // interfaces, IController and ISystem, are not passed as bases.
  Types::Register<Korvane::TransitionController>();
  Types::Register<DialogView, UIView>();
  Types::Register<DialogController>();
  Types::Register<LockScreenView, UIView>();
  Types::Register<LockScreenController>();
  // Registered without UIView as a base, unlike the dialog and lock screen views above. Its
  // controller drives it through calls of its own, such as HideHand and HideText.
  Types::Register<TutorialView>();
  Types::Register<TutorialController>();

  // The end screens, pause and the main menu with its shop.
  Types::Register<FactorItem>();
  Types::Register<RollerEnlargerCanvas>();
  Types::Register<MedalIem>();
  Types::Register<WinView, UIView>();
  Types::Register<WinController>();
  Types::Register<FailView, UIView>();
  Types::Register<FailController>();
  Types::Register<PauseView, UIView>();
  Types::Register<PauseController>();
  // A set of flags: the casts fit Hide as 1, ShowPreloader as 2 and ShowHint as 4, so 3 is 1 + 2,
  // 5 is 1 + 4, 6 is 2 + 4 and 7 is all three. Each combination has its own entry, eight in all
  // with None; a fourth flag would take the table to sixteen.
  Enums::Register<ButtonBehaviourEnum>({{"None", ButtonBehaviourEnum::None},
                                        {"Hide", ButtonBehaviourEnum::Hide},
                                        {"ShowPreloader", ButtonBehaviourEnum::ShowPreloader},
                                        {"Hide, ShowPreloader", static_cast<ButtonBehaviourEnum>(3)},
                                        {"ShowHint", ButtonBehaviourEnum::ShowHint},
                                        {"Hide, ShowHint", static_cast<ButtonBehaviourEnum>(5)},
                                        {"ShowPreloader, ShowHint", static_cast<ButtonBehaviourEnum>(6)},
                                        {"Hide, ShowPreloader, ShowHint", static_cast<ButtonBehaviourEnum>(7)}});
  Types::Register<ButtonAdsPreloader>();
  // Vantor is not opened by the using directive, so its classes keep the prefix here and in the
  // groups below.
  Types::Register<Vantor::UpgradeButton>();
  Types::Register<Korvane::MainMenuView, UIView>();
  Types::Register<Vantor::MainMenuController>();

  // Widget behaviours.
  Enums::Register<ButtonEffectTypeEnum>({{"Default", ButtonEffectTypeEnum::Default}, {"Light", ButtonEffectTypeEnum::Light}});
  Types::Register<ButtonEffects>();
  Types::Register<AnimatedText>();
  Types::Register<RotateAndScale>();
  Types::Register<AdaptiveElement>();
  Types::Register<UpdateSafeArea>();
  Types::Register<LookAtCamera>();

  // The HUD, its markers, medals and flying labels, and the progress and coin widgets.
  Types::Register<ProgressBar>();
  Types::Register<TapHandler>();
  Types::Register<InGameView, UIView>();
  Types::Register<Vantor::InGameController>();
  // The marker and its manager belong together: the manager's pointerTemplate is an object that
  // carries a ScreenPointer, and the manager keeps a list of references to such markers.
  Types::Register<ScreenPointer>();
  Types::Register<ScreenPointerManager>();
  Types::Register<RemoveScreenPointerOnDeactivate>();
  Types::Register<MedalAnimator>();
  Types::Register<MedalsController>();
  Types::Register<Vantor::FlyingLabel>();
  Types::Register<Vantor::FlyingLabelView>();
  Types::Register<Vantor::FlyingLabelController>();
  Types::Register<Vantor::StageRoomPoint>();
  Types::Register<StageProgress>();
  Types::Register<Vantor::ChapterProgressItem>();
  Types::Register<Vantor::ChapterProgress>();
  Types::Register<Vantor::CashBar>();
  Types::Register<Vantor::EnemyCoin>();
  // The full name refers to the same class that the using directive would find; it sets these two
  // apart from the Vantor widgets just above.
  Types::Register<Korvane::UI::FlyingCoin>();
  Types::Register<Korvane::UI::FlyingCoinsView, UIView>();
}
