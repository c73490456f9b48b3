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
#include "template_screens/touch_stick/touch_stick_view.h"

void RegisterTemplateScreensTypes() {
  using namespace Korvane;
  engine::Enums::Register<HealthBarKind>({{"Player", HealthBarKind::Player},
                                          {"Enemy", HealthBarKind::Enemy},
                                          {"MissionTarget", HealthBarKind::MissionTarget}});
  engine::Enums::Register<Flags>({{"None", Flags::None}, {"Chn", Flags::Chn}, {"Deu", Flags::Deu}, {"Eng", Flags::Eng},
                                  {"Esp", Flags::Esp},   {"Fra", Flags::Fra}, {"Gb", Flags::Gb},   {"Gre", Flags::Gre},
                                  {"Ina", Flags::Ina},   {"Ita", Flags::Ita}, {"Jpn", Flags::Jpn}, {"Kor", Flags::Kor},
                                  {"Pol", Flags::Pol},   {"Pra", Flags::Pra}, {"Prt", Flags::Prt}, {"Rou", Flags::Rou},
                                  {"Rus", Flags::Rus},   {"Swe", Flags::Swe}, {"Tha", Flags::Tha}, {"Tur", Flags::Tur},
                                  {"Twn", Flags::Twn},   {"Ukr", Flags::Ukr}});
  engine::Enums::Register<FlyingCoin::State>({{"Delay", FlyingCoin::State::Delay},
                                              {"Spawn", FlyingCoin::State::Spawn},
                                              {"Wait", FlyingCoin::State::Wait},
                                              {"Fly", FlyingCoin::State::Fly},
                                              {"Finish", FlyingCoin::State::Finish}});
  engine::Enums::Register<FlyingLabelsController::ValueMode>(
      {{"Add", FlyingLabelsController::ValueMode::Add}, {"Replace", FlyingLabelsController::ValueMode::Replace}});

  // The kit.
  engine::Types::Register<UIElement, engine::Component>();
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
}
