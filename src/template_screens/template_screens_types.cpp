// Registers the types of the template screens: the widget UI kit and the screens built on it.

#include "engine/base/types.h"
#include "template_screens/flying/flying_coin.h"
#include "template_screens/flying/flying_coins_controller.h"
#include "template_screens/flying/flying_coins_view.h"
#include "template_screens/flying/flying_label.h"
#include "template_screens/flying/flying_labels_controller.h"
#include "template_screens/flying/flying_labels_view.h"
#include "template_screens/hud/buttons_bar.h"
#include "template_screens/hud/cross_chair.h"
#include "template_screens/hud/health_bar_controller.h"
#include "template_screens/hud/health_bar_item.h"
#include "template_screens/hud/health_bar_view.h"
#include "template_screens/hud/level_progress.h"
#include "template_screens/kit/resize_screen_handler.h"
#include "template_screens/kit/rotate_and_scale.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/kit/ui_element.h"
#include "template_screens/touch_stick/touch_stick_controller.h"
#include "template_screens/leaderboard/leadboard_list.h"
#include "template_screens/leaderboard/leadboard_row.h"
#include "template_screens/leaderboard/leadboard_view.h"
#include "template_screens/lobby/lobby_view.h"
#include "template_screens/lobby/tutorial_drag_to_move.h"
#include "template_screens/lobby/tutorial_tap_to_play.h"
#include "template_screens/popups/debriefing_view.h"
#include "template_screens/popups/game_over_view.h"
#include "template_screens/popups/popup_notify_view.h"
#include "template_screens/popups/popup_view.h"
#include "template_screens/popups/roller_enlarger.h"
#include "template_screens/settings/build_version.h"
#include "template_screens/settings/rate_us_view.h"
#include "template_screens/settings/settings_toggle.h"
#include "template_screens/settings/settings_view.h"
#include "template_screens/settings/star_button.h"
#include "template_screens/touch_stick/touch_stick_view.h"

// Fills the engine's enum and type registries for this module. The enums come first, each as a
// list of text and value pairs; the classes follow, each with its base as the second template
// argument. A base that is itself registered here stands above the types that name it: UIElement
// opens the class list, and PopupView precedes the four popups built on it. The function returns
// nothing and checks nothing, so a type left out of it goes unnoticed here.
void RegisterTemplateScreensTypes() {
  using namespace Korvane;
  // Each text is spelled out by hand and is not derived from the enumerator. Renaming an
  // enumerator in C++ therefore leaves its text as it was, while changing the text would break any
  // data that refers to the value by it.
  engine::Enums::Register<HealthBarKind>({{"Player", HealthBarKind::Player},
                                          {"Enemy", HealthBarKind::Enemy},
                                          {"MissionTarget", HealthBarKind::MissionTarget}});
  // None has a text like the others, so the absence of a flag can be named too. Eng and Gb are
  // separate enumerators, each with its own entry.
  engine::Enums::Register<Flags>({{"None", Flags::None}, {"Chn", Flags::Chn}, {"Deu", Flags::Deu}, {"Eng", Flags::Eng},
                                  {"Esp", Flags::Esp},   {"Fra", Flags::Fra}, {"Gb", Flags::Gb},   {"Gre", Flags::Gre},
                                  {"Ina", Flags::Ina},   {"Ita", Flags::Ita}, {"Jpn", Flags::Jpn}, {"Kor", Flags::Kor},
                                  {"Pol", Flags::Pol},   {"Pra", Flags::Pra}, {"Prt", Flags::Prt}, {"Rou", Flags::Rou},
                                  {"Rus", Flags::Rus},   {"Swe", Flags::Swe}, {"Tha", Flags::Tha}, {"Tur", Flags::Tur},
                                  {"Twn", Flags::Twn},   {"Ukr", Flags::Ukr}});
  // The enclosing class is part of the template argument because SettingsToggle has a State of its
  // own, registered further down.
  engine::Enums::Register<FlyingCoin::State>({{"Delay", FlyingCoin::State::Delay},
                                              {"Spawn", FlyingCoin::State::Spawn},
                                              {"Wait", FlyingCoin::State::Wait},
                                              {"Fly", FlyingCoin::State::Fly},
                                              {"Finish", FlyingCoin::State::Finish}});
  // Only the enum of this controller is registered: the controllers themselves do not appear in
  // the class list below, while their views do.
  engine::Enums::Register<FlyingLabelsController::ValueMode>(
      {{"Add", FlyingLabelsController::ValueMode::Add}, {"Replace", FlyingLabelsController::ValueMode::Replace}});

  // A list of its own beside Flags: the two share no text, so an entry written for one has no
  // match in the other.
  engine::Enums::Register<LanguageFlag>({{"English", LanguageFlag::English},
                                         {"Russian", LanguageFlag::Russian},
                                         {"Spanish", LanguageFlag::Spanish},
                                         {"German", LanguageFlag::German},
                                         {"French", LanguageFlag::French},
                                         {"Turkish", LanguageFlag::Turkish},
                                         {"Portuguese", LanguageFlag::Portuguese},
                                         {"ChineseSimp", LanguageFlag::ChineseSimp},
                                         {"Japanese", LanguageFlag::Japanese},
                                         {"Korean", LanguageFlag::Korean},
                                         {"Indonesian", LanguageFlag::Indonesian},
                                         {"Arabic", LanguageFlag::Arabic}});
  // The look table of a settings switch has a field of this type, which StateItem's Describe
  // exposes as `state`.
  engine::Enums::Register<SettingsToggle::State>({{"On", SettingsToggle::State::On}, {"Off", SettingsToggle::State::Off}});

  // The kit.
  engine::Types::Register<UIElement, engine::Component>();
  // This and the next two are registered straight on engine::Component and not on UIElement. The
  // trigger is a companion to an element: SettingsToggle and StarButton fetch it with GetComponent
  // and listen to its click.
  engine::Types::Register<UIButtonTrigger, engine::Component>();
  engine::Types::Register<ResizeScreenHandler, engine::Component>();
  engine::Types::Register<RotateAndScale, engine::Component>();
  // The screens.
  engine::Types::Register<TouchStickView, UIElement>();
  engine::Types::Register<FlyingCoinsView, UIElement>();
  engine::Types::Register<FlyingCoin, UIElement>();
  engine::Types::Register<FlyingLabelsView, UIElement>();
  engine::Types::Register<FlyingLabel, UIElement>();
  engine::Types::Register<HealthBarView, UIElement>();
  engine::Types::Register<HealthBarItem, UIElement>();
  engine::Types::Register<ButtonsBar, UIElement>();
  engine::Types::Register<CrossChair, UIElement>();
  engine::Types::Register<LevelProgress, UIElement>();
  // DebriefingView, GameOverView, SettingsView and RateUsView below name this type as their base;
  // a new popup of that kind belongs after this line.
  engine::Types::Register<PopupView, UIElement>();
  engine::Types::Register<LobbyView, UIElement>();
  engine::Types::Register<TutorialDragToMove, UIElement>();
  engine::Types::Register<TutorialTapToPlay, UIElement>();
  engine::Types::Register<RollerEnlarger, UIElement>();
  engine::Types::Register<DebriefingView, PopupView>();
  engine::Types::Register<GameOverView, PopupView>();
  // Registered on UIElement in spite of its name, so it does not count among the PopupView
  // screens.
  engine::Types::Register<PopupNotifyView, UIElement>();
  engine::Types::Register<LeadboardRow, UIElement>();
  engine::Types::Register<LeadboardList, UIElement>();
  engine::Types::Register<LeadboardView, UIElement>();
  // A part inside the settings popup and not a popup itself, hence the plain UIElement base;
  // StarButton is the same for the rate-us popup.
  engine::Types::Register<SettingsToggle, UIElement>();
  engine::Types::Register<SettingsView, PopupView>();
  engine::Types::Register<StarButton, UIElement>();
  engine::Types::Register<RateUsView, PopupView>();
  // The only entry based on engine::DataAsset: it holds data, the build number that the settings
  // popup's version line shows, and is not a component.
  engine::Types::Register<BuildVersion, engine::DataAsset>();
}
